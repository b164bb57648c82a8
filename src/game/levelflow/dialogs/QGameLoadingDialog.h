#pragma once

#include "engine/gui/UiImage.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// A plain progress pop-up: its bar fills over two seconds of game time, then it closes itself,
// without the dialog stack's pop; the stack forgets it once it is gone.
class QGameLoadingDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("bg", &QGameLoadingDialog::bg);
        c.Field("slider", &QGameLoadingDialog::slider);
    }

    static constexpr double kSeconds = 2.0;
    // The bar never shows less than this.
    static constexpr float kLeast = 0.1f;

    engine::Ref<engine::UiImage> bg;
    engine::Ref<engine::UiImage> slider;

protected:
    void Start() override;
    void Update() override;

private:
    double _begin = 0.0;
    bool _done = false;
};
