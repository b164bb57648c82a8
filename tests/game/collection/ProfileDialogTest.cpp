/*
 * Drives the profile dialog: which avatars it lists and in what order, and how a choice reaches
 * the user record. A test opens the dialog, finds an entry by avatar id, selects it and confirms
 * with OnOk. A free avatar is then stored directly, while a priced one goes through a message box
 * and a gem cost that the fixture's pay flag meets or refuses. The last test installs a local
 * social network to bring in the player's own picture as an extra entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/collection/profile/QAvatarListItem.h"
#include "game/collection/profile/QMainEditProfileDialog.h"
#include "game/config/QTableManager.h"
#include "game/gametools/QGameTools.h"
#include "game/online/QSocialManager.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "sdk/social/Social.h"
#include "sdk/social/local/LocalSocialNetwork.h"

namespace collectiontest {
namespace {

using Dialog = QMainEditProfileDialog;

class ProfileDialog : public ProfileFixture {
protected:
    // Throws when the packed dialog or its grid is missing, so the tests can use the grid
    // unchecked.
    Dialog& Open() {
        Dialog* dialog = Push<Dialog>("otherui", "Main_Edit_Profile_Dialog");
        if (!dialog || !dialog->avatarGrid) throw std::runtime_error("the packed profile dialog is missing");
        return *dialog;
    }
    // Goes by component, so other children of the grid are passed over, and entries already marked
    // for destruction are not counted as listed.
    static std::vector<QAvatarListItem*> Entries(Dialog& dialog) {
        std::vector<QAvatarListItem*> entries;
        for (engine::GameObject* child : dialog.avatarGrid->Children()) {
            if (auto* item = child->GetComponent<QAvatarListItem>(); item && !child->IsDestroying())
                entries.push_back(item);
        }
        return entries;
    }
    // Null when no entry has the id. The pointer belongs to the dialog and must not be used after
    // it closes.
    static QAvatarListItem* Entry(Dialog& dialog, int avatarId) {
        for (QAvatarListItem* item : Entries(dialog)) {
            if (item->avatarId() == avatarId) return item;
        }
        return nullptr;
    }
    // The id must have a row in the avatar table, which holds for the picture avatars in the grid
    // but is not expected of the social one.
    static int Price(int avatarId) {
        return QTableManager::Instance().GetPlayerAvatarByID(avatarId)->Price();
    }
};

TEST_F(ProfileDialog, TheGridListsFreeAvatarsFirstAndMarksTheCurrentOne) {
    Dialog& dialog = Open();
    const auto entries = Entries(dialog);
    ASSERT_GT(entries.size(), 8u);
    EXPECT_FALSE(dialog.avatarTemplate->Owner().ActiveSelf());
    bool pricedSeen = false;
    int last = 0;
    for (QAvatarListItem* item : entries) {
        const bool priced = Price(item->avatarId()) > 0;
        // Ids rise within each group, not across the whole grid, so the comparison starts over at
        // the first priced entry. After free avatar 8, priced avatar 2 is checked against 0 and
        // passes; against 8 it would fail.
        if (priced && !pricedSeen) last = 0;
        EXPECT_FALSE(pricedSeen && !priced) << "free avatar " << item->avatarId() << " after a priced one";
        EXPECT_GT(item->avatarId(), last) << "ids rise within a group";
        EXPECT_EQ(item->lockFlag->ActiveSelf(), priced) << item->avatarId();
        // The fixture's record starts with avatar 1, so only that entry may be framed.
        EXPECT_EQ(item->selectedFrame->ActiveSelf(), item->avatarId() == 1) << item->avatarId();
        pricedSeen = pricedSeen || priced;
        last = item->avatarId();
    }
    // Without a priced entry the order checks in the loop would pass without testing anything.
    EXPECT_TRUE(pricedSeen);
    EXPECT_EQ(dialog.lastSelected(), Entry(dialog, 1));
    EXPECT_EQ(dialog.levelLabel->GetText(), "Level 17");
    EXPECT_EQ(dialog.playerNameLabel->GetText(), "Dahlia");
}

TEST_F(ProfileDialog, AFreeAvatarIsAppliedAtOnceAndNothingChosenChangesNothing) {
    // Confirmed with nothing selected: the dialog closes and avatar 1 stays.
    Open().OnOk();
    RunFrames(30);
    EXPECT_FALSE(IsOpen("Main_Edit_Profile_Dialog"));
    EXPECT_EQ(Record().GetAvatarId(), 1);

    Dialog& dialog = Open();
    QAvatarListItem* eight = Entry(dialog, 8);
    ASSERT_NE(eight, nullptr);
    eight->OnSelected();
    // Selecting only changes the dialog; the record is written on OnOk.
    EXPECT_EQ(dialog.selectedAvatarId(), 8);
    EXPECT_FALSE(Entry(dialog, 1)->selectedFrame->ActiveSelf()) << "the old choice lets go";
    EXPECT_TRUE(eight->selectedFrame->ActiveSelf());
    // The price area stays hidden for a free avatar, and the empty sent list below shows that no
    // cost was asked for.
    EXPECT_FALSE(dialog.avatarPriceRoot->ActiveSelf());
    dialog.OnOk();
    RunFrames(30);
    EXPECT_EQ(Record().GetAvatarId(), 8);
    EXPECT_FALSE(IsOpen("Main_Edit_Profile_Dialog"));
    EXPECT_TRUE(sent.empty());
}

TEST_F(ProfileDialog, APricedAvatarIsBoughtWithGemsOnlyWhenPaid) {
    Dialog& dialog = Open();
    QAvatarListItem* two = Entry(dialog, 2);
    ASSERT_NE(two, nullptr);
    two->OnSelected();
    ASSERT_TRUE(dialog.avatarPriceRoot->ActiveSelf());
    EXPECT_EQ(dialog.avatarPriceLabel->GetText(), std::to_string(Price(2)));

    // The refusal must come first. It leaves the dialog open with avatar 2 still chosen, so the
    // second pass can press OK again on the same object; a paid pass closes it.
    for (bool paid : {false, true}) {
        pay = paid;
        sent.clear();
        dialog.OnOk();
        RunFrames(40);
        // Looked up anew on each pass, since OnOk opens a message box each time.
        QCommonMessageDialog* box = MessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->titleLabel->GetText(), "Get Avatar");
        EXPECT_EQ(box->messageLabel->GetText(), "Get this avatar for " + std::to_string(Price(2)) +
                                                    " gems? Or find its jigsaw pieces in levels.")
            << "no piece collected";
        // Button 0 accepts the offer; the cost is asked for only after this press.
        box->OnButton(0);
        RunFrames(40);
        EXPECT_EQ(sent, std::vector<std::string>{"cost GEM " + std::to_string(Price(2)) + " BuyAvatar"});
        // Refused, the record keeps avatar 1 and the dialog stays open; paid, it holds 2 and the
        // dialog closes.
        EXPECT_EQ(Record().GetAvatarId(), paid ? 2 : 1);
        EXPECT_EQ(IsOpen("Main_Edit_Profile_Dialog"), !paid);
    }
}

}  // namespace
}  // namespace collectiontest

namespace collectiontest {
namespace {

// Signed in with the social network and with its picture stored, the picture comes first and is
// chosen as avatar 9999.
TEST_F(ProfileDialog, TheSocialPictureLeadsTheGridWhileSignedIn) {
    auto network = std::make_unique<sdk::LocalSocialNetwork>();
    // Taken before the move, since network is empty afterwards; the service owns the object and
    // this pointer only watches it.
    sdk::LocalSocialNetwork* local = network.get();
    sdk::SocialService::Install(std::move(network));
    // The session has to be stored before Init, because the test never logs in by hand and expects
    // the network to be signed in once it is ready.
    base::Preferences::Shared().SetString(sdk::LocalSocialNetwork::kSessionKey, "7340001");
    QSocialManager::Instance()->Init({SocialPlatformType::Facebook});
    // Getting ready takes some frames, so the login state is read only after the wait.
    RunUntil([local] { return local->IsInitialized(); }, 30);
    ASSERT_TRUE(local->IsLoggedIn());
    // Being signed in is not enough for the entry; the record must also hold a picture address
    // when the dialog fills its grid.
    Record().SetAvatarUrl("local://social/picture-7340001");

    Dialog& dialog = Open();
    const auto entries = Entries(dialog);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front()->avatarId(), QGameTools::FACEBOOK_AVATAR_ID);
    entries.front()->OnSelected();
    dialog.OnOk();
    RunFrames(30);
    EXPECT_EQ(Record().GetAvatarId(), QGameTools::FACEBOOK_AVATAR_ID);
    EXPECT_FALSE(IsOpen("Main_Edit_Profile_Dialog"));
    // Takes the network out of the shared service so that later tests do not see a signed-in
    // player. The local pointer is not to be used after this.
    sdk::SocialService::Install(nullptr);
}

}  // namespace
}  // namespace collectiontest
