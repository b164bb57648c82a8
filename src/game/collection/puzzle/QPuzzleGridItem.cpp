/*
 * Turns a drag on a tray piece into one of two gestures, chosen once in OnBeginDrag. Either a
 * floating copy is made and kept in _dragger, or the drag is passed on and its taker kept in
 * _touchPassSceneObject; OnDrag and OnEndDrag tell the two apart by whether the copy exists. Init
 * must come first, because a drag without a dialog is ignored. On release the dialog decides: if
 * it takes the piece, the tray piece is destroyed, otherwise the copy flies back and the hidden
 * picture returns.
 */
#include "game/collection/puzzle/QPuzzleGridItem.h"

#include "engine/anim/Tweens.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/collection/puzzle/PuzzleUi.h"
#include "game/collection/puzzle/QMainPuzzleDialog.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/ui/pictures/CommonUtilsPictures.h"

void QPuzzleGridItem::Init(QMainPuzzleDialog& dialog, int backgroundId, int puzzleIndex,
                           PuzzleSize puzzleSize) {
    _parentDialog = &dialog;
    _backgroundId = backgroundId;
    _puzzleIndex = puzzleIndex;
    _puzzleSize = puzzleSize;
    // On a repeated Init _spritePath still names the earlier picture, which has to be unloaded
    // before GetPuzzleSprite puts a new path in the same string.
    if (!_spritePath.empty()) CommonUtils::UnloadRawSprite(_spritePath);
    auto sprite = QMainPuzzleDialog::GetPuzzleSprite(dialog.puzzleType(), backgroundId, puzzleIndex,
                                                     puzzleSize, _spritePath);
    Owner().SetName(puzzleboard::PieceSpriteName(puzzleIndex, puzzleSize));
    if (engine::UiImage* image = puzzleImage.Get()) {
        image->SetSprite(sprite);
        CommonUtils::Normalize(image->GetTransform());
        // The native size in board units: piece pictures carry more pixels than units.
        image->SetNativeSize();
        engine::RectTransform& rect = engine::RectTransform::Of(image->Owner());
        rect.SetSizeDelta(rect.SizeDelta() / puzzlelayout::kPiecePixelsPerUnit);
    }
    _initScale = dialog.gridPuzzleItemScale.x;
    GetTransform().SetLocalScale(glm::vec3(_initScale, _initScale, 1.0f));
}

void QPuzzleGridItem::OnBeginDrag(engine::PointerEventData& data) {
    // A copy from the last drag may still be flying home; removing it keeps at most one per piece.
    DestroyDragger();
    QMainPuzzleDialog* dialog = _parentDialog.Get();
    if (!dialog) return;
    if (!puzzleboard::TakesPiece(data.delta)) {
        _touchPassSceneObject = PassEvent<engine::BeginDragHandler>(
            data,
            [](engine::BeginDragHandler& handler, engine::PointerEventData& d) { handler.OnBeginDrag(d); });
        return;
    }
    engine::GameObject& copy = engine::Instantiate(Owner(), &dialog->DragLayer());
    // The clone brings this component along; it is switched off so that the copy does not act as a
    // second tray piece.
    if (auto* item = copy.GetComponent<QPuzzleGridItem>()) item->SetEnabled(false);
    if (auto* image = copy.GetComponentInChildren<engine::UiImage>()) {
        if (puzzleImage) image->SetSprite(puzzleImage->GetSprite());
        image->SetRaycastTarget(false);
    }
    puzzleui::PlaceAtWorld(copy, GetTransform().Position());
    engine::Tweens::Scale(copy.GetTransform(), glm::vec3(1.0f), 0.2f)->SetTarget(copy);
    _dragger = &copy;
    // Just the picture is hidden. The object stays where it is, and a refused copy flies back to
    // its position.
    if (engine::UiImage* image = puzzleImage.Get()) image->SetEnabled(false);
}

void QPuzzleGridItem::OnDrag(engine::PointerEventData& data) {
    if (engine::GameObject* copy = _dragger.Get()) {
        if (data.dragging) puzzleui::PlaceAtWorld(*copy, glm::vec3(data.WorldPosition(), 0.0f));
        return;
    }
    if (auto* handler = engine::EventSystem::FindHandler<engine::DragHandler>(_touchPassSceneObject.Get()))
        handler->OnDrag(data);
}

void QPuzzleGridItem::OnEndDrag(engine::PointerEventData& data) {
    engine::GameObject* copy = _dragger.Get();
    QMainPuzzleDialog* dialog = _parentDialog.Get();
    if (copy && dialog) {
        const glm::vec2 at = dialog->WorldToBoard(copy->GetTransform().Position());
        // Counted before PutPuzzle can change the tray: four pieces less this one leave three, the
        // number then given to InitPuzzleGridPivot.
        const bool fourInTray = dialog->TrayCount() == 4;
        if (dialog->PutPuzzle(at, _puzzleIndex, _puzzleSize)) {
            if (fourInTray) dialog->InitPuzzleGridPivot(3);
            Owner().GetWorld().Destroy(Owner());
            DestroyDragger();
        } else {
            // Refused: the copy flies home and shrinks to the tray's size on the way.
            engine::Ref<QPuzzleGridItem> self(this);
            // The piece may be destroyed within the 0.35 seconds, so the callback tests a Ref. The
            // picture is shown before the copy goes, leaving no gap between them.
            puzzleui::MoveToWorld(*copy, GetTransform().Position(), 0.35f)->OnComplete([self] {
                if (!self) return;
                if (engine::UiImage* image = self->puzzleImage.Get()) image->SetEnabled(true);
                self->DestroyDragger();
            });
            engine::Tweens::Scale(copy->GetTransform(), glm::vec3(_initScale, _initScale, 1.0f), 0.35f)
                ->SetTarget(*copy);
        }
    } else if (auto* handler =
                   engine::EventSystem::FindHandler<engine::EndDragHandler>(_touchPassSceneObject.Get())) {
        handler->OnEndDrag(data);
    }
    // Cleared so that the next drag cannot reach this one's taker.
    _touchPassSceneObject = nullptr;
}

void QPuzzleGridItem::DestroyDragger() {
    if (engine::GameObject* copy = _dragger.Get()) copy->GetWorld().Destroy(*copy);
    _dragger = nullptr;
}

void QPuzzleGridItem::OnDestroy() {
    // A copy still flying home goes with its piece.
    DestroyDragger();
    if (!_spritePath.empty()) CommonUtils::UnloadRawSprite(_spritePath);
    _spritePath.clear();
    QComponentBase::OnDestroy();
}

POMVALE_COMPONENT(QPuzzleGridItem, "QPuzzleGridItem", QComponentBase)
