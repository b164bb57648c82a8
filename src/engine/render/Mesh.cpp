/*
 * Replaces the texture coordinates and bumps only the UV version, leaving the geometry version
 * alone.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::SetUvs(std::vector<glm::vec2> newUvs) {
    uvs = std::move(newUvs);
    ++uvVersion_;
}

}  // namespace engine
