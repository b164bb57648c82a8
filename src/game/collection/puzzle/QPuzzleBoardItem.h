#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/gui/EventHandlers.h"
#include "engine/scene/Ref.h"
#include "game/collection/puzzle/PuzzleBoardMath.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/PuzzleType.h"

namespace engine {
class Color;
class UiImage;
}  // namespace engine
class QMainPuzzleDialog;

// A piece lying on the jigsaw board. Dragged, a floating copy follows the finger; let go, the
// dialog lays it on the nearest slot or, below the board, sends it back to the tray.
class QPuzzleBoardItem : public QComponentBase,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("puzzleImage", &QPuzzleBoardItem::puzzleImage);
    }

    void Init(QMainPuzzleDialog& dialog, PuzzleType puzzleType, int backgroundId, int puzzleIndex,
              glm::vec2 puzzleImageSize, PuzzleSize puzzleSize, int posIndex, glm::vec2 pos);
    void SetPos(int posIndex, glm::vec2 pos);
    bool IsInThisPos(int posIndex) const { return _posIndex == posIndex; }
    int GetPosIndex() const { return _posIndex; }
    int PuzzleIndex() const { return _puzzleIndex; }
    void SetColor(const engine::Color& color);
    // The centre of the piece's image in the board's space.
    glm::vec2 GetPuzzleCenterLocalPos() const;
    void DoFlash(float delay);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void DestroyDragger();

    engine::Ref<engine::UiImage> puzzleImage;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _dragger;
    engine::Ref<QMainPuzzleDialog> _parentDialog;
    int _backgroundId = 0;
    int _puzzleIndex = 0;
    glm::vec2 _puzzleImageSize{0.0f};
    glm::vec3 _offset{0.0f};
    int _posIndex = -1;
    PuzzleType _puzzleType = PuzzleType::Background;
    std::string _spritePath;
};
