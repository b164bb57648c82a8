#pragma once

// The model's side of an element's view. The board view attaches one to each element it draws and
// detaches it before the view goes back to its pool; headless plays attach none, and then nothing
// is ever playing. The model never owns a view.
class QEraseElementView {
public:
    virtual ~QEraseElementView() = default;

    // While true the board refuses swaps of the element and stabilisation waits for it.
    virtual bool isPlaySwapAnimation() const = 0;
    virtual bool isPlayBounceAnimation() const = 0;

    // Redraws a pudding's layers from its element; nothing for other views.
    virtual void ShowPudding() {}
    // Shows or hides a foam's mark of a special piece beneath; nothing for other views.
    virtual void ShowFoam() {}
};
