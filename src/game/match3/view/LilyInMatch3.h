#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QDirection.h"

namespace QMatch3 {

// The character of save-Lily levels: she stands by the board, walks to a ladder, climbs to the
// next area and cheers at the end. The map grid drives her along the ladders. Each pose is a
// skeleton of its own with one animation, "animation"; only the current pose shows.
class LilyInMatch3 : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<LilyInMatch3>& c) {
        c.Field("stand", &LilyInMatch3::stand);
        c.Field("walk", &LilyInMatch3::walk);
        c.Field("climb", &LilyInMatch3::climb);
        c.Field("success", &LilyInMatch3::success);
        c.Field("left", &LilyInMatch3::left);
        c.Field("right", &LilyInMatch3::right);
        c.Field("top", &LilyInMatch3::top);
        c.Field("bottom", &LilyInMatch3::bottom);
    }

    engine::Ref<engine::SkeletonAnimation> stand;
    engine::Ref<engine::SkeletonAnimation> walk;
    engine::Ref<engine::SkeletonAnimation> climb;
    engine::Ref<engine::SkeletonAnimation> success;
    // Markers of her bounds, for the HUD's highlight frame.
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> bottom;

    virtual void Init(glm::vec2 localPos, QDirection dir);
    // Standing toward RIGHT mirrors her; every other direction does not.
    virtual void Stand(QDirection dir);
    // She faces the way she walks.
    virtual void Walk(glm::vec2 mapPos, float duration);
    virtual void Climb(glm::vec2 mapPos, float duration);
    virtual void Success();
    // Fades the pose shown, and the climbing skeleton with it.
    virtual void DoFade(float duration);

    // Sets the named animation on track 0 at `scale` speed when the skeleton has it; a once-only
    // animation runs `callback` after its length (at once, next frame, when it is missing).
    void PlayAnimation(engine::SkeletonAnimation* skeleton, std::string_view animationName, bool loop,
                       float scale, std::function<void()> callback = {});
    static float GetAnimationTime(const engine::SkeletonAnimation* skeleton, std::string_view name);

    engine::SkeletonAnimation* shownPose() const { return _skeleton.Get(); }

    static constexpr const char* kAnimation = "animation";
    // Her skeletons draw on "Element" above the ladders she climbs (theirs go up to 1000).
    static constexpr int kOrder = 1100;

protected:
    void Awake() override;

private:
    // Shows only `pose` and loops its animation at `speed`.
    void ShowPose(const engine::Ref<engine::SkeletonAnimation>& pose, float speed);
    engine::Ref<engine::SkeletonAnimation> _skeleton;
};

}  // namespace QMatch3
