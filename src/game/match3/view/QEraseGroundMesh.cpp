/*
 * Keeps a floor mesh whose tiles sit on the corners between cells. InitMap has to come first: it
 * sizes the mask and UV buffers, writes the vertices and gives the mesh to the renderer. SetPiece
 * then changes masks, and WriteTile turns each changed mask into four UVs in a local buffer, which
 * UpdateMesh copies to the mesh. Clipping takes its own path: the rectangle is stored in local
 * space and converted to world space when the transform's version changes.
 */
#include "game/match3/view/QEraseGroundMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/match3/view/QEraseViewSpace.h"

namespace QMatch3 {

// Guarded by _isInited, so methods that need the renderer can call it in whatever order they run.
// The texture name is looked up on the first call alone, and a texture already on the renderer
// wins.
void QEraseGroundMesh::TakeComponents() {
    if (_isInited) return;
    _isInited = true;
    _meshRender = Owner().GetComponent<engine::MeshRenderer>();
    if (!_meshRender) _meshRender = &Owner().AddComponent<engine::MeshRenderer>();
    if (!texture.name.empty() && !_meshRender->GetTexture()) {
        if (auto sprite = engine::SpriteLookup::Find(texture.name))
            _meshRender->SetTexture(sprite->texture);
        else
            QError("no ground texture " + texture.name);
    }
}

engine::MeshRenderer* QEraseGroundMesh::renderer() {
    TakeComponents();
    return _meshRender;
}

void QEraseGroundMesh::InitMap(int w, int h, int size, std::shared_ptr<IUVAdapter> adapter) {
    TakeComponents();
    _width = w + 1;
    _height = h + 1;
    _size = size;
    _uvAdapter = std::move(adapter);
    // A board of 9 x 9 cells gives 100 tiles, 400 vertices and 600 indices. Tiles share no
    // vertices, because neighbours can need different UVs at the same point.
    const auto tiles = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions.resize(tiles * 4);
    mesh->triangles.resize(tiles * 6);
    _uvBuffer.assign(tiles * 4, glm::vec2(0.0f));
    _uvIndex.assign(tiles, 0);
    const float half = static_cast<float>(size) / 2.0f;
    for (int ty = 0; ty < _height; ++ty) {
        for (int tx = 0; tx < _width; ++tx) {
            const auto index = static_cast<std::size_t>(tx + ty * _width);
            const auto c = static_cast<std::uint32_t>(index * 4);
            const float cx = static_cast<float>(tx * size);
            const float cy = static_cast<float>(ty * size);
            // Corners run lower left, lower right, upper left, upper right, and the adapter's k
            // has to follow that order.
            mesh->positions[c + 0] = {cx - half, cy - half, 0.0f};
            mesh->positions[c + 1] = {cx + half, cy - half, 0.0f};
            mesh->positions[c + 2] = {cx - half, cy + half, 0.0f};
            mesh->positions[c + 3] = {cx + half, cy + half, 0.0f};
            std::uint32_t* tri = &mesh->triangles[index * 6];
            tri[0] = c;
            tri[1] = c + 2;
            tri[2] = c + 3;
            tri[3] = c;
            tri[4] = c + 3;
            tri[5] = c + 1;
            WriteTile(tx, ty);
        }
    }
    mesh->MarkGeometryChanged();
    _mesh = std::move(mesh);
    _mesh->SetUvs(_uvBuffer);
    _meshRender->SetMesh(_mesh);
    DisplayAll();
}

void QEraseGroundMesh::WriteTile(int tx, int ty) {
    const auto index = static_cast<std::size_t>(tx + ty * _width);
    for (int k = 0; k < 4; ++k) {
        glm::vec2 uv = _uvAdapter ? _uvAdapter->GetUV(tx, ty, k, _uvIndex[index]) : glm::vec2(0.0f);
        // The adapters count v upward from the texture's bottom row; the renderer reads v downward.
        uv.y = 1.0f - uv.y;
        _uvBuffer[index * 4 + static_cast<std::size_t>(k)] = uv;
    }
}

void QEraseGroundMesh::AddBits(int tx, int ty, int bit, bool has) {
    int& mask = _uvIndex[static_cast<std::size_t>(tx + ty * _width)];
    if (has) {
        mask |= bit;
    } else {
        if ((mask & bit) == 0) return;
        mask &= ~bit;
    }
    WriteTile(tx, ty);
}

void QEraseGroundMesh::SetPiece(int x, int y, bool hasPiece) {
    // _width and _height count tiles, one more than cells, so the last valid x is _width - 2 and x
    // + 1 below still names a tile.
    if (x < 0 || y < 0 || x >= _width - 1 || y >= _height - 1) return;
    // Seen from a tile, 8 is the cell to its upper right, 4 upper left, 2 lower right and 1 lower
    // left. Filling cell (2, 3) sets 8 on tile (2, 3), 4 on (3, 3), 2 on (2, 4) and 1 on (3, 4).
    AddBits(x, y, 8, hasPiece);
    AddBits(x + 1, y, 4, hasPiece);
    AddBits(x, y + 1, 2, hasPiece);
    AddBits(x + 1, y + 1, 1, hasPiece);
}

void QEraseGroundMesh::UpdateMesh() {
    if (_mesh) _mesh->SetUvs(_uvBuffer);
}

void QEraseGroundMesh::CleanMesh() {
    std::fill(_uvIndex.begin(), _uvIndex.end(), 0);
    for (int ty = 0; ty < _height; ++ty)
        for (int tx = 0; tx < _width; ++tx) WriteTile(tx, ty);
}

void QEraseGroundMesh::SetSorting(std::string_view sortingLayer, int order) {
    TakeComponents();
    _meshRender->SetSortingLayerName(sortingLayer);
    _meshRender->SetSortingOrder(order);
}

void QEraseGroundMesh::SetAlpha(float alpha) {
    TakeComponents();
    const auto& material = _meshRender->OwnMaterial();
    engine::Color color = material->GetColor("_Color");
    color.a = alpha;
    material->SetColor("_Color", color);
}

void QEraseGroundMesh::SetDisplayArea(const glm::vec4& rect) {
    _displayArea = rect;
    // Forgets the last version so that a new rectangle is uploaded even if the transform has not
    // moved.
    _clipVersion = ~0u;
    ApplyDisplayArea();
}

void QEraseGroundMesh::DisplayAll() {
    const float s = static_cast<float>(_size);
    // Tiles reach half a tile beyond their centres: 10 tiles of 128 units span -64 to 1216.
    SetDisplayArea({-s / 2.0f, -s / 2.0f, (static_cast<float>(_width) - 0.5f) * s,
                    (static_cast<float>(_height) - 0.5f) * s});
}

void QEraseGroundMesh::ApplyDisplayArea() {
    TakeComponents();
    const unsigned version = GetTransform().Version();
    // LateUpdate comes through here, so this check spares the material a rewrite while the board
    // stands still.
    if (version == _clipVersion) return;
    _clipVersion = version;
    _meshRender->OwnMaterial()->SetVector("_MaskArea", LocalRectToWorld(GetTransform(), _displayArea));
}

// The clip is a world rectangle, so it follows the board when the board moves or scales.
void QEraseGroundMesh::LateUpdate() { ApplyDisplayArea(); }

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseGroundMesh, "QMatch3.QEraseGroundMesh", QComponentBase)
