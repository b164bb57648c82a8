#pragma once

#include <functional>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The game's message box: a title, a message, one button and an optional close button, reporting
// the pressed button by index (the quit question, account conflicts, network errors).
class QCommonMessageDialog : public QGameDialogBase {
public:
    using ButtonCallback = std::function<void(int index)>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("titleBar", &QCommonMessageDialog::titleBar);
        c.Field("titleLabel", &QCommonMessageDialog::titleLabel);
        c.Field("messageLabel", &QCommonMessageDialog::messageLabel);
        c.Field("buttonOneLabel", &QCommonMessageDialog::buttonOneLabel);
        c.Field("closeButtonGo", &QCommonMessageDialog::closeButtonGo);
        // What a box that no caller set up does on a button; Show sets its own.
        c.Field("clickAndClose", &QCommonMessageDialog::_clickAndClose);
        // Buttons call methods without arguments: the first button is index 0, the close button -1.
        c.Method("OnButton", &QCommonMessageDialog::OnButtonOne);
        c.Method("OnButton", &QCommonMessageDialog::OnButton);
        c.Method("OnCloseButton", &QCommonMessageDialog::OnCloseButton);
    }

    static constexpr int CLOSE_INDEX = -1;

    // Pushes the box from bundle "otherui"; the caller then puts its text keys on the labels.
    static QCommonMessageDialog* Show(bool showClose, ButtonCallback callback, bool clickAndClose);

    void OnButton(int index);
    void OnButtonOne() { OnButton(0); }
    void OnCloseButton() { OnButton(CLOSE_INDEX); }

    engine::Ref<engine::UiText> titleBar;
    engine::Ref<engine::UiText> titleLabel;
    engine::Ref<engine::UiText> messageLabel;
    engine::Ref<engine::UiText> buttonOneLabel;
    engine::Ref<engine::GameObject> closeButtonGo;

protected:
    void Awake() override;

private:
    ButtonCallback _callback;
    bool _clickAndClose = false;
};
