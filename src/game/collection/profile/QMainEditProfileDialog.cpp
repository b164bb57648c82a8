/*
 * Drives the profile dialog: picking an avatar in the grid only previews it and remembers its id,
 * and the choice reaches the player's record through OnOk. Init reads the record and rebuilds the
 * picture, the name and the grid, and it runs again when an avatar is obtained. OnOk closes the
 * dialog, applies the avatar, or opens a message box whose callback leads to the jigsaw or to a
 * purchase with gems. Callbacks hold a Ref to the dialog and test it, since they can run after it
 * has gone.
 */
#include "game/collection/profile/QMainEditProfileDialog.h"

#include <algorithm>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/collection/profile/QAvatarListItem.h"
#include "game/collection/puzzle/QMainPuzzleDialog.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/core/utils/CommonUtilsUnlock.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/online/QSocialManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QDialogPush.h"
#include "game/ui/localization/QLocalizeLabel.h"

POMVALE_COMPONENT(QMainEditProfileDialog, "QMainEditProfileDialog", QGameDialogBase)

namespace {

constexpr int kSocialAvatarId = QGameTools::FACEBOOK_AVATAR_ID;

// Without a player nothing counts as owned.
bool IsOwned(int avatarId) {
    QUserData* player = gamerules::Player();
    return player && player->collectionData().IsAvatarCollected(avatarId);
}

int CollectedPieces(int avatarId) {
    QUserData* player = gamerules::Player();
    return player ? player->collectionData().GetAvatarFragmentCount(avatarId) : 0;
}

// The player's signed-in social picture can stand in for an avatar.
bool SocialPictureSignedIn() {
    QSocialManager* social = QSocialManager::Existing();
    QSocial::ISocialPlatform* facebook =
        social ? social->GetSocialPlatform(SocialPlatformType::Facebook) : nullptr;
    return facebook && facebook->IsLoggedIn();
}

// A message box over the profile with its title, message and button keys.
QCommonMessageDialog* ShowBox(QCommonMessageDialog::ButtonCallback callback, const char* title) {
    QCommonMessageDialog* box = QCommonMessageDialog::Show(true, std::move(callback), true);
    // Callers must test the result too, because they still have the message label to fill.
    if (!box) return nullptr;
    if (auto* label = box->titleLabel.Get()) QLocalizeLabel::SetText(*label, title);
    if (auto* label = box->buttonOneLabel.Get()) QLocalizeLabel::SetText(*label, "TID_UI_OK_TEXT");
    return box;
}

}  // namespace

void QMainEditProfileDialog::Start() {
    QGameDialogBase::Start();
    Init();
    engine::Ref<QMainEditProfileDialog> self(this);
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::ChangeName>([self](GameEvents::ChangeName*) {
        if (self) self->InitPlayerName();
    });
    // Init leaves the level label alone; its text comes from here, out of the event's own value.
    events.Listen<UserDataProps::Level>([self](UserDataProps::Level* event) {
        if (self && self->levelLabel && event)
            QLocalizeLabel::SetText(*self->levelLabel, "TID_CODE_LEVEL_TITLE", event->level);
    });
    // Ownership decides the order of the grid, so a new avatar needs a full rebuild.
    events.Listen<GameEvents::ObtainAvatar>([self](GameEvents::ObtainAvatar*) {
        if (self) self->Init();
    });
}

void QMainEditProfileDialog::Init() {
    QUserData* player = gamerules::Player();
    if (!player) return;
    InitPlayerAvatar(player->GetAvatarId(), player->GetAvatarUrl());
    InitPlayerName();
    // InitPlayerAvatar may just have shown a price, so this has to come after it: opening the
    // dialog shows no price for the avatar in use.
    if (avatarPriceRoot) avatarPriceRoot->SetActive(false);
    FillGrid(AvatarIds());
}

std::vector<int> QMainEditProfileDialog::AvatarIds() {
    std::vector<int> ids;
    QUserData* player = gamerules::Player();
    if (SocialPictureSignedIn() && player && !player->GetAvatarUrl().empty()) ids.push_back(kSocialAvatarId);
    int bgCount = 0;
    int avatarCount = 0;
    CommonUtils::CalculateUnlockCollectionCount(bgCount, avatarCount, false);
    // Free avatars and jigsaw avatars alike are shown while fewer jigsaws than the levels can
    // complete have been taken.
    int jigsaws = 0;
    // The table's order decides what is cut off, and sorting comes later. With avatarCount 2 and
    // rows free, jigsaw, free, jigsaw, free, the first four are listed and the loop stops before
    // the fifth. With avatarCount 0 no row is listed.
    for (const auto& row : QTableManager::Instance().GetPlayerAvatar().entries()) {
        if (jigsaws >= avatarCount) break;
        ids.push_back(row->Id());
        if (row->Fragment() > 0) ++jigsaws;
    }
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) { return CompareAvatar(a, b) < 0; });
    return ids;
}

// An id without a table row goes before one that has a row: the first check gives -1, and with the
// arguments swapped the second gives 0, which the sort reads as "not less". The list should
// therefore hold at most one such id.
int QMainEditProfileDialog::CompareAvatar(int a, int b) {
    auto rowA = QTableManager::Instance().GetPlayerAvatarByID(a);
    auto rowB = QTableManager::Instance().GetPlayerAvatarByID(b);
    if (!rowA) return -1;
    if (!rowB) return 0;
    const bool freeA = rowA->Price() <= 0;
    const bool freeB = rowB->Price() <= 0;
    // Price is compared before ownership and ownership before id: a free 7, an owned priced 3 and
    // an unowned priced 2 come out as 7, 3, 2.
    if (freeA != freeB) return freeA ? -1 : 1;
    if (!freeA) {
        const bool ownedA = IsOwned(a);
        const bool ownedB = IsOwned(b);
        if (ownedA != ownedB) return ownedA ? -1 : 1;
    }
    return a - b;
}

void QMainEditProfileDialog::FillGrid(const std::vector<int>& ids) {
    QAvatarListItem* source = avatarTemplate.Get();
    engine::GameObject* grid = avatarGrid.Get();
    if (!source || !grid) return;
    QUserData* player = gamerules::Player();
    const int current = player ? player->GetAvatarId() : 0;
    // The template is switched on while copies are made from it and off again after the loop, so
    // it never stays visible itself.
    source->Owner().SetActive(true);
    CommonUtils::RemoveAllChildren(grid->GetTransform());
    // The old items are being replaced, so the mark must not point at one of them; the loop sets
    // it again if the current avatar is listed.
    _lastSelected = {};
    engine::Ref<QMainEditProfileDialog> self(this);
    for (int id : ids) {
        engine::GameObject& copy = engine::Instantiate(source->Owner(), grid);
        CommonUtils::Normalize(copy.GetTransform());
        copy.SetName("avatar" + std::to_string(id));
        auto* item = copy.GetComponent<QAvatarListItem>();
        if (!item) continue;
        engine::Ref<QAvatarListItem> itemRef(item);
        const bool isNew = player && player->collectionData().IsNewAvatar(id);
        // The item's own Ref travels with the callback so that OnAvatarSelected knows which item
        // to remember as marked.
        item->Init(id, id == current, isNew, [self, itemRef](int avatarId) {
            if (self) self->OnAvatarSelected(itemRef.Get(), avatarId);
        });
        if (id == current) _lastSelected = itemRef;
    }
    source->Owner().SetActive(false);
}

// Previews the choice without touching the record. The previous item loses its mark unless the
// same item was picked again, which would otherwise unmark itself.
void QMainEditProfileDialog::OnAvatarSelected(QAvatarListItem* item, int avatarId) {
    _selectedAvatarId = avatarId;
    QUserData* player = gamerules::Player();
    InitPlayerAvatar(avatarId, player ? player->GetAvatarUrl() : std::string());
    if (_lastSelected && _lastSelected.Get() != item) _lastSelected->ShowSelected(false);
    _lastSelected = engine::Ref<QAvatarListItem>(item);
}

void QMainEditProfileDialog::InitPlayerAvatar(int avatarId, const std::string& avatarUrl) {
    QGameTools::ShowAvatar(avatarImage.Get(), avatarId, avatarUrl);
    // The price is hidden first and comes back only for a locked avatar that costs something, so a
    // price from an earlier pick cannot linger.
    if (avatarPriceRoot) avatarPriceRoot->SetActive(false);
    if (!QAvatarListItem::IsLocked(avatarId)) return;
    const int price = QGameTools::GetAvatarPrice(avatarId);
    if (price <= 0) return;
    if (avatarPriceRoot) avatarPriceRoot->SetActive(true);
    if (avatarPriceLabel) avatarPriceLabel->SetText(std::to_string(price));
}

void QMainEditProfileDialog::InitPlayerName() {
    QUserData* player = gamerules::Player();
    if (player && playerNameLabel) playerNameLabel->SetText(player->GetDisplayName());
}

// The label is not updated here; the ChangeName listener in Start does that.
void QMainEditProfileDialog::OnEditName() { QDialogPush::TryPush("otherui", "Main_ChangeName_Dialog"); }

void QMainEditProfileDialog::OnOk() {
    const int id = _selectedAvatarId;
    // The id is 0 until something is picked, so OK then closes with the record unchanged.
    if (id <= 0) {
        CloseDialog();
        return;
    }
    if (id != kSocialAvatarId && QAvatarListItem::IsLocked(id)) {
        const int price = QGameTools::GetAvatarPrice(id);
        const int collected = CollectedPieces(id);
        // A locked avatar with nothing left to pay goes to the jigsaw. In both branches the
        // profile stays open under the box.
        if (price <= 0) {
            OfferJigsaw(id, collected);
        } else {
            OfferPurchase(id, collected, price);
        }
        return;
    }
    ApplyAvatar(id);
}

void QMainEditProfileDialog::ApplyAvatar(int avatarId) {
    if (QUserData* player = gamerules::Player()) player->SetAvatarId(avatarId);
    CloseDialog();
}

// Every piece is found: the avatar is won by putting its jigsaw together, not bought.
void QMainEditProfileDialog::OfferJigsaw(int avatarId, int collected) {
    QCommonMessageDialog* box = ShowBox(
        [avatarId](int index) {
            // Index 0 alone goes on; any other answer leaves the profile as it was.
            if (index != 0) return;
            auto* jigsaw = dynamic_cast<QMainPuzzleDialog*>(
                QDialogPush::TryPushIfNotExist("otherui", "Main_Puzzle_Dialog"));
            // The cast gives null when nothing was pushed or the dialog is of another type, and
            // Init is then skipped.
            if (jigsaw) jigsaw->Init(PuzzleType::Avatar, avatarId);
        },
        "TID_UI_COMBINE_AVATAR");
    if (box && box->messageLabel)
        QLocalizeLabel::SetText(*box->messageLabel, "TID_CODE_BUY_AVATAR_3", collected);
}

// Two answers are awaited in turn: the box's, which sends the cost request, and the payment's,
// which grants the avatar and then applies it.
void QMainEditProfileDialog::OfferPurchase(int avatarId, int collected, int price) {
    engine::Ref<QMainEditProfileDialog> self(this);
    QCommonMessageDialog* box = ShowBox(
        [self, avatarId, price](int index) {
            if (index != 0 || !self) return;
            self->GetEventComp().Send(GameEvents::UserCheckAndCostItem::Create(
                ItemType::GEM, price,
                [self, avatarId](bool paid) {
                    if (!paid) return;
                    // The avatar is granted even if the profile has gone by now, because the gems
                    // are already paid; only applying it needs the dialog.
                    if (QUserData* player = gamerules::Player())
                        player->collectionData().ObtainAvatar(avatarId, false);
                    if (self) self->ApplyAvatar(avatarId);
                },
                ResourceSlot::BuyAvatar));
        },
        "TID_UI_BUY_AVATAR");
    if (!box || !box->messageLabel) return;
    // With 3 pieces and a price of 120 the message takes both numbers; with no pieces it takes the
    // price alone.
    if (collected > 0) {
        QLocalizeLabel::SetText(
            *box->messageLabel, "TID_CODE_BUY_AVATAR_1",
            std::vector<QLocalizeLabel::Value>{std::int64_t{collected}, std::int64_t{price}});
    } else {
        QLocalizeLabel::SetText(*box->messageLabel, "TID_CODE_BUY_AVATAR_2", price);
    }
}
