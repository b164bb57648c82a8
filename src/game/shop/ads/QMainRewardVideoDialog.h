#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// Asks before a reward video: the slot's title and text, the videos left today and what one
// brings. Watch or close answers the caller once, after the dialog has closed.
class QMainRewardVideoDialog : public QGameDialogBase {
public:
    using Answer = std::function<void(bool watch)>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("title", &QMainRewardVideoDialog::title);
        c.Field("desc", &QMainRewardVideoDialog::desc);
        c.Field("remain", &QMainRewardVideoDialog::remain);
        c.Field("rewardGrid", &QMainRewardVideoDialog::rewardGrid);
        c.Method("OnWatch", &QMainRewardVideoDialog::OnWatch);
        c.Method("OnClose", &QMainRewardVideoDialog::OnClose);
    }

    static constexpr float kRewardScale = 1.5f;

    void Init(const std::string& slot, Answer callback);
    void OnWatch() { Reply(true); }
    void OnClose() override { Reply(false); }

    engine::Ref<engine::UiText> title;
    engine::Ref<engine::UiText> desc;
    engine::Ref<engine::UiText> remain;
    engine::Ref<engine::RectTransform> rewardGrid;

private:
    void Reply(bool watch);

    std::shared_ptr<Answer> _callback = std::make_shared<Answer>();
    bool _clicked = false;
};
