#pragma once

#include "base/Random.h"
#include "engine/anim/Animatable.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class World;
template <typename T>
class ClassBuilder;

// A value drawn at random between two ends for each particle (both ends equal for a constant).
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    float Sample(base::Random& random) const { return min == max ? min : random.Range(min, max); }
};

// A value over a particle's life (0..1), linear between keys; empty means 1 throughout.
struct LifeCurve {
    std::vector<glm::vec2> keys;  // (time, value)
    float Evaluate(float t) const;
};

// The ribbon a particle leaves: seconds a point of it lasts (0: no trail), its width at the head
// in times the particle's size, and its colour there (times the particle's); it narrows to
// nothing and fades out towards its tail.
struct ParticleTrail {
    float time = 0.0f;
    float width = 0.5f;
    Color color{};
};

struct Burst {
    float time = 0.0f;
    int count = 0;
};

// A particle effect: emits sprites over its duration and by bursts, moves them with speed and
// gravity, and changes size, colour and speed over their life; a particle can leave a trail that
// tapers and fades behind it. Each system draws from its own seeded random source, so an effect
// plays the same way every run whatever else is random. Clips tint the whole effect (particles
// already flying included) and swap its sprite through Animatable.
class ParticleSystem : public Renderer, public Animatable {
public:
    POMVALE_NESTED_ENUM(Shape, int, Point, Circle, Cone)
    POMVALE_NESTED_ENUM(Space, int, Local, World)
    // Points a trail keeps; at the frame rate that is its longest length in frames.
    static constexpr int kTrailPoints = 16;

    // Settings, as effect recipes write them.
    float duration = 1.0f;
    bool loop = false;
    float startDelay = 0.0f;
    MinMax lifetime{1.0f, 1.0f};
    MinMax speed{100.0f, 100.0f};
    MinMax size{32.0f, 32.0f};
    MinMax rotation{0.0f, 0.0f};      // degrees at birth
    MinMax angularSpeed{0.0f, 0.0f};  // degrees a second
    Color color{};
    float gravity = 0.0f;  // units a second squared, downwards
    float rate = 10.0f;    // particles a second while emitting
    std::vector<Burst> bursts;
    Shape shape = Shape::Point;
    float radius = 0.0f;      // circle radius, cone start radius
    float coneAngle = 30.0f;  // degrees either side of up
    int maxParticles = 200;
    Space space = Space::Local;
    bool scaleWithTransform = true;
    std::uint32_t seed = 0;  // 0: from the object's name
    bool playOnAwake = true;
    LifeCurve sizeOverLife, alphaOverLife, speedOverLife;
    std::vector<Color> colorOverLife;  // evenly spaced over life; empty: no change
    std::shared_ptr<const Sprite> sprite;
    SpriteName spriteName;  // found through the sprite lookup when `sprite` is not set
    BlendMode blend = BlendMode::Alpha;  // the blend when the system has no material
    ParticleTrail trail;

    // Control, each with its children's systems (the effect's sub-emitters) unless told not to.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    bool IsAlive() const;  // playing, or particles still showing
    bool EmissionEnabled() const { return emission_; }
    void SetEmissionEnabled(bool enabled) { emission_ = enabled; }
    std::size_t ParticleCount() const { return particles_.size(); }
    float Time() const { return time_; }

    // Seconds the effect lasts: -1 while a looping one emits; see the effect-length rule.
    static float Length(GameObject& root);
    // Plays from nothing: no particles, emission on, every system of the subtree restarted.
    static void PlayAll(GameObject& root);
    // Stops for good: emission off, particles cleared, every system of the subtree stopped.
    static void StopAll(GameObject& root);

    // Advances every playing system of `world` by its scaled frame time.
    static void StepAll(World& world);
    void Step(float seconds);

    void Collect(DrawList& list, std::uint32_t treeOrder) override;
    static void Describe(ClassBuilder<ParticleSystem>& c);

    Color AnimatedColor() const override { return tint_; }
    void SetAnimatedColor(const Color& color) override { tint_ = color; }
    void SetAnimatedSprite(std::string_view spriteName) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TrailPoint {
        glm::vec2 position;
        float age;
    };
    struct Particle {
        glm::vec2 position, velocity;
        float age, lifetime, size, rotation, angularSpeed;
        Color color;
        // Where the particle was, newest first; a fixed ring, so trails never allocate.
        TrailPoint path[kTrailPoints];
        int pathCount;
    };
    void Spawn(int count);
    void StepTrail(Particle& p, float seconds) const;
    void CollectTrails(DrawList& list, const SortKey& key, const Texture* texture, glm::vec4 uv) const;
    const Sprite* ResolvedSprite();
    std::vector<ParticleSystem*> Subtree(bool withChildren);

    std::vector<Particle> particles_;
    base::Random random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emission_ = true;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::size_t nextBurst_ = 0;
    Color tint_{};
    bool spriteLooked_ = false;
};

}  // namespace engine
