/*
 * Sets up and clears the shared state that the daily tests run on. The constructor resets the
 * dialog templates and menu buttons, loads the shipped drop tables and adds the player-data logic,
 * so that granted items reach the record. The destructor resets the buttons and empties the tables
 * again.
 */
#include "DailyFixture.h"

#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace dailytest {

DailyFixture::DailyFixture() {
    // The shipped templates, from the built bundles.
    QDialogAssets::Reset();
    QMenuButtonManager::Reset();
    for (const char* key : {"drop", "drop_group"})
        LoadTable(key, ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/" + key + ".json"));
    data_ = &QGameRuntime::Instance()->AddLogicActive<QUserDataLogic>();
}

DailyFixture::~DailyFixture() {
    QMenuButtonManager::Reset();
    // Tables outlive the fixture, so those that individual tests load are emptied here too.
    for (const char* key : {"drop", "drop_group", "daily_bonus", "daily_task", "pop_dialog"})
        LoadTable(key, "[]");
}

bool DailyFixture::Shows(const std::string& name) { return Manager().FindDialogByName(name) != nullptr; }

std::string DailyFixture::Key(const engine::Ref<engine::UiText>& label) {
    // A null label and one without the component both give an empty key.
    auto* localized = label ? label->Owner().GetComponent<QLocalizeLabel>() : nullptr;
    return localized ? localized->orgText : "";
}

void DailyFixture::SetServerTime(std::int64_t seconds) { QNewTimeUtils::SyncServerTime(seconds); }

}  // namespace dailytest
