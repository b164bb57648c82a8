#pragma once

#include "engine/scene/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Vertices, colours, texture coordinates and triangles in the owner's local space. Texture
// coordinates can be replaced on their own (the board's ground pieces swap them to change a
// picture) without touching positions or triangles.
class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<Color> colors;  // empty: white
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;

    void SetUvs(std::vector<glm::vec2> newUvs);
    // Bumped when positions or triangles change, not when only UVs do.
    unsigned GeometryVersion() const { return geometryVersion_; }
    unsigned UvVersion() const { return uvVersion_; }
    void MarkGeometryChanged() { ++geometryVersion_; }

private:
    unsigned geometryVersion_ = 0;
    unsigned uvVersion_ = 0;
};

}  // namespace engine
