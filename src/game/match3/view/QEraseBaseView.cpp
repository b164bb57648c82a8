/*
 * Fades a view by swapping the materials of the renderers below it between the shared ones and
 * private copies. The first SetAlpha fills three lists in step, so one index means the same
 * renderer in each, and later calls only walk them.
 */
#include "game/match3/view/QEraseBaseView.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace QMatch3 {

namespace {

// Renderers of the templates come without a material; the views give them this one, so that every
// view renderer can fade and all of them still draw as one batch while fully shown.
const std::shared_ptr<engine::Material>& SharedSpriteMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = engine::Material::Create("sprite");
        made->SetColor("_Color", engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        return made;
    }();
    return material;
}

}  // namespace

void QEraseBaseView::SetAlpha(float alpha) {
    if (!_rendersGathered) {
        _rendersGathered = true;
        for (engine::Renderer* renderer : Owner().GetComponentsInChildren<engine::Renderer>(true)) {
            _renders.emplace_back(renderer);
            // The fallback has to be set before the material is read back, because the private
            // copy is cloned from it.
            if (!renderer->SharedMaterial()) renderer->SetSharedMaterial(SharedSpriteMaterial());
            const std::shared_ptr<engine::Material>& shared = renderer->SharedMaterial();
            sharedMaterials.push_back(shared);
            copyedMaterials.push_back(shared ? shared->Clone() : nullptr);
        }
    }
    for (std::size_t i = 0; i < _renders.size(); ++i) {
        engine::Renderer* renderer = _renders[i].Get();
        // A destroyed renderer keeps its slot; removing it would shift the indexes against the two
        // material lists.
        if (!renderer) continue;
        if (alpha >= 0.98f) {
            renderer->SetSharedMaterial(sharedMaterials[i]);
            continue;
        }
        const std::shared_ptr<engine::Material>& copy = copyedMaterials[i];
        if (copy) {
            for (const char* property : {"_Color", "_TintColor"}) {
                if (!copy->HasProperty(property)) continue;
                engine::Color color = copy->GetColor(property);
                // The alpha replaces the material's own rather than scaling it: a tint with alpha
                // 0.5 faded to 0.9 draws at 0.9. Red, green and blue stay.
                color.a = alpha;
                copy->SetColor(property, color);
                break;
            }
        }
        renderer->SetSharedMaterial(copy);
    }
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseBaseView, "QMatch3.QEraseBaseView", QComponentBase)
