#pragma once

#include <memory>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

namespace engine {
class Material;
}

// Swaps the material of an effect's particles (a tinted variant of one effect).
class QFxMaterial : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QFxMaterial>& c) {
        c.Field("psRender", &QFxMaterial::psRender);
    }

    // Particles and their trails draw with the one material of the system.
    void SetMaterial(std::shared_ptr<engine::Material> material);

    engine::Ref<engine::ParticleSystem> psRender;
};
