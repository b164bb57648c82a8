#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElementCreator.h"
#include "game/match3/model/QMapArea.h"
#include "game/match3/model/QRectInt.h"

class QEraseMap;
class QEraseMapBase;

namespace engine {
class GameObject;
class TextRenderer;
}  // namespace engine

namespace QMatch3 {

class QEraseGroundMesh;
class QEraseWormHoleView;

// The floor of one page: a ground mesh with a tile for every existing cell, and the marks placed
// on it: air between cells of a column, collectors under the exits of collectables, generators,
// and the two ends of every worm hole. It sits where the element root sits, so its marks line up
// with the element views.
class QEraseGroundView : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseGroundView>&) {}

    static constexpr const char* kBundle = "match3";

    virtual void Init(const QEraseMap& map);
    // The level editor's floor: the mesh for the edited board's size, then its cells.
    virtual void InitEditorMap(const QEraseMapBase& map);
    // Rebuilds the editor's floor from its cells: a cell counts unless its piece is the empty
    // name that cuts a hole into the board.
    virtual void SyncEditorGround(const QEraseMapBase& map);
    // Collectors, generators and worm holes: with onlyArea each is shown exactly when the area
    // holds its cell; without, all are shown.
    void ShowOther(const QMapArea& area, bool onlyArea);
    // Each air mark shown exactly when its cell lies in the box.
    void ShowAirCell(const QRectInt& box);
    void SetDisplayArea(const glm::vec4& rect);
    void SetDisplayAll();

    void AddWormHole(QCoordinate cell, bool isHead);
    void RemoveWormHole(QCoordinate cell);
    void ClearWormWole();
    QEraseWormHoleView* GetWormHoleView(QCoordinate cell) const;
    engine::GameObject* GetWormHole(QCoordinate cell) const;
    // Labels the cell's worm-hole mark with index + 1, reusing its label; a cell without a mark
    // is left alone.
    void SetWormHoleColor(QCoordinate cell, int index);
    // A black, centred text label at (position.x, position.y + offset) in front of its parent.
    static engine::TextRenderer& CreateLabel(const std::string& text, engine::GameObject& parent,
                                             glm::vec2 position, float offset);

    // Generator marks: a mark over the cell shows the special pieces its generator makes.
    void AddSpecialGenPos(QCoordinate cell, const QEraseElementCreator::CreatorNormal& generator);
    void RemoveSpecialGenPos(QCoordinate cell);
    engine::GameObject* GetSpecialCreator(QCoordinate cell) const;

    QEraseGroundMesh* groundMesh() const;
    engine::GameObject* GetAirMarker(QCoordinate cell) const;
    engine::GameObject* GetCollector(QCoordinate cell) const;
    std::size_t AirMarkerCount() const { return _mapAirDic.size(); }

    // Where marks come from; by default the bundle through the resource manager. Tests stand in.
    void SetLoader(std::function<engine::GameObject*(const std::string&)> loader) {
        _loader = std::move(loader);
    }

protected:
    void Awake() override;

private:
    using Marks = std::vector<std::pair<QCoordinate, engine::Ref<engine::GameObject>>>;

    engine::GameObject* NewMark(const std::string& templateName, QCoordinate cell, glm::vec2 offset);
    engine::Ref<engine::GameObject>& Slot(std::vector<engine::Ref<engine::GameObject>>& grid,
                                          QCoordinate cell);
    const engine::Ref<engine::GameObject>* Slot(const std::vector<engine::Ref<engine::GameObject>>& grid,
                                                QCoordinate cell) const;
    static engine::GameObject* Find(const Marks& marks, QCoordinate cell);

    int _width = 0;
    int _height = 0;
    std::vector<engine::Ref<engine::GameObject>> _wormHoles;       // [x * height + y]
    std::vector<engine::Ref<engine::GameObject>> _specialCreator;  // [x * height + y]
    engine::Ref<QEraseGroundMesh> _groundMesh;
    Marks _collectorDic;
    Marks _mapAirDic;
    std::function<engine::GameObject*(const std::string&)> _loader;
};

}  // namespace QMatch3
