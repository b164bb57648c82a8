#pragma once

#include <functional>
#include <memory>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/types/RecordMergeResult.h"
#include "game/playerdata/UserItem.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QUserData;

// The record chooser: when this device and the cloud both hold progress the other has not seen,
// the player picks the copy to keep. While it is open the tutorial and the story wait for the
// choice, so it marks the account manager as choosing until it goes away, however it goes.
class QUserDataSelectDialog : public QGameDialogBase {
public:
    using Callback = std::function<void(RecordMergeResult)>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("titleLabel", &QUserDataSelectDialog::titleLabel);
        c.Field("tipLabel", &QUserDataSelectDialog::tipLabel);
        c.Field("localItem", &QUserDataSelectDialog::localItem);
        c.Field("serverItem", &QUserDataSelectDialog::serverItem);
        c.Field("localButtonLabel", &QUserDataSelectDialog::localButtonLabel);
        c.Field("serverButtonLabel", &QUserDataSelectDialog::serverButtonLabel);
        c.Field("closeButtonGo", &QUserDataSelectDialog::closeButtonGo);
        c.Method("OnLocal", &QUserDataSelectDialog::OnLocal);
        c.Method("OnServer", &QUserDataSelectDialog::OnServer);
    }

    // Pushes the chooser from bundle "otherui" and fills it; null when the stack is not there.
    static QUserDataSelectDialog* Show(std::shared_ptr<QUserData> localData, std::shared_ptr<QUserData> serverData,
                                       Callback callback);

    void Init(std::shared_ptr<QUserData> localData, std::shared_ptr<QUserData> serverData, Callback callback);
    void OnLocal() { Choose(RecordMergeResult::UseLocal); }
    void OnServer() { Choose(RecordMergeResult::UseServer); }
    void OnClose() override;
    // A choice is required: the back key does not dismiss the chooser.
    void OnBackKey() override {}

    engine::Ref<engine::UiText> titleLabel;
    engine::Ref<engine::UiText> tipLabel;
    engine::Ref<UserItem> localItem;
    engine::Ref<UserItem> serverItem;
    engine::Ref<engine::UiText> localButtonLabel;
    engine::Ref<engine::UiText> serverButtonLabel;
    engine::Ref<engine::GameObject> closeButtonGo;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Choose(RecordMergeResult choice);
    static void SetChoosing(bool choosing);

    Callback _callback;
    bool _answered = false;
};
