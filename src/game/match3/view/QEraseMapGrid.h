#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldClip.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QMapArea.h"
#include "game/match3/model/QRectInt.h"

class QEraseElement;
class QEraseFlow;
class QEraseMap;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace QMatch3 {

class LadderItem;
class LilyInMatch3;
class QEraseElementView;
class QEraseGroundView;
class QEraseMapBoard;
class QEraseSpliceElementLayer;
enum class LadderItemType : int;

// Shows one page of the board: its roots, every element view (from the view pool), the surfaces
// joined across cells, the floor and its marks, and on a big board only the current sub-area,
// moving the view from one area to the next. The save-Lily ladders and Lily herself live under
// its ladder root.
//
// Inside `mapRoot` (shifted to centre the current sub-area), the element, effect, ground-layer and
// ladder roots and the floor all sit at minus the centre of the page's box of cells x 128, so that
// cell (x, y) is at ((x + 0.5) x 128, (y + 0.5) x 128) in each.
class QEraseMapGrid : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseMapGrid>& c) {
        c.Field("gridMask", &QEraseMapGrid::gridMask);
        c.Field("mapRoot", &QEraseMapGrid::mapRoot);
        c.Field("maskBg", &QEraseMapGrid::maskBg);
    }

    static constexpr float kEdgeMargin = 38.4f;  // 0.3 of a cell toward the board's outside

    // Clips the page to the current area of a big board, or to the board and its rim.
    engine::Ref<engine::WorldClip> gridMask;
    engine::Ref<engine::GameObject> mapRoot;
    // The area's backdrop, clipped by its material's "_MaskArea".
    engine::Ref<engine::SpriteRenderer> maskBg;

    int width() const { return _width; }
    int height() const { return _height; }
    engine::GameObject* elementRoot() const { return _element_root.Get(); }
    engine::GameObject* effectRoot() const { return _effect_root.Get(); }
    engine::GameObject* groundLayerRoot() const { return _ground_layer_root.Get(); }
    engine::GameObject* ladderRoot() const { return _ladderRoot.Get(); }
    QEraseGroundView* groundView() const;
    QEraseMap* eraseMap() const { return _eraseMap.get(); }
    LilyInMatch3* LilyView() const;

    // Building and filling.
    virtual void Init(const std::shared_ptr<QEraseMap>& map);
    virtual void InitRoot(int w, int h, const QRectInt& box);
    virtual void FullFillMap(QEraseMap& map);
    virtual void ReFillElements(QEraseMap& map);
    virtual QEraseElementView* CreateElement(const std::shared_ptr<QEraseElement>& element);
    void FixForFoam(QCoordinate cell);
    void FixForLockChain(QCoordinate cell);

    // Sub-areas.
    void DisplayAllArea(const std::function<void()>& callback);
    // `scrolled`, when given, hears how far (0 to 1) the view has scrolled toward the next area.
    void MoveToArea(QEraseFlow* flow, const QMapArea& current, const QMapArea& next,
                    std::function<void()> callback, std::function<void(float)> scrolled = {});
    void ShowOnlyAreaElements(const QMapArea& area);
    void ChangeToMapAreaMask(const QEraseMap& map, const QMapArea& area, float duration);
    void ChangeToMapAreaGround(const QMapArea& area);
    void ShowOther(const QMapArea& area, bool onlyArea);
    void SetGroundViewAlpha(float alpha);
    glm::vec2 GetSubAreaOffset(const QMapArea& area) const;
    // The visible rectangle of an area, at (0, 0) in units, widened toward the board's outside.
    glm::vec4 GetMapMaskArea(const QEraseMap& map, const QMapArea& area) const;
    // That rectangle in world units as it stands once the area is centred on the grid.
    glm::vec4 AreaWorldRect(const QEraseMap& map, const QMapArea& area) const;
    QEraseSpliceElementLayer* GroundLayer(const std::string& templateName) const;
    std::size_t GroundLayerCount() const { return _elementGroundLayer.size(); }

    // Ladders and Lily.
    void SyncLadder(QEraseMapBoard& board, QCoordinate cell, LadderItemType type);
    void RemoveLadder(QCoordinate cell);
    void UnlockLadder(QCoordinate cell);
    void PlayLadderUnlock(QCoordinate cell);
    LadderItem* GetLadder(QCoordinate cell) const;
    void InitLily(QCoordinate cell, QDirection direction);
    float LilyStartClimbLadder(QEraseFlow* flow);
    void LilyAppearAgain();
    void LilySuccess(QEraseFlow* flow);
    void DisappearForSaveLily(float duration);

protected:
    void Awake() override;

private:
    engine::GameObject& NewRoot(const char* name);
    const std::vector<QCoordinate>* Ladder(int index) const;

    int _width = 0;
    int _height = 0;
    engine::Ref<engine::GameObject> _element_root;
    engine::Ref<engine::GameObject> _ladderRoot;
    engine::Ref<engine::GameObject> _ground_layer_root;
    engine::Ref<engine::GameObject> _effect_root;
    engine::Ref<QEraseGroundView> _groundView;
    std::shared_ptr<QEraseMap> _eraseMap;
    std::vector<std::pair<std::string, engine::Ref<QEraseSpliceElementLayer>>> _elementGroundLayer;
    std::vector<std::pair<QCoordinate, engine::Ref<LadderItem>>> _ladderView;
    engine::Ref<LilyInMatch3> _lilyView;
    std::optional<glm::vec4> _maskLocal;  // the area clip in the grid's space, once set
};

// The view of an element, or null when it has none or another kind of view.
QEraseElementView* ViewOf(const QEraseElement& element);

}  // namespace QMatch3
