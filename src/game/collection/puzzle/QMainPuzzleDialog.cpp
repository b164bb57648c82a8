/*
 * Runs the jigsaw of one background or avatar, whose pieces travel between a scrolling tray and a
 * board. Init comes first, since it sets the kind, the id and the slot layout that board and tray
 * rest on. PutPuzzle and MovePuzzle write each placing to the player's collection record, then
 * recolour the pieces and test for completion from that record. A finished jigsaw plays a timed
 * sequence that ends in DoComplete, after which the view button appears: directly for an avatar,
 * and for a background once the chest dialog has closed.
 */
#include "game/collection/puzzle/QMainPuzzleDialog.h"

// Sections: set-up and pictures; the board; completion; the view button and the way out; the
// tray; the preview.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/LayoutPass.h"
#include "engine/gui/LinearLayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/collection/CollectionAccess.h"
#include "game/collection/CollectionHomeSteps.h"
#include "game/collection/puzzle/PuzzleUi.h"
#include "game/collection/puzzle/QPuzzleBoardItem.h"
#include "game/collection/puzzle/QPuzzleGridItem.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/rewards/QCommonChestRewardDialog.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/pictures/CommonUtilsPictures.h"

namespace {

using collection::Player;
using collection::Show;
QUserCollectionData* Collection() { return collection::Record(); }

constexpr const char* kOtherUi = "otherui";
constexpr const char* kChestRewardDialog = "Main_Chest_Reward_Dialog";
constexpr const char* kPreviewConfirmDialog = "Main_Puzzle_Preview_Confirm_Dialog";
constexpr const char* kCollectionStepDone = "level_collection_3";
// A piece lies tinted while another shares its slot.
const engine::Color kStackedColor{1.0f, 0.4f, 0.4f, 1.0f};
// The flash's tint: the bytes (71, 70, 70, 178).
const engine::Color kFlashTint{0.2784314f, 0.27450982f, 0.27450982f, 0.69803923f};
// Units of distance a piece's flash waits per second from the last piece laid.
constexpr float kFlashSpread = 828.0f;

template <typename C>
void ShowOwner(const engine::Ref<C>& component, bool shown) {
    if (C* target = component.Get()) target->Owner().SetActive(shown);
}

// Read afresh at each call, since the tutorial can move on while the dialog is open.
bool InCollectionTutorial() {
    const QIntroBase* step = QIntroHelper::currentStep.Get();
    return step && step->introName == IntroName::Intro_Collection;
}

// A picture that covers a frame of the board's size, centred: the jigsaw's pieces are cut from
// the picture the same way.
void CoverBoard(engine::UiImage& image, const std::shared_ptr<const engine::Sprite>& sprite,
                glm::vec2 board) {
    // A null sprite is still set, which clears the image; only the resizing is skipped.
    image.SetSprite(sprite);
    if (!sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0) return;
    const glm::vec2 size{sprite->rect.z, sprite->rect.w};
    // The larger ratio covers the board and lets the other side overhang. A 300 by 200 picture on
    // a 600 by 800 board has ratios 2 and 4, so it becomes 1200 by 800.
    const float scale = std::max(board.x / size.x, board.y / size.y);
    engine::RectTransform::Of(image.Owner()).SetSizeDelta(size * scale);
}

}  // namespace

void QMainPuzzleDialog::Awake() {
    QGameDialogBase::Awake();
    openSound = ButtonSound::Open;
    closeSound = ButtonSound::Close;
    flashMaterial = engine::Material::Create("puzzle_flash", engine::BlendMode::Additive);
    flashMaterial->SetColor("_TintColor", kFlashTint);
}

void QMainPuzzleDialog::Start() {
    QGameDialogBase::Start();
    Show(introRoot, false);
    engine::Ref<QMainPuzzleDialog> self(this);
    // The tutorial is looked up half a second after opening, with the intro hidden until then.
    // Tying the call to the owner and testing the Ref keeps it from touching a closed dialog.
    engine::Tweens::DelayedCall(0.5f, [self] {
        if (self) Show(self->introRoot, InCollectionTutorial());
    })->SetTarget(Owner());
    GetEventComp().Listen<GameEvents::FinishOneStepIntro>([self](GameEvents::FinishOneStepIntro* e) {
        if (self && e->introName == IntroName::Intro_Collection && e->step == kCollectionStepDone)
            Show(self->introRoot, false);
    });
    // Lets the preview be switched on from outside this dialog, whatever its state was.
    GetEventComp().Listen<GameEvents::PreViewPuzzle>([self](GameEvents::PreViewPuzzle*) {
        if (self) self->DoPreview(1);
    });
    if (QUIManager* manager = QUIManager::Existing()) {
        const glm::vec2 screen =
            manager->RootRect() ? manager->RootRect()->Size() : engine::RectTransform::kCanvasSize;
        // Only tall screens ask for the banner: 1080 by 1920 gives 0.5625 and does, 1536 by 2048
        // gives 0.75 and does not. The height test guards the division.
        if (screen.y > 0 && screen.x / screen.y <= 0.6f)
            GetEventComp().Send(GameEvents::ShowBannerAd::Create(nullptr));
    }
}

void QMainPuzzleDialog::OnDestroy() {
    // The path is set only when a picture was really loaded, so an empty one means there is
    // nothing to unload.
    if (!_bgSpritePath.empty()) CommonUtils::UnloadRawSprite(_bgSpritePath);
    _bgSpritePath.clear();
    QGameDialogBase::OnDestroy();
}

// ---- Set-up and pictures

void QMainPuzzleDialog::Init(PuzzleType puzzleType, int puzzleOfId) {
    // Kind and id are stored before anything else because IsOwn, BuildBoard and InitPuzzleGrid
    // read them instead of taking arguments.
    _puzzleType = puzzleType;
    _puzzleOfId = puzzleOfId;
    // PutBackPuzzle later uses this width as the step between tray pieces.
    if (QPuzzleGridItem* item = puzzleOnGridTemplate.Get())
        _gridPuzzleItemWidth = engine::RectTransform::Of(item->Owner()).Size().x;
    _puzzleSize = PuzzleSize::Puzzle24;
    _isPreview = 1;
    // A piece count other than 24, 35 or 54 leaves the layout reset like this, and PutPuzzle
    // accepts nothing while its count is 0.
    _layout = {};

    const QTableManager& tables = QTableManager::Instance();
    int fragment = -1;
    if (puzzleType == PuzzleType::Background) {
        if (auto row = tables.GetBackgroundsByID(puzzleOfId)) fragment = row->Fragment();
    } else if (auto row = tables.GetPlayerAvatarByID(puzzleOfId)) {
        fragment = row->Fragment();
    }
    if (fragment == 54) {
        _puzzleSize = PuzzleSize::Puzzle54;
        _layout = puzzlelayout::ForPieces(54);
    } else if (fragment == 35) {
        _puzzleSize = PuzzleSize::Puzzle35;
        // Holds only while the tray starts empty: InitPuzzleGrid overwrites it with the scale of
        // the pieces it makes.
        gridPuzzleItemScale = glm::vec3(0.95f);
        _layout = puzzlelayout::ForPieces(35);
    } else if (fragment == 24) {
        _layout = puzzlelayout::ForPieces(24);
    }

    if (puzzleType == PuzzleType::Background) {
        std::optional<std::string> key;
        auto picture = QGameTools::GetBackgroundSprite(puzzleOfId, key);
        // Only when a key comes back is there something for OnDestroy to unload.
        if (key) _bgSpritePath = *key;
        ShowFinishedPicture(picture);
        // Ids above 2 open with the preview switched on in full. Ids 1 and 2 only get the hint's
        // picture, and its visibility and the check mark stay as they were.
        if (puzzleOfId > 2) {
            DoPreview(1);
        } else if (engine::UiImage* hint = puzzleBgHint.Get()) {
            CoverBoard(*hint, picture, BoardSize());
        }
    } else if (auto row = tables.GetPlayerAvatarByID(puzzleOfId)) {
        const std::string bundle = "Avatar/Big/" + row->BigPic();
        auto picture = CommonUtils::LoadRawSprite(bundle, row->BigPic(), true, false);
        // The key is bundle and name run together, the same form GetPuzzleSprite hands back.
        if (picture) _bgSpritePath = bundle + row->BigPic();
        ShowFinishedPicture(picture);
        DoPreview(1);
    }

    Show(previewBtn, true);
    // An owned picture is only looked at, so neither board nor tray is built. Otherwise the
    // finished picture stays hidden until the completion sequence reveals it.
    if (IsOwn()) {
        ShowOwner(finishedImage, true);
        ShowOwner(puzzleOnBoardTemplate, false);
        ShowOwner(puzzleOnGridTemplate, false);
        Show(puzzleGridRoot, false);
    } else {
        ShowOwner(finishedImage, false);
        BuildBoard();
        InitPuzzleGrid();
    }
    Show(viewBtn, false);
}

void QMainPuzzleDialog::ShowFinishedPicture(std::shared_ptr<const engine::Sprite> picture) {
    // Kept because DoPreview covers the hint with the same sprite each time the preview is
    // switched on.
    _finishedSprite = picture;
    if (engine::UiImage* image = finishedImage.Get()) CoverBoard(*image, picture, BoardSize());
}

bool QMainPuzzleDialog::IsOwn() const {
    const QUserCollectionData* collection = Collection();
    // Without a record the picture counts as not owned, so Init sets up the jigsaw.
    if (!collection) return false;
    return _puzzleType == PuzzleType::Background ? collection->IsBackgroundCollected(_puzzleOfId)
                                                 : collection->IsAvatarCollected(_puzzleOfId);
}

// Background 3, piece 0 of a 24-piece puzzle loads "A1" from "Puzzle/Bg3" and reports the path
// "Puzzle/Bg3A1". On failure the path comes back empty, so a caller can tell that nothing was
// loaded.
std::shared_ptr<const engine::Sprite> QMainPuzzleDialog::GetPuzzleSprite(PuzzleType puzzleType,
                                                                         int puzzleOfId, int puzzleIndex,
                                                                         PuzzleSize puzzleSize,
                                                                         std::string& spritePath) {
    const std::string asset = puzzleboard::PieceSpriteName(puzzleIndex, puzzleSize);
    const std::string bundle =
        (puzzleType == PuzzleType::Background ? "Puzzle/Bg" : "Puzzle/Avatar") + std::to_string(puzzleOfId);
    auto sprite = CommonUtils::LoadRawSprite(bundle, asset, false, true);
    spritePath = sprite ? bundle + asset : std::string();
    return sprite;
}

glm::vec2 QMainPuzzleDialog::BoardSize() const {
    if (const engine::RectTransform* board = puzzleBoard.Get()) return board->Size();
    return {puzzlelayout::kBoardWidth, puzzlelayout::kBoardHeight};
}

// Inverse of BoardToWorld for points in the board's plane. Without a board both pass the
// coordinates through unchanged.
glm::vec2 QMainPuzzleDialog::WorldToBoard(glm::vec3 world) const {
    if (!puzzleBoard) return glm::vec2(world);
    return glm::vec2(puzzleBoard->GetTransform().InverseTransformPoint(world));
}

glm::vec3 QMainPuzzleDialog::BoardToWorld(glm::vec2 board) const {
    if (!puzzleBoard) return glm::vec3(board, 0.0f);
    return puzzleBoard->GetTransform().TransformPoint(glm::vec3(board, 0.0f));
}

engine::GameObject& QMainPuzzleDialog::DragLayer() {
    // The board's frame, which may be shown larger than the board's units: a floating piece keeps
    // the size it has on the board.
    engine::GameObject* board = puzzleBoard ? &puzzleBoard->Owner() : nullptr;
    engine::GameObject* frame = board ? board->Parent() : nullptr;
    // Two levels above the board; if either level is missing, the dialog's own object serves
    // instead.
    return frame && frame->Parent() ? *frame->Parent() : Owner();
}

// ---- The board

void QMainPuzzleDialog::BuildBoard() {
    QPuzzleBoardItem* piece = puzzleOnBoardTemplate.Get();
    if (!piece || !puzzleBoard) return;
    piece->Owner().SetActive(true);
    const QUserCollectionData* collection = Collection();
    const auto* onBoard =
        collection ? collection->GetPuzzleOnBoard(static_cast<int>(_puzzleType), _puzzleOfId) : nullptr;
    // Without a saved board the children are left as they are; otherwise the board is rebuilt from
    // the record.
    if (onBoard) {
        engine::GameObject& board = puzzleBoard->Owner();
        // Loops over a copy of the child list, because destroying children may change the original
        // on the way.
        for (engine::GameObject* child : std::vector<engine::GameObject*>(board.Children()))
            if (child != &piece->Owner()) child->GetWorld().Destroy(*child);
        for (const auto& [index, pos] : *onBoard) MakeBoardPiece(index, pos);
    }
    piece->Owner().SetActive(false);
}

// puzzleIndex says which piece it is and posIndex where it lies. Both must be within the layout,
// otherwise nothing is made and the result is null.
QPuzzleBoardItem* QMainPuzzleDialog::MakeBoardPiece(int puzzleIndex, int posIndex) {
    QPuzzleBoardItem* source = puzzleOnBoardTemplate.Get();
    if (!source || !puzzleBoard || posIndex < 0 || posIndex >= _layout.count || puzzleIndex < 0 ||
        puzzleIndex >= _layout.count)
        return nullptr;
    // BuildBoard calls this with the template already on, PutPuzzle with it off, so the earlier
    // state is put back rather than a fixed one.
    const bool wasShown = source->Owner().ActiveSelf();
    source->Owner().SetActive(true);
    engine::GameObject& made = engine::Instantiate(source->Owner(), &puzzleBoard->Owner());
    source->Owner().SetActive(wasShown);
    auto* piece = made.GetComponent<QPuzzleBoardItem>();
    const puzzlelayout::Slot& own = _layout.slots[puzzleIndex];
    // The size comes from the piece's own slot and the place from the slot it lies on, so a
    // misplaced piece keeps its cut size and is centred there.
    const glm::vec2 size{own.w, own.h};
    piece->Init(*this, _puzzleType, _puzzleOfId, puzzleIndex, size, _puzzleSize, posIndex,
                puzzleboard::PlaceOnSlot(_layout.slots[posIndex], size));
    return piece;
}

// Lays a piece from the tray on the slot nearest to the drop point. False means nothing was laid
// or recorded. Being right is not required: any slot takes any piece, even one already occupied.
bool QMainPuzzleDialog::PutPuzzle(glm::vec2 centerPos, int puzzleIndex, PuzzleSize puzzleSize) {
    if (_layout.count == 0 || !puzzleboard::InsideBoard(centerPos, BoardSize())) return false;
    const int slot = puzzleboard::NearestSlot(_layout, centerPos);
    if (slot < 0) return false;
    // The fitter can still be off from a piece's return to the tray.
    if (TrayCount() > 2 && puzzleCSF) puzzleCSF->SetEnabled(true);
    _puzzleSize = puzzleSize;
    QPuzzleBoardItem* piece = MakeBoardPiece(puzzleIndex, slot);
    if (!piece) return false;
    // The record is written before the next two calls, because both the colours and the completion
    // test read it.
    if (QUserCollectionData* collection = Collection())
        collection->PutOnPuzzle(static_cast<int>(_puzzleType), _puzzleOfId, puzzleIndex, slot);
    FixPuzzleColor();
    CheckComplete(piece);
    GetEventComp().Send(GameEvents::UpdatePuzzle::Create(_puzzleType, _puzzleOfId));
    GetEventComp().Send(GameEvents::PutPuzzle::Create());
    GetEventComp().Send(GameEvents::PlayAudio::Create("ui_put_puzzle"));
    return true;
}

// Moves a piece already on the board. True means it stays there on a slot; false means it went
// back to the tray, with a new tray piece made for it.
bool QMainPuzzleDialog::MovePuzzle(QPuzzleBoardItem& item, glm::vec2 puzzleCenterPos, glm::vec2 imageSize,
                                   int puzzleIndex) {
    bool moved = false;
    // Only the lower edge sends a piece back. On a board 800 high, y -750 stays and y -850
    // returns, while a drop beyond the other three edges snaps to the nearest slot.
    const int slot = _layout.count > 0 && BoardSize().y > -puzzleCenterPos.y
                         ? puzzleboard::NearestSlot(_layout, puzzleCenterPos)
                         : -1;
    QUserCollectionData* collection = Collection();
    if (slot >= 0) {
        // Last among its siblings, the piece lies over any other that shares the slot.
        item.Owner().SetAsLastSibling();
        item.SetPos(slot, puzzleboard::PlaceOnSlot(_layout.slots[slot], imageSize));
        if (collection)
            collection->PutOnPuzzle(static_cast<int>(_puzzleType), _puzzleOfId, puzzleIndex, slot);
        FixPuzzleColor();
        CheckComplete(&item);
        moved = true;
    } else {
        // Taken off the record before recolouring, so a piece left alone on the slot loses its
        // tint.
        if (collection) collection->TakeOffPuzzle(static_cast<int>(_puzzleType), _puzzleOfId, puzzleIndex);
        FixPuzzleColor();
        PutBackPuzzle(puzzleIndex, puzzleCenterPos);
    }
    GetEventComp().Send(GameEvents::UpdatePuzzle::Create(_puzzleType, _puzzleOfId));
    GetEventComp().Send(GameEvents::PlayAudio::Create("ui_put_puzzle"));
    return moved;
}

bool QMainPuzzleDialog::IsStacked(int posIndex) const {
    const QUserCollectionData* collection = Collection();
    return collection &&
           collection->HasMulPuzzleOnThisPos(static_cast<int>(_puzzleType), _puzzleOfId, posIndex);
}

void QMainPuzzleDialog::FixPuzzleColor() {
    if (!puzzleBoard) return;
    // All pieces are recoloured, because one move can both free a stacked slot and crowd another.
    for (QPuzzleBoardItem* piece : puzzleBoard->Owner().GetComponentsInChildren<QPuzzleBoardItem>())
        piece->SetColor(IsStacked(piece->GetPosIndex()) ? kStackedColor : engine::Color{1, 1, 1, 1});
}

// ---- Completion

bool QMainPuzzleDialog::IsComplete() const {
    const QTableManager& tables = QTableManager::Instance();
    int fragment = -1;
    if (_puzzleType == PuzzleType::Background) {
        if (auto row = tables.GetBackgroundsByID(_puzzleOfId)) fragment = row->Fragment();
    } else if (auto row = tables.GetPlayerAvatarByID(_puzzleOfId)) {
        fragment = row->Fragment();
    }
    const QUserCollectionData* collection = Collection();
    // The fragment count stays -1 without a table row, so such a puzzle is never complete. A
    // 35-piece one needs 35 pieces on their right slots.
    return fragment >= 0 && collection &&
           collection->GetRightPuzzleCount(static_cast<int>(_puzzleType), _puzzleOfId) == fragment;
}

void QMainPuzzleDialog::CheckComplete(QPuzzleBoardItem* lastPuzzle) {
    if (!IsComplete()) return;
    // Keeps OnClose from working until the sequence below has run to its end.
    _isCompleting = true;
    if (engine::UiImage* hint = puzzleBgHint.Get()) hint->SetEnabled(true);
    float interval = 0;
    if (lastPuzzle && puzzleBoard) {
        float longest = 0;
        const glm::vec2 from = lastPuzzle->GetPuzzleCenterLocalPos();
        for (QPuzzleBoardItem* piece : puzzleBoard->Owner().GetComponentsInChildren<QPuzzleBoardItem>()) {
            const glm::vec2 d = piece->GetPuzzleCenterLocalPos() - from;
            // The flash spreads outwards from the last piece: one lying 414 units away waits half
            // a second.
            const float delay = std::sqrt(d.x * d.x + d.y * d.y) / kFlashSpread;
            longest = std::max(longest, delay);
            piece->DoFlash(delay);
        }
        // Half the longest wait, used twice below, so the finishing effect starts when the
        // farthest piece begins to flash.
        interval = longest / 2;
    }
    engine::Ref<QMainPuzzleDialog> self(this);
    // With the farthest piece 828 units away the interval is 0.5: the sound plays at 0.5 s, the
    // effect at 1.0 s, the finished picture shows at 1.1 s and DoComplete runs at 2.3 s. Without a
    // last piece the interval is 0.
    auto sequence = engine::Tweens::Sequence();
    sequence->AppendInterval(interval);
    sequence->AppendCallback([self] {
        if (self) self->GetEventComp().Send(GameEvents::PlayAudio::Create("ui_puzzle_complete"));
    });
    sequence->AppendInterval(interval);
    sequence->AppendCallback([self] {
        if (!self) return;
        Show(self->finishedFx, true);
        if (engine::ClipAnimation* clips = self->puzzleFinishAnimation.Get()) clips->Play("puzzle_finish2");
    });
    sequence->AppendInterval(0.1f);
    sequence->AppendCallback([self] {
        if (self) ShowOwner(self->finishedImage, true);
    });
    sequence->AppendInterval(1.2f);
    sequence->AppendCallback([self] {
        if (!self) return;
        // The flag falls only after DoComplete, so the dialog cannot be closed before the record
        // has the finished puzzle.
        self->DoComplete();
        self->_isCompleting = false;
    });
    sequence->SetTarget(Owner());
}

void QMainPuzzleDialog::DoComplete() {
    if (QUserCollectionData* collection = Collection())
        collection->CompleteCurrentPuzzle(static_cast<int>(_puzzleType), _puzzleOfId);
    Show(previewBtn, false);
    // An avatar brings no chest, so its view button comes in straight away.
    if (_puzzleType == PuzzleType::Avatar) {
        Show(puzzleGridRoot, false);
        ScaleInViewButton(0.5f);
        return;
    }
    if (QTableManager::Instance().GetBackgroundsByID(_puzzleOfId)) GrantBackgroundReward();
}

void QMainPuzzleDialog::GrantBackgroundReward() {
    auto row = QTableManager::Instance().GetBackgroundsByID(_puzzleOfId);
    QUIManager* manager = QUIManager::Existing();
    if (!row || !manager) return;
    QGameDialogBase* pushed = nullptr;
    // A failed push is logged, and the pointer stays null, which leads to the same way out as a
    // dialog of the wrong type.
    try {
        pushed = manager->PushDialogIfNotExist(kOtherUi, kChestRewardDialog);
    } catch (const std::exception& error) {
        QError(std::string("no chest reward dialog: ") + error.what());
    }
    auto* chest = dynamic_cast<QCommonChestRewardDialog*>(pushed);
    if (!chest) {
        // Nothing to wait for: the picture is owned and the way out stays open.
        ScaleInViewButton(0.3f);
        return;
    }
    const int dropId = QGameTools::IsLessGem() ? row->RewardTest() : row->Reward();
    const auto rewards = QDropHelper::GetDropItems(dropId, false);
    // When no drop is found the chest still opens, with an empty set, and no items are sent.
    chest->Init(rewards ? *rewards : QDropHelper::DropDict{});
    if (rewards)
        for (const auto& [id, item] : *rewards)
            GetEventComp().Send(GameEvents::UserAddItem::Create(std::make_shared<const DropItem>(item),
                                                                ResourceSlot::Puzzle, true));
    Show(puzzleGridRoot, false);
    engine::Ref<QMainPuzzleDialog> self(this);
    // The button waits for the chest to close, and the Ref covers the case that this dialog has
    // gone by then.
    chest->ClosedEvent.Add([self] {
        if (self) self->ScaleInViewButton(0.3f);
    });
}

void QMainPuzzleDialog::ScaleInViewButton(float seconds) {
    engine::GameObject* button = viewBtn.Get();
    if (!button) return;
    button->SetActive(true);
    // Starts from nothing and grows to full size; the OutBack ease overshoots a little before it
    // settles.
    button->GetTransform().SetLocalScale(0.0f);
    engine::Tweens::Scale(button->GetTransform(), 1.0f, seconds)->SetEase(engine::Ease::OutBack);
}

// ---- The view button and the way out

void QMainPuzzleDialog::OnViewBtn() {
    if (_puzzleType == PuzzleType::Avatar) {
        if (QUserData* player = Player()) player->SetAvatarId(_puzzleOfId);
        GoToSettingPage();
        OnClose();
        return;
    }
    // A second press is ignored, since the flag is not lowered again once the background change
    // has begun.
    if (_isChangingBg) return;
    _isChangingBg = true;
    // OnClose refuses while this flag is up, so it is lowered first.
    _isCompleting = false;
    // Copied to a local so that the id does not depend on the dialog's state after OnClose.
    const int id = _puzzleOfId;
    OnClose();
    ChangeBackground(id);
}

// This and the next three only pass the call on to collectionhome.
void QMainPuzzleDialog::ChangeBackground(int backgroundId) { collectionhome::ChangeBackground(backgroundId); }

void QMainPuzzleDialog::GoToSettingPage() { collectionhome::GoToSettingPage(); }

void QMainPuzzleDialog::GoToHomePage() { collectionhome::GoToHomePage(); }

void QMainPuzzleDialog::HomeUIAppear() { collectionhome::HomeUIAppear(); }

void QMainPuzzleDialog::OnClose() {
    // Closing is refused during the completion sequence, which has yet to record the result, and
    // during the collection tutorial.
    if (_isCompleting || InCollectionTutorial()) return;
    QGameDialogBase::OnClose();
    GetEventComp().Send(GameEvents::HideBannerAd::Create());
    // Data created at version 15 or earlier gets no ad here; 16 is the first that does.
    if (QUserData* player = Player(); player && player->dataCreateVersion() > 15)
        GetEventComp().Send(GameEvents::ShowInterstitialAd::Create("Puzzle", nullptr));
}

// ---- The tray

int QMainPuzzleDialog::TrayCount() const {
    if (!puzzleGrid) return 0;
    int count = 0;
    for (engine::GameObject* child : puzzleGrid->Owner().Children())
        if (!puzzleOnGridTemplate || child != &puzzleOnGridTemplate->Owner()) ++count;
    return count;
}

void QMainPuzzleDialog::InitPuzzleGrid() {
    QPuzzleGridItem* source = puzzleOnGridTemplate.Get();
    if (!source || !puzzleGrid) return;
    source->Owner().SetActive(true);
    const QUserCollectionData* collection = Collection();
    // The free pieces are those the record lists for the tray. A null list leaves the existing
    // children alone and the count at 0.
    const auto free =
        collection ? collection->GetFreePuzzle(static_cast<int>(_puzzleType), _puzzleOfId) : nullptr;
    int count = 0;
    if (free) {
        const std::vector<int> pieces = *free;  // the record may hand out its own list
        engine::GameObject& grid = puzzleGrid->Owner();
        for (engine::GameObject* child : std::vector<engine::GameObject*>(grid.Children()))
            if (child != &source->Owner()) child->GetWorld().Destroy(*child);
        for (int index : pieces) {
            engine::GameObject& made = engine::Instantiate(source->Owner(), &grid);
            auto* item = made.GetComponent<QPuzzleGridItem>();
            item->Init(*this, _puzzleOfId, index, _puzzleSize);
            // Remembered as the scale to which PutBackPuzzle brings a returning piece.
            gridPuzzleItemScale = made.GetTransform().LocalScale();
        }
        count = static_cast<int>(pieces.size());
    }
    InitPuzzleGridPivot(count);
    source->Owner().SetActive(false);
    // The template is no piece of the tray: it waits outside it.
    source->Owner().SetParent(&Owner(), false);
}

// Up to three pieces are centred: in a view 900 wide the tray sits at x 450. Exactly four pin the
// tray to the left edge. Five or more change nothing, so whatever anchoring was set before stays
// in force.
void QMainPuzzleDialog::InitPuzzleGridPivot(int count) {
    engine::RectTransform* grid = puzzleGrid.Get();
    if (!grid) return;
    const float y = grid->AnchoredPosition().y;
    const float width = puzzleScroll ? puzzleScroll->Viewport().Size().x : grid->Size().x;
    // Switched off during the change and on again after it, so the tray comes back with pivot and
    // position both set.
    grid->Owner().SetActive(false);
    if (count == 4) {
        grid->SetPivot({0.0f, 0.5f});
        grid->SetAnchoredPosition({0.0f, 0.0f});
    } else if (count <= 3) {
        grid->SetPivot({0.5f, 0.5f});
        grid->SetAnchoredPosition({width / 2, y});
    }
    grid->Owner().SetActive(true);
}

// Sends a piece from the board to the tray. It first plans the places, then stops the layout,
// scrolling and fitting, and finally flies a new tray piece to its place while the others make
// room. The piece joins the tray only on landing.
void QMainPuzzleDialog::PutBackPuzzle(int puzzleIndex, glm::vec2 puzzleCenterPos) {
    engine::RectTransform* grid = puzzleGrid.Get();
    QPuzzleGridItem* source = puzzleOnGridTemplate.Get();
    if (!grid || !source) return;
    // Held as a world point, because the tray's pivot and width may change below.
    const glm::vec3 dropWorld = BoardToWorld(puzzleCenterPos);
    const float W = _gridPuzzleItemWidth;
    const float padLeft = puzzleGridLayout ? puzzleGridLayout->PaddingLeft() : 0.0f;
    const float padRight = puzzleGridLayout ? puzzleGridLayout->PaddingRight() : 0.0f;

    std::vector<engine::RectTransform*> pieces;
    for (engine::GameObject* child : grid->Owner().Children())
        if (child->GetComponent<QPuzzleGridItem>()) pieces.push_back(&engine::RectTransform::Of(*child));
    // PlanTrayReturn expects its values in tray order, so the pieces are sorted by x rather than
    // taken in child order.
    std::stable_sort(pieces.begin(), pieces.end(), [](engine::RectTransform* a, engine::RectTransform* b) {
        return puzzleboard::CompareTrayX(a->GetTransform().LocalPosition().x,
                                         b->GetTransform().LocalPosition().x) < 0;
    });
    const int n = static_cast<int>(pieces.size());
    // The returning piece makes four, so the tray is pinned to the left first; the positions read
    // below depend on that pivot.
    if (n == 3) InitPuzzleGridPivot(4);
    // Tray x counted from the tray's left edge, as the layout places pieces.
    auto edge = [grid] { return -grid->Size().x * grid->Pivot().x; };
    std::vector<float> xs;
    for (engine::RectTransform* piece : pieces)
        xs.push_back(piece->GetTransform().LocalPosition().x - edge());
    const float dropX = grid->GetTransform().InverseTransformPoint(dropWorld).x - edge();
    const puzzleboard::TrayReturn plan = puzzleboard::PlanTrayReturn(xs, dropX, W, padLeft, padRight);

    std::vector<std::pair<engine::RectTransform*, glm::vec2>> slides;
    glm::vec3 target{0.0f};
    engine::RectTransform* replace = plan.replace >= 0 ? pieces[static_cast<size_t>(plan.replace)] : nullptr;
    if (n > 2) {
        std::vector<glm::vec3> world;
        // All positions are read before the first piece is placed, so that no placing can affect a
        // later reading.
        for (engine::RectTransform* piece : pieces) world.push_back(piece->GetTransform().Position());
        // With more than two pieces the plan always names one to replace, so the pointer is not
        // null here.
        target = replace->GetTransform().Position();
        for (int i : plan.slide) {
            engine::RectTransform* piece = pieces[static_cast<size_t>(i)];
            // Fixes the rectangle at the piece's present place, from which the slide of one width
            // is then reckoned.
            puzzleui::PlaceAtWorld(piece->Owner(), world[static_cast<size_t>(i)]);
            slides.emplace_back(piece, piece->AnchoredPosition() + glm::vec2(W, 0.0f));
        }
    } else {
        // The width is set before edge() is called again, since the new edge follows from it: 320
        // wide with pivot 0.5 gives -160, and a planned x of 60 becomes local x -100.
        grid->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, plan.trayWidth);
        for (int i = 0; i < n; ++i) {
            engine::RectTransform* piece = pieces[static_cast<size_t>(i)];
            const glm::vec3 local = piece->GetTransform().LocalPosition();
            const float x = plan.placed[static_cast<size_t>(i)] + edge();
            slides.emplace_back(piece, piece->AnchoredPosition() + glm::vec2(x - local.x, 0.0f));
        }
        const float targetX = plan.targetX + edge();
        target = grid->GetTransform().TransformPoint(glm::vec3(targetX, 0.0f, 0.0f));
    }

    // Left on, these would fight the tweens over the pieces' places; the callbacks below switch
    // them on again.
    if (puzzleGridLayout) puzzleGridLayout->SetEnabled(false);
    if (puzzleScroll) puzzleScroll->SetEnabled(false);
    if (puzzleCSF) puzzleCSF->SetEnabled(false);

    const bool wasShown = source->Owner().ActiveSelf();
    source->Owner().SetActive(true);
    // Made under the dialog, not the tray, so that neither the layout nor TrayCount takes it in
    // before it lands.
    engine::GameObject& made = engine::Instantiate(source->Owner(), &Owner());
    source->Owner().SetActive(wasShown);
    auto* item = made.GetComponent<QPuzzleGridItem>();
    item->Init(*this, _puzzleOfId, puzzleIndex, _puzzleSize);
    item->SetEnabled(false);
    made.GetTransform().SetLocalScale(1.0f);
    puzzleui::PlaceAtWorld(made, dropWorld);

    // The newcomer takes the replaced piece's place among the children; -1 puts it at the end.
    const int sibling = replace ? replace->Owner().SiblingIndex() : -1;
    const bool fewPieces = n <= 2;
    engine::Ref<QMainPuzzleDialog> self(this);
    engine::Ref<QPuzzleGridItem> returning(item);
    puzzleui::MoveToWorld(made, target, 0.3f)->OnComplete([self, returning, sibling, fewPieces] {
        if (!self || !returning || !self->puzzleGrid) return;
        engine::GameObject& piece = returning->Owner();
        piece.SetParent(&self->puzzleGrid->Owner(), true);
        if (sibling >= 0)
            piece.SetSiblingIndex(sibling);
        else
            piece.SetAsLastSibling();
        // Only now that the piece is a child at its right index may the layout run, or it would
        // close the gap.
        if (self->puzzleGridLayout) self->puzzleGridLayout->SetEnabled(true);
        if (self->puzzleScroll) self->puzzleScroll->SetEnabled(true);
        returning->SetEnabled(true);
        if (fewPieces && self->puzzleCSF) self->puzzleCSF->SetEnabled(true);
    });
    // Brings the piece to tray scale during the flight; its end switches the fitter on for any
    // number of pieces.
    engine::Tweens::Scale(made.GetTransform(), gridPuzzleItemScale, 0.3f)->SetTarget(made).OnComplete([self] {
        if (self && self->puzzleCSF) self->puzzleCSF->SetEnabled(true);
    });
    // The slides take 0.2 s against 0.3 s for the flight, so the gap is open before the piece
    // lands and the layout resumes.
    for (auto& [piece, to] : slides) {
        engine::Ref<engine::RectTransform> ref(piece);
        engine::Tweens::ToVec2([ref] { return ref ? ref->AnchoredPosition() : glm::vec2(0.0f); },
                               [ref](const glm::vec2& v) {
                                   if (ref) ref->SetAnchoredPosition(v);
                               },
                               to, 0.2f)
            ->SetTarget(piece->Owner());
    }
}

// ---- The preview

void QMainPuzzleDialog::DoPreview(int preView, bool, int) {
    // Above 0 the preview is on and at -1 it is off; 0 makes the preview button ask through the
    // confirm dialog first.
    _isPreview = preView;
    Show(previewCheck, preView > 0);
    if (engine::UiImage* hint = puzzleBgHint.Get()) {
        if (_isPreview > 0)
            CoverBoard(*hint, _finishedSprite, BoardSize());
        else
            hint->SetSprite(nullptr);
        // Without a finished picture the hint stays hidden even when the preview is on.
        hint->Owner().SetActive(_isPreview > 0 && _finishedSprite);
    }
}

void QMainPuzzleDialog::OnPreView() {
    // Once it is not 0, the value flips between 1 and -1 at each press and the confirm dialog is
    // not asked for again.
    if (_isPreview != 0) {
        DoPreview(_isPreview > 0 ? -1 : 1);
        return;
    }
    if (QUIManager* manager = QUIManager::Existing()) manager->PushDialog(kOtherUi, kPreviewConfirmDialog);
}

POMVALE_COMPONENT(QMainPuzzleDialog, "QMainPuzzleDialog", QGameDialogBase)
