#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QCoordinate.h"

namespace QMatch3 {

class QEraseGroundMesh;

// One surface drawn across the cells of every element of one kind on a page (jam, grass): the
// element views report their cells into it and its mesh joins them.
class QEraseSpliceElementLayer : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseSpliceElementLayer>& c) {
        c.Field("hasDecoration", &QEraseSpliceElementLayer::hasDecoration);
    }

    // Full tiles may show one of four decorated pictures.
    bool hasDecoration = false;

    void Init(int width, int height, int order);
    void AddElement(QCoordinate coordinate);
    void UpdateCoordinate(QCoordinate coordinate, bool hasElement);
    void ClearMap();
    void SetDisplayArea(const glm::vec4& rect);
    QEraseGroundMesh* groundMesh() const;

protected:
    void Awake() override;

private:
    bool Inside(QCoordinate c) const { return c.x >= 0 && c.y >= 0 && c.x < _width && c.y < _height; }

    int _width = 0;
    int _height = 0;
    engine::Ref<QEraseGroundMesh> _groundMesh;
};

}  // namespace QMatch3
