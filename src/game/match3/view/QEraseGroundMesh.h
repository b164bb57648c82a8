#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gui/SpriteName.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/view/IUVAdapter.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace QMatch3 {

// A surface that follows the outline of a set of board cells, drawn as one mesh: a square tile on
// every corner point between cells, whose picture depends on which of its four cells are filled.
// The vertices are written once; adding or removing a cell rewrites only the UVs of the four tiles
// around it, and UpdateMesh hands them to the renderer.
class QEraseGroundMesh : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseGroundMesh>& c) {
        c.Field("texture", &QEraseGroundMesh::texture);
    }

    // The picture the tiles sample: a sprite that is a whole texture of its own.
    engine::SpriteName texture;

    // Builds the mesh for w x h cells of `size` units; tile (tx, ty) is centred at (tx, ty) x size.
    void InitMap(int w, int h, int size, std::shared_ptr<IUVAdapter> adapter);
    // Adds or removes a cell; a cell outside the board is ignored. Shows after UpdateMesh.
    void SetPiece(int x, int y, bool hasPiece);
    void UpdateMesh();
    // Every tile empty; the mesh is not updated.
    void CleanMesh();

    void SetSorting(std::string_view sortingLayer, int order);
    void SetAlpha(float alpha);
    // Clips the mesh to a rectangle of its own space (xMin, yMin, xMax, yMax).
    void SetDisplayArea(const glm::vec4& rect);
    void DisplayAll();

    // Tiles per row and column: cells + 1.
    int width() const { return _width; }
    int height() const { return _height; }
    int MaskAt(int tx, int ty) const { return _uvIndex[static_cast<std::size_t>(tx + ty * _width)]; }
    const std::vector<glm::vec2>& uvBuffer() const { return _uvBuffer; }
    const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }
    engine::MeshRenderer* renderer();
    // The clip rectangle last set, in the mesh's own space.
    const glm::vec4& displayArea() const { return _displayArea; }

protected:
    void LateUpdate() override;

private:
    void TakeComponents();
    void WriteTile(int tx, int ty);
    void AddBits(int tx, int ty, int bit, bool has);
    void ApplyDisplayArea();

    std::shared_ptr<engine::Mesh> _mesh;
    std::shared_ptr<IUVAdapter> _uvAdapter;
    int _width = 0;
    int _height = 0;
    int _size = 128;
    std::vector<glm::vec2> _uvBuffer;
    std::vector<int> _uvIndex;
    engine::MeshRenderer* _meshRender = nullptr;
    bool _isInited = false;
    glm::vec4 _displayArea{0.0f};
    unsigned _clipVersion = ~0u;
};

}  // namespace QMatch3
