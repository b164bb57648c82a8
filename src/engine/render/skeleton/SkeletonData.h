#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"

namespace engine {

// A bone of the setup pose, relative to its parent (or to the skeleton's object for a root).
struct SkeletonBone {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    glm::vec2 position{0.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
    glm::vec2 scale{1.0f};
};

// A sprite part hung on a bone; slots draw in their listed order, later ones on top.
struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string sprite;  // empty: the slot shows nothing
    Color color{};
};

// One bone's keys for one property: rotation adds degrees to the setup pose, position adds an
// offset to it, scale multiplies it. Values are linear between keys and held outside them.
struct BoneTimeline {
    enum class Property { Rotation, Position, Scale };
    struct Key {
        float time = 0.0f;
        glm::vec2 value{0.0f};  // rotation uses x
    };
    int bone = 0;
    Property property = Property::Rotation;
    std::vector<Key> keys;

    glm::vec2 Evaluate(float time) const;
};

// A named animation of the skeleton's bones.
struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> timelines;
};

// A character's rig as its data file describes it (see docs/animation.md, "Skeletons"): bones,
// the sprite parts on them and the named animations that move them. Shared, read-only, by every
// skeleton component that shows the same character.
class SkeletonData {
public:
    // Reads the data file; null with `error` set when it is malformed or names what it lacks.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string& error);

    // Finds data by the name a template gives. The asset layer installs its lookup; without one
    // every name reads as missing.
    using Finder = std::function<std::shared_ptr<const SkeletonData>(std::string_view name)>;
    static void InstallLookup(Finder finder);
    static std::shared_ptr<const SkeletonData> Find(std::string_view name);

    const std::vector<SkeletonBone>& Bones() const { return bones_; }
    const std::vector<SkeletonSlot>& Slots() const { return slots_; }
    const std::vector<SkeletonAnimationData>& Animations() const { return animations_; }
    int FindBone(std::string_view name) const;  // -1 when there is none
    // The animation of that name (compared exactly), or null.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;

private:
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    std::vector<SkeletonAnimationData> animations_;
};

}  // namespace engine
