#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/model/QMapArea.h"

class QEraseElement;
class QEraseFlow;
class QEraseMap;
class QPredefinedAnim;

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace QMatch3 {

class QAnimationPlayer;
class QBoardPredefinedAnim;
class QEraseDropDriver;
class QEraseElementView;
class QEraseInputBoard;
class QEraseMapGrid;
enum class LadderItemType : int;

// The root of the board of one play: it owns (or finds) one map grid per page, the drop driver,
// the touch input, the animation player and the effect catalogue, and holds the board's geometry:
// a cell of 128 units, board to world conversions, the fit into the HUD's map area, page previews
// and switches, area moves and the blurred background. It holds no rules.
//
// The board root sits at the scene's origin, unscaled: previews tween `content`'s world position
// and page switches its local one, and both must end at the fitted place.
class QEraseMapBoard : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseMapBoard>&) {}

    QEraseMapBoard();
    ~QEraseMapBoard() override;

    // Building and showing.
    virtual void InitMap(const std::vector<std::shared_ptr<QEraseMap>>& maps);
    virtual void FullFillMap(const std::vector<std::shared_ptr<QEraseMap>>& maps);
    void ReFillElements(QEraseMap& map);
    // Fits the content into the HUD's map area; on a board with Lily, the HUD's highlight frame
    // (when given) then covers her. The board sits below the HUD, so it takes the frame itself.
    void FixBoardIntoRect(const engine::RectTransform& area, engine::RectTransform* lilyHighLight = nullptr);
    // Puts a UI frame over a world quad (bottom left, top left, top right, bottom right).
    static void FixFriendHighLight(engine::RectTransform& highlight, const std::array<glm::vec3, 4>& corners);
    // Fits the content into a world rectangle (bottom-left and top-right corners).
    void FixBoardIntoWorldRect(glm::vec3 bottomLeft, glm::vec3 topRight);
    void DisplayMap(std::function<void()> callback);
    void Wander(std::function<void()> callback);
    void DisplayAllArea(std::function<void()> callback);
    void MoveToArea(QEraseFlow* flow, const QMapArea& current, const QMapArea& next,
                    std::function<void()> callback);
    void SetCurrentPage(int page);
    void MoveToPage(int page, std::function<void()> callback);
    void SetMapContentHide(bool hide);

    // Backgrounds: the player's (blurred) or a named one (sharp).
    void SetBackground(int backgroundId);
    void SetBackground(const std::string& spriteName);
    void ReleaseSprite();

    // Views.
    QEraseElementView* CreateElement(const std::shared_ptr<QEraseElement>& element);
    void InitLadder(const QEraseMap& map);
    void SyncLadder(QCoordinate cell, LadderItemType type);
    void RemoveLadder(QCoordinate cell);
    void UnlockLadder(QCoordinate cell);
    void InitLily(QCoordinate cell, QDirection direction);
    engine::GameObject* GetSpecialCreator(QCoordinate cell) const;

    // Geometry: local points are in the current grid's element space, world points in the scene.
    static glm::vec2 Coordinate2Pos(QCoordinate cell);
    static glm::vec2 Coordinate2Pos(QCoordinate cell, int width, int height);
    static glm::vec2 Coordinate2Pos(float x, float y);
    glm::vec3 Coordinate2WordPos(QCoordinate cell) const;
    glm::vec3 Coordinate2WordPos(QCoordinate cell, int width, int height) const;
    glm::vec3 Coordinate2WordPos(float x, float y) const;
    glm::vec3 World2Local(glm::vec3 world) const;
    bool IsWorldPosOnBoard(glm::vec3 world) const;
    std::array<glm::vec3, 4> GetMapBoardRect() const;
    std::array<glm::vec3, 4> GetMapBoardAreaRect() const;
    glm::vec2 GetMapBoardCenter() const;
    glm::vec2 GetMapAreaCenter() const;

    QEraseMapGrid* currentMapGrid() const;
    const std::vector<engine::Ref<QEraseMapGrid>>& mapGrids() const { return _mapGrids; }
    int currentPage() const { return _currentPage; }
    QEraseInputBoard* input() const;
    QBoardPredefinedAnim* prefinedAnim() const { return _prefinedAnim.get(); }
    QAnimationPlayer* animPlayer() const { return _animPlayer; }
    QEraseDropDriver* dropDriver() const;
    bool isMoving() const { return _isMoving; }
    float contentScale() const { return _contentScale; }
    engine::GameObject* content() const { return _content.Get(); }
    engine::SpriteRenderer* background() const;
    MapType mapType() const { return _mapType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitInput(const QEraseMap& map, bool wholeMap);
    void SetMaskLayerShown(bool shown);
    void SetLilyMaskArea(const glm::vec4& areaWorld);
    void ShowBackground(const std::shared_ptr<const engine::Sprite>& sprite);

    engine::Ref<QEraseInputBoard> _input;
    std::unique_ptr<QBoardPredefinedAnim> _prefinedAnim;
    QAnimationPlayer* _animPlayer = nullptr;
    engine::Ref<QEraseDropDriver> _dropDriver;
    int _currentPage = 0;
    std::vector<engine::Ref<QEraseMapGrid>> _mapGrids;
    bool _isMoving = false;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _bgMaskLayer;
    float _contentScale = 1.0f;
    glm::vec3 _contentBasePos{0.0f};
    engine::Ref<engine::SpriteRenderer> _bg;
    engine::Ref<engine::SpriteRenderer> _bgMask;
    MapType _mapType = MapType::Default;
    std::string _spritePath;
    // On a save-Lily board: the map area, 50 units wider on both sides (a world rectangle).
    glm::vec4 _lilyMaskArea{0.0f};
};

}  // namespace QMatch3
