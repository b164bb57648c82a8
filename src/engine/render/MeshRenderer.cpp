#include "engine/render/MeshRenderer.h"

#include "base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::Collect(DrawList& list, std::uint32_t treeOrder) {
    if (!mesh_ || mesh_->positions.empty() || mesh_->triangles.empty()) return;
    const Mesh& mesh = *mesh_;
    const glm::mat4& m = GetTransform().LocalToWorld();
    const Color tint = Tinted(tint_);
    // The world copy is rebuilt every frame into storage kept from the last one; the mesh itself
    // is never rewritten, so replacing its texture coordinates costs nothing here.
    scratch_.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3& p = mesh.positions[i];
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        scratch_[i] = MakeVertex({m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]}, c, uv);
    }
    for (std::uint32_t index : mesh.triangles) {
        if (index >= scratch_.size()) return;  // a broken mesh draws nothing rather than garbage
    }
    list.Add(KeyFor(treeOrder), texture_.get(), Blend(), scratch_.data(), scratch_.size(), mesh.triangles.data(),
             mesh.triangles.size() - mesh.triangles.size() % 3, Clip());
}

void MeshRenderer::SetAnimatedSprite(std::string_view spriteName) {
    base::Log::Warningf("{}: a mesh has no sprite to swap for \"{}\"", Owner().Path(), spriteName);
}

}  // namespace engine

POMVALE_COMPONENT(engine::MeshRenderer, "MeshRenderer", engine::Component)
