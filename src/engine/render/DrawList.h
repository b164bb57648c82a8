#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Texture;

// One vertex as the device draws it: world position, colour and texture coordinates.
struct Vertex {
    glm::vec2 position;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    glm::vec2 uv;
};

// The sort key of everything drawn: sorting layer, then order in layer, then tree order (the
// depth-first index of the drawing object in the scene, so that later siblings draw on top).
struct SortKey {
    int layer = 1;
    int order = 0;
    std::uint32_t treeOrder = 0;
    std::uint32_t sub = 0;  // several pieces of one renderer (text outline before glyphs)
    friend bool operator<(const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.treeOrder != b.treeOrder) return a.treeOrder < b.treeOrder;
        return a.sub < b.sub;
    }
};

// A run of triangles with one texture, blend mode and clip rectangle.
struct DrawItem {
    SortKey key;
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    bool clipped = false;
    glm::vec4 clip{0.0f};  // world rectangle x0, y0, x1, y1 when clipped
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The part of two clip rectangles (x0, y0, x1, y1) that lies in both; empty when they do not meet.
glm::vec4 IntersectClips(const glm::vec4& a, const glm::vec4& b);

// What one camera draws this frame: vertices and indices of every renderer, then sorted items.
// Reused frame to frame without freeing its storage, so that a steady frame allocates nothing.
class DrawList {
public:
    void Clear();
    // Adds triangles; indices are relative to the vertices added in the same call.
    void Add(const SortKey& key, const Texture* texture, BlendMode blend, const Vertex* vertices,
             std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount,
             const glm::vec4* clip = nullptr);
    // A textured quad from four corners (bottom left, bottom right, top right, top left).
    void AddQuad(const SortKey& key, const Texture* texture, BlendMode blend, const Vertex corners[4],
                 const glm::vec4* clip = nullptr);
    // A world rectangle that every later addition is clipped to as well (a subtree's clip, set
    // while its renderers collect); null for none. The rectangle must outlive the additions.
    void SetScopeClip(const glm::vec4* clip) { scopeClip_ = clip; }
    // A world rectangle cut out of every later addition (a renderer's mask hole): what is added
    // draws only around it, as up to four clipped bands over the same vertices; null for none.
    void SetHole(const glm::vec4* hole) { hole_ = hole; }
    // Stable sort by key; adjacent items with one texture, blend and clip merge into one batch.
    void Sort();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawItem>& Items() const { return items_; }

private:
    void AddItem(DrawItem item, std::uint32_t base, const std::uint32_t* indices, std::size_t indexCount);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawItem> items_;
    std::vector<DrawItem> sorted_;
    std::vector<std::uint32_t> sortedIndices_;
    const glm::vec4* scopeClip_ = nullptr;
    const glm::vec4* hole_ = nullptr;
};

}  // namespace engine
