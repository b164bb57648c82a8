/*
 * Lists the backgrounds in a recycling list, from those collected to the one after the unlocked
 * ones, with a closing entry at the end. The page builds the ids and the list asks it to fill rows
 * as they come into view, so one QBackgroundItem shows many backgrounds in turn. SetItemData must
 * therefore reset whatever the previous entry left behind. Clicking a row applies a collected
 * background, opens the puzzle of an unlocked one, or prompts for a locked one. Record and debug
 * events rebuild the ids, while a puzzle event refreshes only the matching row.
 */
#include "game/collection/pages/QMainBackgroundPage.h"

#include <cmath>

#include "engine/gui/RectTransform.h"
#include "engine/gui/RecyclingListView.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/collection/CollectionAccess.h"
#include "game/collection/CollectionHomeSteps.h"
#include "game/collection/puzzle/QMainPuzzleDialog.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/utils/CommonUtilsUnlock.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/pictures/CommonUtilsPictures.h"

using collection::Player;
using collection::Show;

// ---- One entry

void QBackgroundItem::Init() {
    // The page calls Init each time it fills a row, so the flag keeps a reused row from listening
    // twice.
    if (_listening) return;
    _listening = true;
    engine::Ref<QBackgroundItem> self(this);
    GetEventComp().Listen<GameEvents::UpdatePuzzle>([self](GameEvents::UpdatePuzzle* e) {
        // Compares with the id the row holds when the event arrives, so the one listener stays
        // right after the row is reused. Passing no intro config takes down a hint the row may
        // have had.
        if (self && e->puzzleType == PuzzleType::Background && e->puzzleOfId == self->_backgroundId)
            self->SetItemData(self->_index, self->_backgroundId, nullptr);
    });
}

void QBackgroundItem::SetItemData(int index, int id, const BackgroundIntroCfg* introCfg) {
    // Comes before anything else, because the row may still hold the picture of its previous
    // entry.
    ReleaseSprite();
    _isChangingBg = false;
    auto row = QTableManager::Instance().GetBackgroundsByID(id);
    // An id without a table row stops here, with the old picture released and the labels and flags
    // untouched.
    if (!row) return;
    RemoveIntro();
    _backgroundId = id;
    _index = index;
    if (engine::UiText* label = bgNameLabel.Get()) QLocalizeLabel::SetText(*label, row->Name());
    if (engine::UiImage* image = bgImage.Get()) {
        const std::string bundle = "Background/Small/" + row->SmallRes();
        auto picture = CommonUtils::LoadRawSprite(bundle, row->SmallRes(), true, false);
        // The unload key is the bundle path with the picture name added again, kept only when
        // loading worked so that ReleaseSprite has a load to match.
        if (picture) _spritePath = bundle + row->SmallRes();
        image->SetSprite(picture);
    }
    if (engine::UiText* label = indexLabel.Get())
        QLocalizeLabel::SetText(*label, "TID_CODE_COLLECTION_BG", index + 1);
    Show(completeLabel, row->Fragment() > 0);
    QUserData* player = Player();
    const bool current = player && player->backgroundId() == id;
    // Exactly one of these two shows: the button, or its grey form on the background in use.
    Show(viewBtn, !current);
    Show(viewGrey, current);
    // The page passes the same config for every row, and only the row whose id matches gets the
    // hint.
    if (introCfg && introCfg->itemId == id && root)
        QIntroHelper::AddIntroComponent(*root, {introCfg->step}, {783.0f, 640.0f}, {0.0f, 15.0f});

    const QUserCollectionData* collection = player ? &player->collectionData() : nullptr;
    // A row is collected, unlocked or locked. Each way through sets completeRoot, progressRoot,
    // newPuzzleHint and maskBlack, so nothing of a reused row's earlier state remains.
    if (collection && collection->IsBackgroundCollected(id)) {
        Show(completeRoot, true);
        Show(progressRoot, false);
        Show(newPuzzleHint, false);
        Show(maskBlack, false);
        return;
    }
    Show(completeRoot, false);
    const bool unlocked = collection && collection->IsBackgroundUnlock(id);
    Show(progressRoot, unlocked);
    Show(maskBlack, !unlocked);
    Show(newPuzzleHint, unlocked && collection->NeedPutPuzzle(1, id));
    const int right = collection ? collection->GetRightPuzzleCount(1, id) : 0;
    const int percent = ProgressPercent(right, row->Fragment());
    if (engine::UiText* label = progressLabel.Get()) label->SetText(std::to_string(percent) + "%");
    // The full bar gives the width of 100 percent: at 400 wide, 37 percent makes the mask 148.
    if (progressMask && progressFull)
        progressMask->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Horizontal,
            progressFull->Size().x * static_cast<float>(percent) / 100.0f);
}

int QBackgroundItem::ProgressPercent(int rightPieces, int fragment) {
    if (fragment <= 0) return 0;
    // Truncated, not rounded: 3 of 8 pieces gives 37, and 199 of 200 gives 99, so 100 appears only
    // when every piece is right.
    return static_cast<int>(static_cast<float>(rightPieces) * 100.0f / static_cast<float>(fragment));
}

void QBackgroundItem::OnClick() {
    QUserData* player = Player();
    if (!player) return;
    const QUserCollectionData& collection = player->collectionData();
    if (collection.IsBackgroundCollected(_backgroundId)) {
        // The background in use is left alone. The flag is set before the change starts, so
        // repeated taps ask for one change; SetItemData clears it when the row is filled again.
        if (player->backgroundId() != _backgroundId && !_isChangingBg) {
            _isChangingBg = true;
            ChangeBackground(_backgroundId);
        }
        return;
    }
    if (!collection.IsBackgroundUnlock(_backgroundId)) {
        CommonUtils::Prompt("TID_UI_COLLECTION_LOCKED");
        return;
    }
    QUIManager* manager = QUIManager::Existing();
    auto* dialog =
        manager
            ? dynamic_cast<QMainPuzzleDialog*>(manager->PushDialogIfNotExist("otherui", "Main_Puzzle_Dialog"))
            : nullptr;
    if (dialog) dialog->Init(PuzzleType::Background, _backgroundId);
}

void QBackgroundItem::ChangeBackground(int backgroundId) { collectionhome::ChangeBackground(backgroundId); }
void QBackgroundItem::GoToHomePage() { collectionhome::GoToHomePage(); }
void QBackgroundItem::HomeUIAppear() { collectionhome::HomeUIAppear(); }

// The event carries the chest's position as well as the id, so it needs the chest object; the
// sound is sent either way.
void QBackgroundItem::OnChest() {
    if (engine::GameObject* chest = chestRoot.Get())
        GetEventComp().Send(
            GameEvents::ClickBackgroundChest::Create(_backgroundId, chest->GetTransform().Position()));
    GetEventComp().Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
}

void QBackgroundItem::RemoveIntro() {
    if (engine::GameObject* target = root.Get()) QIntroHelper::RemoveIntroComponent(*target);
}

void QBackgroundItem::ReleaseSprite() {
    if (!_spritePath.empty()) CommonUtils::UnloadRawSprite(_spritePath);
    // Cleared so that a second call, such as OnDestroy after a refill, does not unload the same
    // picture twice.
    _spritePath.clear();
}

void QBackgroundItem::OnDestroy() {
    ReleaseSprite();
    QComponentBase::OnDestroy();
}

// ---- The list

std::vector<int> QMainBackgroundPage::ListIds(int bgCount, int& firstNotOwned) {
    // Zero means that every listed background is collected, so a real id must not be 0.
    firstNotOwned = 0;
    std::vector<int> ids;
    QUserData* player = Player();
    for (const auto& row : QTableManager::Instance().GetBackgrounds().entries()) {
        // Lets in one background beyond the count: with bgCount 3 and enough rows, four ids are
        // taken and the closing id makes five entries.
        if (static_cast<int>(ids.size()) >= bgCount + 1) break;
        ids.push_back(row->Id());
        // Without a player nothing counts as collected, so the first row's id is taken.
        if (firstNotOwned == 0 && !(player && player->collectionData().IsBackgroundCollected(row->Id())))
            firstNotOwned = row->Id();
    }
    ids.push_back(kClosingId);
    return ids;
}

void QMainBackgroundPage::Start() {
    QComponentBase::Start();
    Init();
    engine::Ref<QMainBackgroundPage> self(this);
    // Rebuilding reads everything anew from the record, so one handler serves all four events.
    auto rebuild = [self](auto*) {
        if (self) self->Init();
    };
    GetEventComp().Listen<GameEvents::DebugUpdatePuzzle>(rebuild);
    GetEventComp().Listen<GameEvents::ObtainBackground>(rebuild);
    GetEventComp().Listen<GameEvents::ChangeBackground>(rebuild);
    GetEventComp().Listen<GameEvents::UserDataLoaded>(rebuild);
    auto scrolling = [self](bool on) {
        // The scrolling lambda can outlive the page inside the listeners, so it tests the page and
        // its list on every call.
        if (!self || !self->listView) return;
        if (auto* scroll = self->listView->Owner().GetComponent<engine::ScrollRect>()) scroll->SetEnabled(on);
    };
    GetEventComp().Listen<GameEvents::StartIntro>([self, scrolling](GameEvents::StartIntro* e) {
        if (!self || e->introName != IntroName::Intro_Collection) return;
        // The player cannot scroll while the collection intro runs, which keeps the second entry
        // in view; EndIntro gives scrolling back.
        scrolling(false);
        self->ScrollTo(1);
    });
    GetEventComp().Listen<GameEvents::EndIntro>([scrolling](GameEvents::EndIntro* e) {
        if (e->introName == IntroName::Intro_Collection) scrolling(true);
    });
}

void QMainBackgroundPage::Init() {
    // Taken before the list is replaced, to tell below whether the number of entries changed.
    const std::size_t before = _backgroundList.size();
    int bgCount = 0, avatarCount = 0;
    CommonUtils::CalculateUnlockCollectionCount(bgCount, avatarCount, false);
    int firstNotOwned = 0;
    _backgroundList = ListIds(bgCount, firstNotOwned);
    engine::RecyclingListView* list = listView.Get();
    // Returns before _inited is set, so a later call with a list in place still does the
    // first-time setup.
    if (!list) return;
    const int count = static_cast<int>(_backgroundList.size());
    if (_inited) {
        // With the same number of entries the rows only need refilling; otherwise the list has to
        // learn the new count.
        if (before == _backgroundList.size())
            list->Refresh();
        else
            list->SetCount(count);
        return;
    }
    _inited = true;
    engine::Ref<QMainBackgroundPage> self(this);
    engine::Ref<engine::RecyclingListView> ref(list);
    list->SetCount(count);
    // Given once: both functions read _backgroundList through the Ref at each call, so they follow
    // later rebuilds. The first picks the row kind, 1 for the closing entry and 0 for the rest.
    list->SetItemProvider(
        [self](int index) {
            return self && index == static_cast<int>(self->_backgroundList.size()) - 1 ? 1 : 0;
        },
        [self, ref](int index, engine::GameObject& row) {
            if (self && ref) self->OnGetItemByIndex(*ref, index, row);
        });
    // Turns an id into a position, which relies on ids running 1, 2, 3 in table order: first
    // unowned id 4 scrolls to index 3. With everything owned it goes to the closing entry. Later
    // rebuilds do not reach this line.
    ScrollTo(firstNotOwned > 0 ? firstNotOwned - 1 : count - 1);
}

void QMainBackgroundPage::OnGetItemByIndex(engine::RecyclingListView&, int index, engine::GameObject& row) {
    if (index < 0 || index >= static_cast<int>(_backgroundList.size())) return;
    auto* item = row.GetComponent<QBackgroundItem>();
    // A row without a QBackgroundItem needs no filling.
    if (!item) return;
    // Comes before SetItemData so the row is listening by the time it shows a background.
    item->Init();
    const BackgroundIntroCfg intro{introStep, introItemId};
    item->SetItemData(index, _backgroundList[static_cast<std::size_t>(index)], &intro);
}

void QMainBackgroundPage::ScrollTo(int index) {
    if (engine::RecyclingListView* list = listView.Get()) list->MoveToItem(index);
}

POMVALE_COMPONENT(QBackgroundItem, "QBackgroundItem", QComponentBase)
POMVALE_COMPONENT(QMainBackgroundPage, "QMainBackgroundPage", QComponentBase)
