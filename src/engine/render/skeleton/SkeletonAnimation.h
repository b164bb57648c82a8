#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"

namespace engine {

class Sprite;
class SkeletonData;
struct SkeletonAnimationData;
class World;
template <typename T>
class ClassBuilder;

// An animated character: poses the bones of its skeleton data with the animation on track 0 and
// draws the sprite parts hung on them, in slot order, at its object's transform. It steps in the
// animation phase on the scaled frame time, times its speed; its colour (alpha included) tints
// every part, and clips drive that colour through Animatable.
class SkeletonAnimation : public Renderer, public Animatable {
public:
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    // Shows the data's setup pose with no animation.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Starts the named animation from its start on a track. There is one track, 0: another track,
    // missing data or an unknown name changes nothing and answers false.
    bool SetAnimation(int track, std::string_view name, bool loop);
    bool HasAnimation(std::string_view name) const;
    // Seconds of the named animation at speed 1; 0 when the data lacks it.
    float AnimationDuration(std::string_view name) const;
    // The animation playing on track 0 (empty for none), its time and whether a once-only one ended.
    std::string_view AnimationName() const;
    bool Loops() const { return loop_; }
    float TrackTime() const { return time_; }
    bool IsComplete() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Where a bone is now, in the object's local units; the object's origin for an unknown bone.
    glm::vec2 BonePosition(std::string_view bone) const;
    float BoneRotation(std::string_view bone) const;  // degrees, summed down from the root

    Color AnimatedColor() const override { return color_; }
    void SetAnimatedColor(const Color& color) override { color_ = color; }
    // A skeleton has a sprite per slot, not one to swap: the request is logged and ignored.
    void SetAnimatedSprite(std::string_view spriteName) override;

    // Advances every enabled skeleton of `world` by its scaled frame time.
    static void StepAll(World& world);
    void Step(float seconds);

    void Collect(DrawList& list, std::uint32_t treeOrder) override;
    static void Describe(ClassBuilder<SkeletonAnimation>& c);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A 2D affine transform: columns x, y of the linear part and the translation.
    struct Pose {
        glm::vec2 x{1.0f, 0.0f}, y{0.0f, 1.0f}, origin{0.0f};
        float rotation = 0.0f;
    };
    void UpdatePose();

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonAnimationData* animation_ = nullptr;
    std::vector<Pose> poses_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;  // per slot, found when first drawn
    bool spritesResolved_ = false;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool loop_ = false;
    Color color_{};

    // Template fields: the data by name, and the animation it starts with.
    std::string dataName_;
    std::string startAnimation_;
    bool startLoop_ = true;
};

}  // namespace engine
