/*
 * Collects quads and triangle lists into shared vertex and index arrays, split into runs of one
 * state each. Begin and SetTexture only record the state to come; the next Add call opens a run if
 * that state differs from the last run's, so a graphic that adds nothing leaves no run. Clear
 * keeps the pending state and alpha, so Begin has to come before the first Add of a new graphic.
 */
#include "engine/gui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps before scaling, since a value past 255 would not fit the byte; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Vertex UiMesh::MakeVertex(glm::vec2 position, glm::vec2 uv, const Color& color) {
    Vertex vertex;
    vertex.position = position;
    vertex.r = Byte(color.r);
    vertex.g = Byte(color.g);
    vertex.b = Byte(color.b);
    vertex.a = Byte(color.a);
    vertex.uv = uv;
    return vertex;
}

void UiMesh::Begin(std::uint32_t sub, std::optional<glm::vec4> clip, const Texture* texture, BlendMode blend, float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    next_.sub = sub;
    next_.clip = clip;
    next_.texture = texture;
    next_.blend = blend;
}

// Compares with the last run only: an earlier run of the same state is not reopened, as that would
// change the drawing order.
UiMesh::Run& UiMesh::Current() {
    if (runs_.empty() || runs_.back().sub != next_.sub || runs_.back().texture != next_.texture ||
        runs_.back().blend != next_.blend || runs_.back().clip != next_.clip) {
        Run run = next_;
        run.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        run.firstIndex = static_cast<std::uint32_t>(indices_.size());
        run.vertexCount = 0;
        run.indexCount = 0;
        runs_.push_back(run);
    }
    return runs_.back();
}

void UiMesh::AddQuad(const glm::vec2 corners[4], const glm::vec4& uv, const Color& tint) {
    Run& run = Current();
    Color color = tint;
    color.a *= alpha_;
    // Indices count from the run's first vertex, not the array's: the third quad of a run has base
    // 8 wherever the run starts.
    const auto base = static_cast<std::uint32_t>(vertices_.size() - run.firstVertex);
    vertices_.push_back(MakeVertex(corners[0], {uv.x, uv.y}, color));
    vertices_.push_back(MakeVertex(corners[1], {uv.z, uv.y}, color));
    vertices_.push_back(MakeVertex(corners[2], {uv.z, uv.w}, color));
    vertices_.push_back(MakeVertex(corners[3], {uv.x, uv.w}, color));
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + index);
    run.vertexCount += 4;
    run.indexCount += 6;
}

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, const glm::vec4& uv, const Color& color) {
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    AddQuad(corners, uv, color);
}

void UiMesh::AddTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                          std::size_t indexCount) {
    Run& run = Current();
    const auto base = static_cast<std::uint32_t>(vertices_.size() - run.firstVertex);
    const std::size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // These vertices already hold byte alpha, so the fade scales it in place: 200 at 0.5 becomes
    // 100.
    if (alpha_ < 1.0f) {
        for (std::size_t i = first; i < vertices_.size(); ++i)
            vertices_[i].a = static_cast<std::uint8_t>(std::lround(vertices_[i].a * alpha_));
    }
    for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    run.vertexCount += static_cast<std::uint32_t>(vertexCount);
    run.indexCount += static_cast<std::uint32_t>(indexCount);
}

}  // namespace engine
