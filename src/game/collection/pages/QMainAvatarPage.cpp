/*
 * Shows the avatars that are won in pieces, and opens an owned one large or an unowned one as a
 * puzzle. The page works out which ids to show, orders them and makes one copy of the template
 * item for each. Each item reads ownership and piece counts from the collection record and
 * refreshes itself when its own puzzle changes. Gaining an avatar or loading user data rebuilds
 * the whole grid.
 */
#include "game/collection/pages/QMainAvatarPage.h"

#include <algorithm>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/collection/CollectionAccess.h"
#include "game/collection/puzzle/QMainPuzzleDialog.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/core/utils/CommonUtilsUnlock.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/pictures/CommonUtilsPictures.h"

namespace {

using collection::Show;
const QUserCollectionData* Collection() { return collection::Record(); }

// Without a player record nothing counts as owned.
bool Owned(int avatarId) {
    const QUserCollectionData* collection = Collection();
    return collection && collection->IsAvatarCollected(avatarId);
}

template <typename Dialog>
Dialog* Push(const char* name) {
    // Null when there is no manager or the dialog is not of the wanted type, so callers check it
    // before Init.
    QUIManager* manager = QUIManager::Existing();
    return manager ? dynamic_cast<Dialog*>(manager->PushDialogIfNotExist("otherui", name)) : nullptr;
}

}  // namespace

// ---- One entry

void QAvatarFragmentItem::Start() {
    QComponentBase::Start();
    // The listener holds a Ref and tests it, so an event that comes after the item is gone does
    // nothing.
    engine::Ref<QAvatarFragmentItem> self(this);
    GetEventComp().Listen<GameEvents::UpdatePuzzle>([self](GameEvents::UpdatePuzzle* e) {
        if (self && e->puzzleType == PuzzleType::Avatar && e->puzzleOfId == self->_avatarId)
            self->Init(self->_avatarId, false);
    });
}

// An id without a table row leaves the item as it was, its stored id included. setAvatar is false
// for a refresh, where only the count and flags can have changed and the picture stays.
void QAvatarFragmentItem::Init(int avatarId, bool setAvatar) {
    auto row = QTableManager::Instance().GetPlayerAvatarByID(avatarId);
    if (!row) return;
    // Stored before the ownership test, because IsOwn reads it.
    _avatarId = avatarId;
    // Both branches set the same four objects, so an item refreshed after its last piece loses its
    // count and red point.
    if (IsOwn()) {
        Show(ownFlag, true);
        Show(countRoot, false);
        Show(fragmentFlag, false);
        Show(redPoint, false);
    } else {
        const QUserCollectionData* collection = Collection();
        Show(countRoot, true);
        Show(fragmentFlag, true);
        Show(ownFlag, false);
        // Three pieces won of an avatar that needs eight shows as "3 / 8".
        const int won = collection ? collection->GetAvatarFragmentCount(avatarId) : 0;
        if (engine::UiText* label = countLabel.Get())
            label->SetText(std::to_string(won) + " / " + std::to_string(row->Fragment()));
        Show(redPoint, collection && collection->NeedPutPuzzle(2, avatarId));
    }
    if (setAvatar) QGameTools::ShowAvatar(avatarImage.Get(), avatarId, "");
}

bool QAvatarFragmentItem::IsOwn() const { return Owned(_avatarId); }

void QAvatarFragmentItem::OnClick() {
    // Ownership is read at the moment of the click, not remembered from Init.
    if (IsOwn()) {
        if (auto* big = Push<QMainAvatarBigShowDialog>("Main_Avatar_BigShow_Dialog")) big->Init(_avatarId);
        return;
    }
    if (auto* puzzle = Push<QMainPuzzleDialog>("Main_Puzzle_Dialog"))
        puzzle->Init(PuzzleType::Avatar, _avatarId);
}

// ---- The grid

int QMainAvatarPage::CompareAvatar(int a, int b) {
    const QTableManager& tables = QTableManager::Instance();
    if (!tables.GetPlayerAvatarByID(a)) return -1;
    if (!tables.GetPlayerAvatarByID(b)) return 0;
    const bool ownA = Owned(a), ownB = Owned(b);
    // With 3 and 7 owned and 5 not, the order is 5, 3, 7: ownership decides first, then the lower
    // id.
    if (ownA && ownB) return a - b;
    if (ownA) return 1;
    if (ownB) return -1;
    return a - b;
}

std::vector<int> QMainAvatarPage::GridIds(int avatarCount) {
    std::vector<int> ids;
    for (const auto& row : QTableManager::Instance().GetPlayerAvatar().entries()) {
        // Counts the ids taken, not the rows passed, so rows without a price or pieces use up no
        // place. The cut falls in table order before the sort, so ownership affects the order but
        // not which avatars are shown.
        if (static_cast<int>(ids.size()) >= avatarCount) break;
        if (row->Price() > 0 && row->Fragment() > 0) ids.push_back(row->Id());
    }
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) { return CompareAvatar(a, b) < 0; });
    return ids;
}

void QMainAvatarPage::Start() {
    QComponentBase::Start();
    Init();
    engine::Ref<QMainAvatarPage> self(this);
    // The generic parameter lets one handler serve both event types, since neither event's
    // contents are needed.
    auto rebuild = [self](auto*) {
        if (self) self->Init();
    };
    GetEventComp().Listen<GameEvents::ObtainAvatar>(rebuild);
    GetEventComp().Listen<GameEvents::UserDataLoaded>(rebuild);
}

// Rebuilds the grid from nothing, so it can run any number of times.
void QMainAvatarPage::Init() {
    QAvatarFragmentItem* source = avatarTemplate.Get();
    engine::RectTransform* grid = avatarGrid.Get();
    if (!source || !grid) return;
    int bgCount = 0, avatarCount = 0;
    CommonUtils::CalculateUnlockCollectionCount(bgCount, avatarCount, false);
    const std::vector<int> ids = GridIds(avatarCount);
    // Switched on while it is copied, so the copies come out active; the last line hides it again.
    source->Owner().SetActive(true);
    // Moved under the page, so that clearing the grid cannot destroy the template if it sits
    // there.
    source->Owner().SetParent(&Owner(), false);
    // Walks a copy of the child list, so destroying children cannot disturb the loop.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(grid->Owner().Children()))
        child->GetWorld().Destroy(*child);
    for (int id : ids) {
        engine::GameObject& made = engine::Instantiate(source->Owner(), &grid->Owner());
        CommonUtils::Normalize(made.GetTransform());
        if (auto* item = made.GetComponent<QAvatarFragmentItem>()) item->Init(id, true);
    }
    source->Owner().SetActive(false);
}

// ---- The big picture

void QMainAvatarBigShowDialog::Awake() {
    QGameDialogBase::Awake();
    // Set after the base Awake, so nothing it assigns can replace them.
    openSound = ButtonSound::Open;
    closeSound = ButtonSound::Close;
}

void QMainAvatarBigShowDialog::Init(int avatarId) {
    auto row = QTableManager::Instance().GetPlayerAvatarByID(avatarId);
    if (!row) return;
    const std::string bundle = "Avatar/Big/" + row->BigPic();
    if (engine::UiImage* image = avatarImage.Get()) {
        auto picture = CommonUtils::LoadRawSprite(bundle, row->BigPic(), true, false);
        // The unload key is the bundle path followed by the picture name: "a1" gives
        // "Avatar/Big/a1a1". It is kept only when loading worked, so OnDestroy unloads just what
        // was loaded.
        if (picture) _spritePath = bundle + row->BigPic();
        image->SetSprite(picture);
    }
    const std::string back = "avatar_full_18";
    if (engine::UiImage* image = backImage.Get()) {
        auto picture = CommonUtils::LoadRawSprite("Avatar/Big/" + back, back, true, false);
        // Built in the same way as the first key, with the fixed backdrop's name twice.
        if (picture) _spritePath2 = "Avatar/Big/" + back + back;
        image->SetSprite(picture);
    }
}

void QMainAvatarBigShowDialog::OnDestroy() {
    // An empty path means that picture was not loaded, so there is nothing to give back.
    if (!_spritePath.empty()) CommonUtils::UnloadRawSprite(_spritePath);
    if (!_spritePath2.empty()) CommonUtils::UnloadRawSprite(_spritePath2);
    QGameDialogBase::OnDestroy();
}

POMVALE_COMPONENT(QAvatarFragmentItem, "QAvatarFragmentItem", QComponentBase)
POMVALE_COMPONENT(QMainAvatarPage, "QMainAvatarPage", QComponentBase)
POMVALE_COMPONENT(QMainAvatarBigShowDialog, "QMainAvatarBigShowDialog", QGameDialogBase)
