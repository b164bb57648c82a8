#pragma once

#include <string>

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// The blocking overlay with a spinning icon shown while the game waits for a network answer
// (sign-in, purchase, restore). Requests nest: it stays up until every one has been answered.
class QMainWaitingDialog : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("rotateObj", &QMainWaitingDialog::rotateObj);
        c.Field("rotateSpeed", &QMainWaitingDialog::rotateSpeed);
        c.Field("message", &QMainWaitingDialog::message);
    }

    // Opens one request and shows the overlay with the message key `tid` (empty: no message line).
    static void ShowWaiting(const std::string& tid = {});
    // Closes one request; the overlay hides when none is left.
    static void HideWaiting();
    static int WaitingDepth() { return waitingDepth; }
    static engine::GameObject* CurrentDialog() { return _currentDialog.Get(); }
    // Forgets the overlay and the depth (a new world in tests).
    static void ResetForTests();

    void SetUp(const std::string& tid);

    engine::Ref<engine::GameObject> rotateObj;
    float rotateSpeed = 360.0f;
    engine::Ref<engine::UiText> message;

protected:
    void Update() override;

private:
    inline static int waitingDepth = 0;
    inline static engine::Ref<engine::GameObject> _currentDialog;
    float _smoothedDelta = -1.0f;
};
