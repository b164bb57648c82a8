#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Texture;

// The triangles of one canvas in world units, in drawing order: runs of one texture, blend and
// clip rectangle. Kept between frames so that a steady canvas allocates nothing.
class UiMesh {
public:
    struct Run {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::optional<glm::vec4> clip;  // world x0, y0, x1, y1
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t sub = 0;  // which graphic of the canvas, in tree order
    };

    void Clear() {
        vertices_.clear();
        indices_.clear();
        runs_.clear();
    }
    // Graphics added from now on take this clip rectangle and sub-order, and their vertices' alpha
    // is multiplied by `alpha` (the fade of the groups above them).
    void Begin(std::uint32_t sub, std::optional<glm::vec4> clip, const Texture* texture, BlendMode blend, float alpha = 1.0f);
    // Switches the texture within the current graphic (text whose glyphs span two atlases).
    void SetTexture(const Texture* texture) { next_.texture = texture; }
    // A quad from corners bottom left, bottom right, top right, top left, with texture coordinates
    // u0, v0 (bottom left) .. u1, v1 (top right).
    void AddQuad(const glm::vec2 corners[4], const glm::vec4& uv, const Color& color);
    void AddQuad(glm::vec2 min, glm::vec2 max, const glm::vec4& uv, const Color& color);
    // Triangles of arbitrary vertices (the immediate-mode GUI's lists).
    void AddTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Run>& Runs() const { return runs_; }

    static Vertex MakeVertex(glm::vec2 position, glm::vec2 uv, const Color& color);

private:
    Run& Current();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    Run next_;
    float alpha_ = 1.0f;
};

}  // namespace engine
