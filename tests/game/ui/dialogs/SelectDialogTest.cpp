/*
 * Tests the choice between two player records: the figures shown, the answer given and the moment
 * the choosing counts as over. Open() sends the merge-conflict event, the account manager created
 * by the fixture reacts by opening the chooser on the dialog stack, and the callback carried by
 * the event collects the answers. The tests then press the chooser's buttons, clear the stack or
 * send the back key, and compare the collected answers with the account manager's choosing flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSelectDialog.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace uitest {
namespace {

// The record chooser from the build's bundles, opened by the account manager on a conflict, with a device copy and a cloud copy that differ in every figure.
class SelectDialog : public UiFixture {
protected:
    SelectDialog() {
        QNewResourceManager::Instance()->Init();
        QDialogAssets::Reset();
        // The account manager has to be in the world before Open() sends the event, or nobody
        // would react to it.
        accounts_ = &engine::GameObject::Create("accounts").AddComponent<QAccountManager>();
        local_->SetLevel(87);
        local_->SetCoins(18450);
        local_->SetGems(260);
        server_->SetLevel(112);
        server_->SetCoins(2310);
        server_->SetGems(1205);
        // Both records start with the same energy. Taking 2 from the cloud copy is what makes the
        // two energy labels differ, so a mix-up of the copies would be noticed.
        server_->energyData().IncreaseEnergy(-2, false);
    }

    // Gives null when the stack is empty or its top is some other dialog, so a test can assert on
    // the result. The stack is read right after Send, which means the chooser has to be pushed
    // while the event is being handled.
    QUserDataSelectDialog* Open() {
        QEventManager::Instance()->Send(GameEvents::UserProfilesMergeConflict::Create(
            local_, server_, [this](RecordMergeResult choice) { answers_.push_back(choice); }));
        return Manager().GetDialogCount() > 0 ? dynamic_cast<QUserDataSelectDialog*>(Manager().GetTop())
                                              : nullptr;
    }

    QAccountManager* accounts_ = nullptr;
    std::shared_ptr<QUserData> local_ = std::make_shared<QUserData>();
    std::shared_ptr<QUserData> server_ = std::make_shared<QUserData>();
    // Keeps every answer in order, not just the last, so a second callback would show up as an
    // extra entry.
    std::vector<RecordMergeResult> answers_;
};

TEST_F(SelectDialog, ShowsBothCopiesAsDecimalNumbers) {
    QUserDataSelectDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->localItem.Get() && dialog->serverItem.Get());
    const UserItem& local = *dialog->localItem;
    const UserItem& server = *dialog->serverItem;
    EXPECT_EQ(local.level->GetText(), "87");
    EXPECT_EQ(local.coin->GetText(), "18450");
    EXPECT_EQ(local.gem->GetText(), "260");
    // Compared with the record and not with a literal, because the starting energy is not set
    // here.
    EXPECT_EQ(local.energy->GetText(), std::to_string(local_->energyData().curValue()));
    EXPECT_EQ(server.level->GetText(), "112");
    EXPECT_EQ(server.coin->GetText(), "2310");
    EXPECT_EQ(server.gem->GetText(), "1205");
    EXPECT_EQ(server.energy->GetText(), std::to_string(server_->energyData().curValue()));
    EXPECT_NE(local.energy->GetText(), server.energy->GetText());
}

// The tutorial and the story wait while a choice is pending, so every way the chooser goes away
// must end the choosing; a choice is answered exactly once.
TEST_F(SelectDialog, ChoosingEndsHoweverTheChooserGoes) {
    // One way for the chooser to go, with the exact answers expected from it; an empty list means
    // the callback must not run.
    struct Case {
        const char* name;
        std::function<void(QUserDataSelectDialog&, QUIManager&)> leave;
        std::vector<RecordMergeResult> answers;
    };
    // The first two cases press the other button straight after the first, within the same frame.
    // The late press must add nothing, so {UseLocal} must not grow to two entries. Clearing the
    // stack answers nothing, yet still has to end the choosing.
    const std::vector<Case> cases = {
        {"device copy", [](QUserDataSelectDialog& d, QUIManager&) { d.OnLocal(); d.OnServer(); },
         {RecordMergeResult::UseLocal}},
        {"cloud copy", [](QUserDataSelectDialog& d, QUIManager&) { d.OnServer(); d.OnLocal(); },
         {RecordMergeResult::UseServer}},
        {"stack cleared", [](QUserDataSelectDialog&, QUIManager& m) { m.ClearDialogs(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the previous case's answer has to be dropped first.
        answers_.clear();
        QUserDataSelectDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        RunFrames(2);
        EXPECT_TRUE(accounts_->IsDataChoosing);
        EXPECT_TRUE(accounts_->IsDataUnstable());
        c.leave(*dialog, Manager());
        RunFrames(30);
        EXPECT_FALSE(accounts_->IsDataChoosing);
        EXPECT_EQ(answers_, c.answers);
        // The stack has to be empty again, also because the next case's Open() looks at its top.
        EXPECT_EQ(Manager().GetDialogCount(), 0);
    }
}

TEST_F(SelectDialog, BackKeyLeavesTheChoiceOpen) {
    ASSERT_NE(Open(), nullptr);
    RunFrames(30);
    Manager().OnBackKey();
    // As long a wait as the cases above allow for a chooser to close, so a close begun by the back
    // key would be seen by now.
    RunFrames(30);
    EXPECT_EQ(Manager().GetDialogCount(), 1);
    EXPECT_TRUE(accounts_->IsDataChoosing);
    EXPECT_TRUE(answers_.empty());
}

}  // namespace
}  // namespace uitest
