#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QDirection.h"

namespace QMatch3 {

// The character of save-Lily levels: she stands by the board, walks to a ladder, climbs to the
// next area and cheers at the end. The map grid drives her along the ladders.
// TODO(feature): her poses and skeleton animations come with the animated characters; until then
// she only moves.
class LilyInMatch3 : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<LilyInMatch3>& c) {
        c.Field("left", &LilyInMatch3::left);
        c.Field("right", &LilyInMatch3::right);
        c.Field("top", &LilyInMatch3::top);
        c.Field("bottom", &LilyInMatch3::bottom);
    }

    // Markers of her bounds, for the HUD's highlight frame.
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> bottom;

    virtual void Init(glm::vec2 localPos, QDirection dir);
    virtual void Stand(QDirection dir);
    virtual void Walk(glm::vec2 mapPos, float duration);
    virtual void Climb(glm::vec2 mapPos, float duration);
    virtual void Success();
    virtual void DoFade(float duration);
};

}  // namespace QMatch3
