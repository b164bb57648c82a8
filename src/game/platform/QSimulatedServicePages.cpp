#include "game/platform/QSimulatedServicePages.h"

#include <memory>

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/timers/QTimerManager.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/overlays/QMainWaitingDialog.h"

namespace QSimulatedServicePages {

namespace {

void SetKey(const engine::Ref<engine::UiText>& label, std::string_view key) {
    if (engine::UiText* text = label.Get()) QLocalizeLabel::SetText(*text, key);
}

// Answers once: by the page's buttons, or as cancelled when the page goes some other way.
struct OnceAnswer {
    std::function<void(bool)> answer;
    void operator()(bool value) {
        auto reply = std::move(answer);
        answer = nullptr;
        if (reply) reply(value);
    }
};

}  // namespace

sdk::LocalAds::Presenter AdPage() {
    return [](sdk::AdKind, const std::string&, std::function<void()> shown, std::function<void(bool)> done) {
        auto once = std::make_shared<OnceAnswer>(OnceAnswer{std::move(done)});
        QCommonMessageDialog* page = QCommonMessageDialog::Show(
            true, [once](int index) { (*once)(index != QCommonMessageDialog::CLOSE_INDEX); }, true);
        if (!page) {
            shown();
            return (*once)(true);
        }
        page->ClosedEvent.Add([once] { (*once)(false); });
        // The game goes quiet and still only once the page covers it, as under a real ad.
        page->AppearEvent.Add(shown);
        SetKey(page->titleLabel, "TID_UI_SIM_VIDEO_TITLE");
        SetKey(page->buttonOneLabel, "TID_UI_SIM_VIDEO_END");
        if (engine::UiText* message = page->messageLabel.Get())
            QLocalizeLabel::SetText(*message, "TID_UI_SIM_VIDEO_DESC", kVideoSeconds);
        // The ad's own clock: game time stands still while an ad covers the screen.
        auto left = std::make_shared<int>(kVideoSeconds);
        engine::Ref<QCommonMessageDialog> ref(page);
        QTimerManager::ScheduleTimedCallback(page->Owner(), 1.0f, [ref, left, once] {
            if (!ref) return true;
            if (--*left > 0) {
                if (engine::UiText* message = ref->messageLabel.Get())
                    QLocalizeLabel::SetText(*message, "TID_UI_SIM_VIDEO_DESC", *left);
                return false;
            }
            (*once)(true);
            ref->OnClose();
            return true;
        });
    };
}

sdk::LocalStore::Presenter StorePage() {
    return [](const sdk::StoreProduct& product, std::function<void(bool)> answer) {
        // The store's sheet covers the game's waiting overlay, which comes back once it is answered.
        QMainWaitingDialog::HideWaiting();
        auto once = std::make_shared<OnceAnswer>(OnceAnswer{[answer = std::move(answer)](bool buy) {
            QMainWaitingDialog::ShowWaiting();
            answer(buy);
        }});
        QCommonMessageDialog* page = QCommonMessageDialog::Show(
            true, [once](int index) { (*once)(index != QCommonMessageDialog::CLOSE_INDEX); }, true);
        if (!page) return (*once)(false);
        page->ClosedEvent.Add([once] { (*once)(false); });
        SetKey(page->titleLabel, "TID_UI_SIM_STORE_TITLE");
        SetKey(page->buttonOneLabel, "TID_UI_SIM_STORE_BUY");
        if (engine::UiText* message = page->messageLabel.Get())
            QLocalizeLabel::SetText(*message, "TID_UI_SIM_STORE_DESC",
                                    std::string_view(product.localizedPriceString));
    };
}

}  // namespace QSimulatedServicePages
