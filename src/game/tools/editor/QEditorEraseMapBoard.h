#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/model/QMapUtil.h"
#include "game/match3/view/QEraseMapBoard.h"

class QEditorEraseMap;

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

// The scene view of the level being edited: the game's own board view, with the editor's marks
// over it: generator and collection labels, RANDOM and AIR labels, the sub-area outlines and five
// coloured cell overlays (drop weights and intro cells). The editor's controller is its only writer.
class QEditorEraseMapBoard : public QMatch3::QEraseMapBoard {
public:
    static void Describe(engine::ClassBuilder<QEditorEraseMapBoard>&) {}

    // Shows the map's floor and readies the overlays; element views come from the controller.
    void InitMap(QEditorEraseMap& map);
    // Fits the whole board into a world rectangle (bottom-left and top-right corners).
    void FitInto(glm::vec3 bottomLeft, glm::vec3 topRight);
    // The floor follows the map's cells.
    void SyncMapSize(const QEditorEraseMap& map);

    void SetDrop(QCoordinate co, int index, CreatorType type, const std::vector<QElementName>& eles);
    void SetCollectionDrop(QCoordinate co, bool value);
    void SetCollectPoint(QCoordinate co, bool value);
    // The label of a RANDOM or AIR square; any other name takes it away.
    void SetObjectMark(QCoordinate co, QElementName mark);

    // Overlays: type 0 hides the square, 1 shows it green, 2 red.
    void SetItemBoosterType(QCoordinate co, int type);
    void SetCellWeightType(QCoordinate co, int type);
    void SetCollectionWeightType(QCoordinate co, int type);
    void SetGiftBoxWeightType(QCoordinate co, int type);
    void SetIntroCell(QCoordinate co, bool value);
    void SetItemBoosterDisplay(bool value);
    void SetCellWeightDisplay(bool value);
    void SetCollectionWeightDisplay(bool value);
    void SetGiftBoxWeightDisplay(bool value);
    void SetIntroWeightDisplay(bool value);

    void AddWormHole(QCoordinate co, bool isHead, int index);
    void RemoveWormHole(QCoordinate co);

    // The page moves by whole cells; the touch input follows.
    void UpdateOffset(QCoordinate offset);
    // Outlines the first sub-area and up to two more.
    void UpdateMapArea();

    // What the overlays show, for the editor's checks and tests.
    engine::SpriteRenderer* OverlayAt(int overlay, QCoordinate co) const;
    engine::GameObject* DropLabel(QCoordinate co) const;
    engine::GameObject* MarkLabel(QCoordinate co) const;
    engine::GameObject* OverlayRoot(int overlay) const;

    // Overlay layers, in the order of their roots.
    enum Overlay {
        ItemBooster = 0,
        CellWeight = 1,
        CollectionWeight = 2,
        GiftBoxWeight = 3,
        IntroCell = 4,
        OverlayCount = 5
    };

protected:
    void Awake() override;

private:
    engine::GameObject& CreateRoot(const std::string& name);
    void SetItemBoosterView(int overlay, QCoordinate co, int type);
    void SetLabel(std::map<int, engine::Ref<engine::GameObject>>& labels, engine::GameObject* parent,
                  QCoordinate co, const std::string& text, float offset);
    void ClearLabel(std::map<int, engine::Ref<engine::GameObject>>& labels, QCoordinate co);
    void ShowArea(int line, QCoordinate basePoint, int w, int h);
    int Key(QCoordinate co) const { return co.x + co.y * _width; }

    int _width = 0;
    int _height = 0;
    QEditorEraseMap* _eraseMap = nullptr;
    engine::Ref<engine::GameObject> _editorRoot;
    engine::Ref<engine::GameObject> _overlayRoots[OverlayCount];
    engine::Ref<engine::GameObject> _mapAreaRoot;
    std::map<int, engine::Ref<engine::GameObject>> _dropViews;
    std::map<int, engine::Ref<engine::GameObject>> _collectionDropViews;
    std::map<int, engine::Ref<engine::GameObject>> _collectPointViews;
    std::map<int, engine::Ref<engine::GameObject>> _markViews;
    std::vector<engine::Ref<engine::SpriteRenderer>> _overlays[OverlayCount];  // [x * height + y]
    std::vector<engine::Ref<engine::GameObject>> _areaLines[3];
};
