#pragma once

#include <memory>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

// Base of every component that draws in the world: sprites, meshes, world text, particles, trails.
// It carries the sorting layer and order; UI graphics draw through their canvas instead.
class Renderer : public Component {
public:
    int SortingLayer() const { return sortingLayer_; }
    std::string_view SortingLayerName() const;
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The shared material, or the renderer's own copy once Material() was asked for.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Makes (once) and returns a copy of the material that only this renderer uses.
    const std::shared_ptr<Material>& OwnMaterial();

    // Object layer (0..31) that cameras select by their culling mask; 0 is seen by every camera
    // that keeps the default mask.
    int CullingLayer() const { return cullingLayer_; }
    void SetCullingLayer(int layer) { cullingLayer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    // The rectangle cut out of everything this renderer draws ("_MaskArea" with "_MaskOutside"),
    // or null; the render system hands it to the draw list around Collect.
    const glm::vec4* MaskHole() const;

    // Adds this renderer's triangles to the camera's list; only called while active and enabled.
    virtual void Collect(DrawList& list, std::uint32_t treeOrder) = 0;

protected:
    SortKey KeyFor(std::uint32_t treeOrder, std::uint32_t sub = 0) const {
        return {sortingLayer_, sortingOrder_, treeOrder, sub};
    }
    // The colour after the material's "_Color" and "_TintColor", its blend and its "_MaskArea"
    // (null when there is none or when it is a hole).
    Color Tinted(const Color& color) const;
    BlendMode Blend() const;
    const glm::vec4* Clip() const;
    static Vertex MakeVertex(glm::vec2 position, const Color& color, glm::vec2 uv);
    static std::uint8_t ToByte(float channel);

private:
    int sortingLayer_ = 1;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    int cullingLayer_ = 0;
};

}  // namespace engine
