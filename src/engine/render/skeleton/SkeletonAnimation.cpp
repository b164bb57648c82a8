/*
 * Plays one animation at a time on a skeleton and draws its sprite parts. Awake finds the data by
 * name and starts the first animation; from then on StepAll moves the time of each active skeleton
 * in the given world. SetData, SetAnimation and Step each end in UpdatePose when they change
 * something, so the stored poses match the current time. Collect and the bone queries only read
 * those poses, which are in the object's own space; Collect applies the object's transform last.
 */
#include "engine/render/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/Sprite.h"
#include "engine/render/skeleton/SkeletonData.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Enabled skeletons of all worlds, as plain pointers that own nothing; StepAll picks out those of
// the world it is given.
std::vector<SkeletonAnimation*>& Live() {
    static std::vector<SkeletonAnimation*> skeletons;
    return skeletons;
}

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Moves a point in the z = 0 plane by a matrix stored in columns, with the translation in m[3];
// the z of the result is dropped.
glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

}  // namespace

void SkeletonAnimation::Awake() {
    // Data set before Awake wins over the name in the template.
    if (!data_ && !dataName_.empty()) {
        auto data = SkeletonData::Find(dataName_);
        if (!data) base::Log::Errorf("{}: no skeleton data \"{}\"", Owner().Path(), dataName_);
        SetData(std::move(data));
    }
    if (data_ && !startAnimation_.empty()) SetAnimation(0, startAnimation_, startLoop_);
}

void SkeletonAnimation::OnEnable() { Live().push_back(this); }

void SkeletonAnimation::OnDisable() { std::erase(Live(), this); }

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // This points into the data just replaced, so it must be reset before UpdatePose reads it. The
    // sprites are stored by slot index of the old data and have to be found again as well.
    animation_ = nullptr;
    time_ = 0.0f;
    loop_ = false;
    sprites_.clear();
    spritesResolved_ = false;
    UpdatePose();
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (track != 0) {
        base::Log::Errorf("{}: skeletons play on track 0 only, not {}", Owner().Path(), track);
        return false;
    }
    // The lookup comes before any change, so a failed call leaves the current animation running.
    // Naming the animation already playing rewinds it to 0.
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation) return false;
    animation_ = animation;
    loop_ = loop;
    time_ = 0.0f;
    // Posed at once, so that a draw or a bone query before the next Step sees the new animation's
    // first frame.
    UpdatePose();
    return true;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return data_ && data_->FindAnimation(name);
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    return animation ? animation->duration : 0.0f;
}

std::string_view SkeletonAnimation::AnimationName() const {
    return animation_ ? std::string_view(animation_->name) : std::string_view();
}

// A looping animation never completes; a once-only one does when Step has clamped its time to the
// duration.
bool SkeletonAnimation::IsComplete() const { return animation_ && !loop_ && time_ >= animation_->duration; }

void SkeletonAnimation::SetAnimatedSprite(std::string_view spriteName) {
    base::Log::Warningf("{}: a skeleton has no single sprite to swap for \"{}\"", Owner().Path(), spriteName);
}

void SkeletonAnimation::StepAll(World& world) {
    const float dt = world.GetTime().DeltaTime();
    // Stepping never adds or removes skeletons, so the live list can be walked as it is.
    for (SkeletonAnimation* skeleton : Live()) {
        if (&skeleton->Owner().GetWorld() == &world && skeleton->IsActiveAndEnabled()) skeleton->Step(dt);
    }
}

void SkeletonAnimation::Step(float seconds) {
    if (!animation_ || seconds <= 0.0f) return;
    const float duration = animation_->duration;
    time_ += seconds * speed_;
    if (loop_) {
        // With a duration of 2, a time of 1.9 and a step of 0.3 at speed 1, 2.2 wraps to 0.2. A
        // duration of 0 is kept away from fmod, which would give NaN, and a time below 0 is held
        // at 0.
        time_ = duration > 0.0f ? std::fmod(std::max(time_, 0.0f), duration) : 0.0f;
    } else {
        time_ = std::clamp(time_, 0.0f, duration);
    }
    UpdatePose();
}

// Rebuilds every bone's pose from the setup values and the timelines at time_. One forward pass is
// enough because the data lists a parent before its children, so poses_[bone.parent] is already
// final when a child reads it.
void SkeletonAnimation::UpdatePose() {
    if (!data_) {
        poses_.clear();
        return;
    }
    const auto& bones = data_->Bones();
    poses_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonBone& bone = bones[i];
        glm::vec2 position = bone.position;
        float rotation = bone.rotation;
        glm::vec2 scale = bone.scale;
        if (animation_) {
            for (const BoneTimeline& timeline : animation_->timelines) {
                // Timelines change the setup pose and don't replace it: a bone set up at 10
                // degrees with a rotation value of 20 stands at 30. Scale multiplies, so a value
                // of 1 leaves it alone.
                if (timeline.bone != static_cast<int>(i)) continue;
                const glm::vec2 value = timeline.Evaluate(time_);
                switch (timeline.property) {
                    case BoneTimeline::Property::Rotation:
                        rotation += value.x;
                        break;
                    case BoneTimeline::Property::Position:
                        position += value;
                        break;
                    case BoneTimeline::Property::Scale:
                        scale *= value;
                        break;
                }
            }
        }
        const float c = std::cos(rotation * kDegrees), s = std::sin(rotation * kDegrees);
        Pose local;
        // Scale acts along the bone's own axes before the turn: 90 degrees with a scale of (2, 1)
        // gives x = (0, 2) and y = (-1, 0).
        local.x = glm::vec2(c, s) * scale.x;
        local.y = glm::vec2(-s, c) * scale.y;
        local.origin = position;
        local.rotation = rotation;
        if (bone.parent < 0) {
            poses_[i] = local;
            continue;
        }
        const Pose& parent = poses_[static_cast<std::size_t>(bone.parent)];
        Pose& world = poses_[i];
        world.x = parent.x * local.x.x + parent.y * local.x.y;
        world.y = parent.x * local.y.x + parent.y * local.y.y;
        // A parent at (5, 0) turned by 90 degrees puts a child positioned at (10, 0) at (5, 10).
        world.origin = parent.origin + parent.x * local.origin.x + parent.y * local.origin.y;
        // A plain sum of degrees, not read back from the axes, so it can pass 360 and takes no
        // account of scale.
        world.rotation = parent.rotation + local.rotation;
    }
}

glm::vec2 SkeletonAnimation::BonePosition(std::string_view bone) const {
    const int index = data_ ? data_->FindBone(bone) : -1;
    return index >= 0 && static_cast<std::size_t>(index) < poses_.size()
               ? poses_[static_cast<std::size_t>(index)].origin
               : glm::vec2(0.0f);
}

float SkeletonAnimation::BoneRotation(std::string_view bone) const {
    const int index = data_ ? data_->FindBone(bone) : -1;
    return index >= 0 && static_cast<std::size_t>(index) < poses_.size()
               ? poses_[static_cast<std::size_t>(index)].rotation
               : 0.0f;
}

void SkeletonAnimation::Collect(DrawList& list, std::uint32_t treeOrder) {
    if (!data_) return;
    const auto& slots = data_->Slots();
    if (!spritesResolved_) {
        // Looked up once, so that a part whose sprite is missing is reported once and not every frame.
        sprites_.assign(slots.size(), nullptr);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // A slot may name no sprite; its entry stays null and the draw loop skips it without a
            // message.
            if (slots[i].sprite.empty()) continue;
            sprites_[i] = SpriteLookup::Find(slots[i].sprite);
            if (!sprites_[i])
                base::Log::Errorf("{}: slot \"{}\" has no sprite \"{}\"", Owner().Path(), slots[i].name,
                                  slots[i].sprite);
        }
        spritesResolved_ = true;
    }
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Sprite* sprite = sprites_[i].get();
        if (!sprite) continue;
        const SkeletonSlot& slot = slots[i];
        const Color color = Tinted({slot.color.r * color_.r, slot.color.g * color_.g, slot.color.b * color_.b,
                                    slot.color.a * color_.a});
        if (color.a <= 0.0f) continue;
        // Parsing refuses a slot without a known bone, and SetData has sized poses_ to the bones,
        // so the index is in range.
        const Pose& pose = poses_[static_cast<std::size_t>(slot.bone)];
        const glm::vec2 size = sprite->Size();
        // The pivot is a fraction of the size and lands on the bone's origin: a 100 by 50 sprite
        // with pivot (0.5, 0) spans x from -50 to 50 and y from 0 to 50.
        const glm::vec2 origin = -sprite->pivot * size;
        const glm::vec4 uv = sprite->Uv();
        const glm::vec2 corners[4] = {origin, origin + glm::vec2(size.x, 0.0f), origin + size,
                                      origin + glm::vec2(0.0f, size.y)};
        // In the same order as the corners; kQuad's two triangles share the diagonal from 0 to 2.
        const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
        Vertex vertices[4];
        for (int k = 0; k < 4; ++k) {
            // First through the bone into the object's space, then through the object's matrix
            // into the world.
            const glm::vec2 local = pose.origin + pose.x * corners[k].x + pose.y * corners[k].y;
            vertices[k] = MakeVertex(Apply(toWorld, local), color, uvs[k]);
        }
        // Slots draw in their order within the skeleton's own place in the sort.
        list.Add(KeyFor(treeOrder, static_cast<std::uint32_t>(i)), sprite->texture.get(), Blend(), vertices,
                 4, kQuad, 6, Clip());
    }
}

// Awake uses the data, animation and loop fields as starting values, while speed and color are the
// live members that Step and Collect read.
void SkeletonAnimation::Describe(ClassBuilder<SkeletonAnimation>& c) {
    c.Field("data", &SkeletonAnimation::dataName_);
    c.Field("animation", &SkeletonAnimation::startAnimation_);
    c.Field("loop", &SkeletonAnimation::startLoop_);
    c.Field("speed", &SkeletonAnimation::speed_);
    c.Field("color", &SkeletonAnimation::color_);
}

}  // namespace engine

POMVALE_COMPONENT(engine::SkeletonAnimation, "SkeletonAnimation", engine::Component)
