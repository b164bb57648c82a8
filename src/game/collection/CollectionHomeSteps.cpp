/*
 * Sends the events that turn the home screen's pages and swap its background. ChangeBackground
 * writes the record at once, then leaves the page turn, the background event and the menu's return
 * to callbacks of the loading fade. Without an event bus the sends do nothing.
 */
#include "game/collection/CollectionHomeSteps.h"

#include <functional>

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QUserData.h"

namespace collectionhome {

namespace {

template <typename Event>
void Send(EventPtr<Event> event) {
    if (QEventManager* bus = QEventManager::Instance()) bus->Send(std::move(event));
}

void GoToPage(MainDialogMenu menu) {
    Send(GameEvents::SelectMainDialogMenu::Create(menu, true));
    Send(GameEvents::UpdateMainDialogMenuState::Create(menu));
}

}  // namespace

void ChangeBackground(int backgroundId) {
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    if (!player) return;
    // Read before the record is overwritten, because the ChangeBackground event carries both the
    // new and the old id.
    const int old = player->backgroundId();
    player->SetBackgroundId(backgroundId);
    // Whoever asked may be gone before the curtain is up: the steps hold only values.
    auto fadeIn = [backgroundId, old](std::function<void()> next) {
        // The page turns before the background event goes out, and next runs last, once both are
        // sent.
        GoToHomePage();
        Send(GameEvents::ChangeBackground::Create(backgroundId, old));
        if (next) next();
    };
    Send(GameEvents::LoadingFade::Create(
        GameEvents::LoadingFade::LoadingType::ChangeBg, fadeIn, [] { HomeUIAppear(); }, [] {}));
}

void GoToHomePage() { GoToPage(MainDialogMenu::Home); }
void GoToSettingPage() { GoToPage(MainDialogMenu::Setting); }

void HomeUIAppear() {
    Send(GameEvents::MainDialogMenuInitPos::Create());
    Send(GameEvents::MainDialogPlayAppear::Create());
}

}  // namespace collectionhome
