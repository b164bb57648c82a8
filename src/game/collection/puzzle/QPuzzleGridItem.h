#pragma once

#include <string>

#include "engine/gui/EventHandlers.h"
#include "engine/gui/EventSystem.h"
#include "engine/scene/Ref.h"
#include "game/collection/puzzle/PuzzleBoardMath.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/PuzzleType.h"

namespace engine {
class UiImage;
}
class QMainPuzzleDialog;

// A won piece waiting in the jigsaw's tray. A drag that starts upward takes it to the board as a
// floating copy; a sideways one is handed on, so that the tray under it scrolls.
class QPuzzleGridItem : public QComponentBase,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("puzzleImage", &QPuzzleGridItem::puzzleImage);
    }

    void Init(QMainPuzzleDialog& dialog, int backgroundId, int puzzleIndex, PuzzleSize puzzleSize);
    int PuzzleIndex() const { return _puzzleIndex; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // Hands a drag event to what lies under the pointer (the tray's scroll view).
    template <typename Handler, typename Call>
    engine::GameObject* PassEvent(engine::PointerEventData& data, Call call) {
        engine::EventSystem* events = engine::EventSystem::Current();
        return events ? events->PassEvent<Handler>(data, call) : nullptr;
    }
    void DestroyDragger();

    engine::Ref<engine::UiImage> puzzleImage;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _dragger;
    engine::Ref<QMainPuzzleDialog> _parentDialog;
    float _initScale = 0.8f;
    int _backgroundId = 0;
    int _puzzleIndex = 0;
    PuzzleSize _puzzleSize = PuzzleSize::Puzzle24;
    std::string _spritePath;
    engine::Ref<engine::GameObject> _touchPassSceneObject;
};
