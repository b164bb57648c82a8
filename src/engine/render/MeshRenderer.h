#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Texture;

// Draws a mesh with a texture and the renderer's material (tint, mask area, blend).
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void Collect(DrawList& list, std::uint32_t treeOrder) override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Texture> texture_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
