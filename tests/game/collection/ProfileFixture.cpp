/*
 * Puts the shared game singletons into a known state for the profile and settings tests and
 * records what the screens send back. The constructor loads tables, texts and settings first, then
 * hands a player record to the runtime, and last registers a listener whose properties read that
 * record on demand. The listener's handlers turn each event into one text line in `sent`, which
 * tests compare with the lines they expect. The tables belong to QTableManager::Instance() and
 * outlive a test, so the destructor empties them again.
 */
#include "ProfileFixture.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace collectiontest {

namespace {

// A separate void function because ASSERT_TRUE returns on failure, which a constructor does not
// allow. A missing file ends only this call, so the loop goes on to the next key.
void LoadShipped(const std::string& key) {
    auto text = base::ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/" + key + ".json");
    ASSERT_TRUE(text) << key;
    QTableManager::Instance().FindTable(key)->LoadTable(*text);
}

}  // namespace

ProfileFixture::ProfileFixture() {
    QNewResourceManager::Instance()->Init();
    QDialogAssets::Reset();
    for (const char* key : {"game_config", "player_avatar", "player_name", "level", "item"}) LoadShipped(key);
    UseBuiltStringTables();
    QGameSettings::Instance()->Init();
    QGameSettings::Instance()->SetCurrentLanguage("EN");

    // Record() hands out this same object, so what a test changes there is what the properties
    // below report.
    record_ = std::make_shared<QUserData>();
    record_->SetLevel(17);
    record_->SetUserName("Dahlia", false);
    record_->SetAvatarId(1);
    QGameRuntime::Instance()->SetUserData(record_);
    Canvas().SetActive(true);

    auto& listener = engine::GameObject::Create("screen events");
    // The lambdas capture `this` and read the record when called, not when registered, so they may
    // run only while the fixture lives.
    auto& events = QGameEventComponent::Create(listener, nullptr);
    // The record's observable values, as the player-data logic provides them.
    events.DefineProperty<UserDataProps::Level>(
        [this] { return UserDataProps::Level::Create(record_->GetLevel()); });
    events.DefineProperty<UserDataProps::Name>(
        [this] { return UserDataProps::Name::Create(record_->GetDisplayName()); });
    events.DefineProperty<UserDataProps::AvatarFrameId>(
        [this] { return UserDataProps::AvatarFrameId::Create(record_->GetAvatarFrameId()); });
    events.DefineProperty<UserDataProps::AvatarId>(
        [this] { return UserDataProps::AvatarId::Create(record_->GetAvatarId()); });
    // Gives lines of the form "cost type count slot".
    events.Listen<GameEvents::UserCheckAndCostItem>([this](GameEvents::UserCheckAndCostItem* e) {
        sent.push_back("cost " + std::string(base::EnumName(e->itemType)) + " " + std::to_string(e->count) +
                       " " + std::string(base::EnumName(e->slot)));
        // The line is written before the callback runs, so events the callback sends come after it
        // in `sent`. `pay` is read at this moment, so a test may change it between purchases.
        if (e->callback) e->callback(pay);
    });
    events.Listen<GameEvents::PromptShowTip>(
        [this](GameEvents::PromptShowTip* e) { sent.push_back("tip " + e->text); });
    events.Listen<GameEvents::ChangeName>([this](GameEvents::ChangeName*) { sent.push_back("ChangeName"); });
    events.Listen<GameEvents::SocialManualLogin>([this](GameEvents::SocialManualLogin* e) {
        sent.push_back("login " + std::string(base::EnumName(e->platform)));
    });
    events.Listen<GameEvents::SocialLogout>([this](GameEvents::SocialLogout* e) {
        sent.push_back("logout " + std::string(base::EnumName(e->platform)));
    });
    events.Listen<GameEvents::LeaveApplication>([this](GameEvents::LeaveApplication* e) {
        sent.push_back("leave " + std::string(base::EnumName(e->reason)));
    });
}

ProfileFixture::~ProfileFixture() {
    // An empty array leaves no rows for the next test. The keys must match the constructor's list.
    for (const char* key : {"game_config", "player_avatar", "player_name", "level", "item"})
        QTableManager::Instance().FindTable(key)->LoadTable("[]");
}

QGameDialogBase* ProfileFixture::PushPacked(const std::string& bundle, const std::string& name) {
    return Manager().PushDialog(bundle, name);
}

QGameDialogBase* ProfileFixture::Top() { return Manager().GetTop(); }

bool ProfileFixture::IsOpen(const std::string& name) {
    QGameDialogBase* found = Manager().FindDialogByName(name);
    // A dialog can still be found by name while it closes; it counts as not open.
    return found && !found->isClosing();
}

// The cast gives null when another kind of dialog is on top.
QCommonMessageDialog* ProfileFixture::MessageBox() { return dynamic_cast<QCommonMessageDialog*>(Top()); }

// Counts whole-line matches, not lines that merely contain the text.
int ProfileFixture::Count(const std::string& line) const {
    return static_cast<int>(std::count(sent.begin(), sent.end(), line));
}

}  // namespace collectiontest
