#pragma once

#include <functional>
#include <memory>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QUserData;

// Asks the player whether to switch to the record of the other account that owns the social login
// just made, showing that record's level and gems. While it is open the tutorial and the story wait
// for the choice.
class QFaceBookLoginConfirmDialog : public QGameDialogBase {
public:
    static constexpr const char* kName = "Main_FB_Login_Confirm_Dialog";

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("txtLevelServer", &QFaceBookLoginConfirmDialog::txtLevelServer);
        c.Field("txtGemServer", &QFaceBookLoginConfirmDialog::txtGemServer);
        c.Method("OnConfirm", &QFaceBookLoginConfirmDialog::OnConfirm);
        c.Method("OnCancel", &QFaceBookLoginConfirmDialog::OnCancel);
    }

    void Init(std::shared_ptr<QUserData> cloudRecord, std::function<void()> confirm,
              std::function<void()> cancel);
    void OnConfirm() { Answer(_confirmHdl); }
    void OnCancel() { Answer(_cancelHdl); }
    void OnClose() override;
    // The back key declines, as the cancel button does.
    void OnBackKey() override { OnCancel(); }

    engine::Ref<engine::UiText> txtLevelServer;
    engine::Ref<engine::UiText> txtGemServer;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Answer(const std::function<void()>& action);
    static void SetChoosing(bool choosing);

    std::function<void()> _confirmHdl;
    std::function<void()> _cancelHdl;
    bool _answered = false;
};
