/*
 * Shows one piece lying on the jigsaw board and lets the player drag it. During a drag the piece
 * stays where it was with its image hidden, while a copy on the dialog's drag layer follows the
 * pointer. On release the copy's centre goes to the dialog's MovePuzzle, whose answer decides
 * whether this piece lives on or is destroyed. Init has to come first, as it sets the dialog that
 * dragging and tinting rely on.
 */
#include "game/collection/puzzle/QPuzzleBoardItem.h"

#include "engine/anim/Tweens.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/collection/puzzle/PuzzleUi.h"
#include "game/collection/puzzle/QMainPuzzleDialog.h"
#include "game/ui/pictures/CommonUtilsPictures.h"

void QPuzzleBoardItem::Init(QMainPuzzleDialog& dialog, PuzzleType puzzleType, int backgroundId,
                            int puzzleIndex, glm::vec2 puzzleImageSize, PuzzleSize puzzleSize, int posIndex,
                            glm::vec2 pos) {
    _parentDialog = &dialog;
    _puzzleType = puzzleType;
    _backgroundId = backgroundId;
    _puzzleIndex = puzzleIndex;
    _puzzleImageSize = puzzleImageSize;
    // A repeated Init releases the previous sprite here, before GetPuzzleSprite overwrites the key
    // needed to release it.
    if (!_spritePath.empty()) CommonUtils::UnloadRawSprite(_spritePath);
    auto sprite =
        QMainPuzzleDialog::GetPuzzleSprite(puzzleType, backgroundId, puzzleIndex, puzzleSize, _spritePath);
    Owner().SetName(puzzleboard::PieceSpriteName(puzzleIndex, puzzleSize));
    if (engine::UiImage* image = puzzleImage.Get()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
        // Taps on the clear corners round a knob reach the piece behind.
        image->SetAlphaHitTestMinimumThreshold(0.15f);
    }
    engine::RectTransform& rect = engine::RectTransform::Of(Owner());
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetSizeDelta(puzzleImageSize);
    rect.SetPivot({0.0f, 1.0f});
    SetPos(posIndex, pos);
}

// Tints this piece alone; others sharing the old or new slot keep their colour until they are
// tinted themselves.
void QPuzzleBoardItem::SetPos(int posIndex, glm::vec2 pos) {
    engine::RectTransform::Of(Owner()).SetAnchoredPosition(pos);
    _posIndex = posIndex;
    const bool stacked = _parentDialog && _parentDialog->IsStacked(posIndex);
    SetColor(stacked ? engine::Color{1.0f, 0.4f, 0.4f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void QPuzzleBoardItem::SetColor(const engine::Color& color) {
    if (engine::UiImage* image = puzzleImage.Get()) image->SetColor(color);
}

// The pivot is the top-left corner and y grows upwards, so the centre lies half a width right and
// half a height down: a 100 by 80 piece at (200, -120) gives (250, -160).
glm::vec2 QPuzzleBoardItem::GetPuzzleCenterLocalPos() const {
    return engine::RectTransform::Of(Owner()).AnchoredPosition() +
           glm::vec2(_puzzleImageSize.x / 2, -_puzzleImageSize.y / 2);
}

void QPuzzleBoardItem::DoFlash(float delay) {
    engine::Ref<QPuzzleBoardItem> self(this);
    engine::Tweens::DelayedCall(delay, [self] {
        if (!self || !self->_parentDialog || !self->puzzleImage) return;
        // Each piece gets its own clone, so changing one piece's material leaves the shared one
        // alone.
        if (const auto& material = self->_parentDialog->FlashMaterial())
            self->puzzleImage->SetMaterial(material->Clone());
    })->SetTarget(Owner());
}

void QPuzzleBoardItem::OnBeginDrag(engine::PointerEventData& data) {
    DestroyDragger();
    QMainPuzzleDialog* dialog = _parentDialog.Get();
    if (!dialog || dialog->IsCompleting()) return;
    // Copied before the image is disabled below, so the copy does not start out hidden.
    engine::GameObject& copy = engine::Instantiate(Owner(), &dialog->DragLayer());
    if (auto* item = copy.GetComponent<QPuzzleBoardItem>()) item->SetEnabled(false);
    if (auto* image = copy.GetComponentInChildren<engine::UiImage>()) {
        if (puzzleImage) image->SetSprite(puzzleImage->GetSprite());
        image->SetRaycastTarget(false);
    }
    puzzleui::PlaceAtWorld(copy, GetTransform().Position());
    _dragger = &copy;
    if (engine::UiImage* image = puzzleImage.Get()) image->SetEnabled(false);
    // Keeps the grabbed spot under the pointer: with the piece at x 5 and the pointer at 3 the
    // offset is 2, so moving the pointer to 4 puts the copy at 6.
    _offset = GetTransform().Position() - glm::vec3(data.WorldPosition(), 0.0f);
}

void QPuzzleBoardItem::OnDrag(engine::PointerEventData& data) {
    engine::GameObject* copy = _dragger.Get();
    if (!copy || !data.dragging) return;
    puzzleui::PlaceAtWorld(*copy, glm::vec3(data.WorldPosition(), 0.0f) + _offset);
}

void QPuzzleBoardItem::OnEndDrag(engine::PointerEventData&) {
    engine::GameObject* copy = _dragger.Get();
    QMainPuzzleDialog* dialog = _parentDialog.Get();
    // No copy exists when OnBeginDrag refused the drag, so the release changes nothing.
    if (!copy || !dialog) return;
    const glm::vec2 centre = dialog->WorldToBoard(copy->GetTransform().Position()) +
                             glm::vec2(_puzzleImageSize.x / 2, -_puzzleImageSize.y / 2);
    if (dialog->MovePuzzle(*this, centre, _puzzleImageSize, _puzzleIndex)) {
        if (engine::UiImage* image = puzzleImage.Get()) image->SetEnabled(true);
    } else {
        Owner().GetWorld().Destroy(Owner());
    }
    DestroyDragger();
}

void QPuzzleBoardItem::DestroyDragger() {
    if (engine::GameObject* copy = _dragger.Get()) copy->GetWorld().Destroy(*copy);
    _dragger = nullptr;
}

void QPuzzleBoardItem::OnDestroy() {
    // The copy hangs under the drag layer, not under this piece, so it must be removed explicitly
    // if the piece goes mid-drag.
    DestroyDragger();
    if (!_spritePath.empty()) CommonUtils::UnloadRawSprite(_spritePath);
    _spritePath.clear();
    QComponentBase::OnDestroy();
}

POMVALE_COMPONENT(QPuzzleBoardItem, "QPuzzleBoardItem", QComponentBase)
