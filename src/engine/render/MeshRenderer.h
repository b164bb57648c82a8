#pragma once

#include "engine/anim/Animatable.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Texture;

// Draws a mesh with a texture and the renderer's material (tint, mask area, blend). Clips tint it
// as a whole, over its vertex colours.
class MeshRenderer : public Renderer, public Animatable {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void Collect(DrawList& list, std::uint32_t treeOrder) override;

    Color AnimatedColor() const override { return tint_; }
    void SetAnimatedColor(const Color& color) override { tint_ = color; }
    // A mesh's picture is its texture, not a sprite: the request is logged and ignored.
    void SetAnimatedSprite(std::string_view spriteName) override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Texture> texture_;
    std::vector<Vertex> scratch_;
    Color tint_{};
};

}  // namespace engine
