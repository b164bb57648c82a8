/*
 * Hands the material to the particle system as its shared one; without a system in psRender the
 * call does nothing.
 */
#include "game/ui/widgets/QFxMaterial.h"

#include "engine/render/Material.h"

void QFxMaterial::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (engine::ParticleSystem* system = psRender.Get()) system->SetSharedMaterial(std::move(material));
}

POMVALE_COMPONENT(QFxMaterial, "QFxMaterial", QComponentBase)
