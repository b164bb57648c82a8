/*
 * Runs 2D particle effects on the CPU: a clock decides how many particles to spawn, each step ages
 * and moves them, and drawing turns them into textured quads over optional ribbon trails. Enabled
 * systems sit in one shared list, which StepAll walks for the world it is given. Play, Stop and
 * Pause only change flags and the clock, so Play by itself spawns nothing; that waits for Step or
 * a direct Emit. The codecs near the end carry ranges, curves, trails and bursts between recipe
 * JSON and the fields.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Holds plain pointers without owning them, so each OnEnable needs its OnDisable before the
// component goes away. The list spans all worlds, in the order the systems were enabled.
std::vector<ParticleSystem*>& Live() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

// Gives a system without a seed of its own a repeatable one from its name. The result is never 0,
// the value that Spawn reads as "no seed set". Reading the bytes as unsigned keeps those above 127
// from being sign-extended.
std::uint32_t NameSeed(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash == 0 ? 1 : hash;
}

constexpr float kDegrees = 3.14159265358979f / 180.0f;

}  // namespace

// Interpolates linearly between keys, which must be in ascending time, and holds the end values
// outside them. With keys (0, 1) and (0.5, 3), t = 0.25 gives 2 and t = 0.8 gives 3. An empty
// curve gives 1, so it leaves whatever it multiplies unchanged. Two keys at the same time make a
// jump: the first one's value holds at that time, the second one's just after it.
float LifeCurve::Evaluate(float t) const {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            const float span = keys[i].x - keys[i - 1].x;
            const float f = span > 0.0f ? (t - keys[i - 1].x) / span : 1.0f;
            return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * f;
        }
    }
    return keys.back().y;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() { Live().push_back(this); }

void ParticleSystem::OnDisable() { std::erase(Live(), this); }

std::vector<ParticleSystem*> ParticleSystem::Subtree(bool withChildren) {
    if (!withChildren) return {this};
    return Owner().GetComponentsInChildren<ParticleSystem>(true);
}

// Does one of three things for each system: a paused one resumes where it was, a playing one is
// left alone, and a stopped one restarts its clock, emission remainder and bursts. Particles still
// alive from an earlier run are kept; use Clear to remove them.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Subtree(withChildren)) {
        if (system->paused_) {
            system->paused_ = false;
            continue;
        }
        if (system->playing_) continue;
        // A restart replays the same effect: the random source starts from its seed again, at the
        // first emission, so that a seed set after the component woke still counts.
        system->seeded_ = false;
        system->playing_ = true;
        system->time_ = 0.0f;
        system->emitCarry_ = 0.0f;
        system->nextBurst_ = 0;
    }
}

// Ends emission but lets living particles finish, since Step goes on moving them. The pause flag
// is cleared too, or the next Play would take the system for a paused one and only resume it.
void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Subtree(withChildren)) {
        system->playing_ = false;
        system->paused_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Subtree(withChildren)) {
        // Only a playing system may be paused: with the flag set on a stopped one, the next Play
        // would clear it and move on without starting anything.
        if (system->playing_) system->paused_ = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Subtree(withChildren)) system->particles_.clear();
}

// Works on a stopped system too, and the particles then age in Step like the others. They still
// count against maxParticles.
void ParticleSystem::Emit(int count) { Spawn(count); }

// Stays true after Stop until the last particle has died.
bool ParticleSystem::IsAlive() const { return playing_ || !particles_.empty(); }

// Restarts the whole effect from nothing, and does nothing when the root itself has no system.
// Stop has to come before Play, because Play skips systems that are already playing and merely
// resumes paused ones. Emission is switched on again here because StopAll turns it off and Play
// does not touch that flag.
void ParticleSystem::PlayAll(GameObject& root) {
    ParticleSystem* own = root.GetComponent<ParticleSystem>();
    if (!own) return;
    own->Emit(0);
    own->Clear(true);
    for (ParticleSystem* system : own->Subtree(true)) system->emission_ = true;
    own->Stop(true);
    own->Play(true);
}

// Removes the particles at once, unlike Stop. Emission stays off until PlayAll, so a plain Play
// afterwards runs the clock without spawning from the rate or the bursts.
void ParticleSystem::StopAll(GameObject& root) {
    ParticleSystem* own = root.GetComponent<ParticleSystem>();
    if (!own) return;
    for (ParticleSystem* system : own->Subtree(true)) system->emission_ = false;
    own->Emit(0);
    own->Clear(true);
    own->Stop(true);
}

float ParticleSystem::Length(GameObject& root) {
    float longest = 0.0f;
    for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>(false)) {
        if (!system->emission_) continue;
        if (system->loop) return -1.0f;
        const float life = system->lifetime.max;
        const float length = system->startDelay + (system->rate <= 0.0f ? life : std::max(system->duration, life));
        longest = std::max(longest, length);
    }
    return longest;
}

void ParticleSystem::StepAll(World& world) {
    const float dt = world.GetTime().DeltaTime();
    // Stepping never adds or removes systems, so the live list can be walked as it is.
    for (ParticleSystem* system : Live()) {
        // The list is shared between worlds, so systems of other worlds are passed over; they move
        // with their own world's time.
        if (&system->Owner().GetWorld() == &world && system->IsActiveAndEnabled()) system->Step(dt);
    }
}

// Adds up to count particles and quietly drops those beyond maxParticles. Seeding happens even for
// a count of 0. The order of the random draws is part of the effect: adding, removing or moving
// one changes how every existing seed looks.
void ParticleSystem::Spawn(int count) {
    if (!seeded_) {
        random_.Seed(seed ? seed : NameSeed(Name()));
        seeded_ = true;
    }
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    const float scale = scaleWithTransform ? std::fabs(GetTransform().LossyScale().x) : 1.0f;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float angle = 90.0f * kDegrees;
        glm::vec2 offset{0.0f};
        if (shape == Shape::Circle) {
            angle = random_.Range(0.0f, 360.0f) * kDegrees;
            // The particle starts along the same angle it will fly, so it moves straight out from
            // the centre.
            offset = glm::vec2(std::cos(angle), std::sin(angle)) * (radius * random_.Value());
        } else if (shape == Shape::Cone) {
            // Angles are measured from straight up, and the start point shifts sideways with the
            // lean. A draw of -30 gives 60 degrees, which starts half a radius to the right and
            // flies up and to the right.
            angle = (90.0f + random_.Range(-coneAngle, coneAngle)) * kDegrees;
            offset = glm::vec2(std::cos(angle), 0.0f) * radius;
        } else {
            angle = random_.Range(0.0f, 360.0f) * kDegrees;
        }
        p.position = offset;
        p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed.Sample(random_);
        // World particles take the object's placement once, at birth, and no longer follow it.
        // Local ones stay in the object's space and go through the transform each time they are
        // drawn, so scaling them here would count the scale twice.
        if (space == Space::World) {
            p.position = {toWorld[0][0] * offset.x + toWorld[1][0] * offset.y + toWorld[3][0],
                          toWorld[0][1] * offset.x + toWorld[1][1] * offset.y + toWorld[3][1]};
            p.velocity *= scale;
        }
        p.age = 0.0f;
        // The age is divided by the lifetime in several places, so it must not be zero.
        p.lifetime = std::max(0.001f, lifetime.Sample(random_));
        p.size = size.Sample(random_) * (space == Space::World ? scale : 1.0f);
        p.rotation = rotation.Sample(random_);
        p.angularSpeed = angularSpeed.Sample(random_);
        p.color = color;
        p.pathCount = 0;
        particles_.push_back(p);
    }
}

// Advances one system: clock first, then spawning, then the movement of all particles, including
// those just spawned. A pause or a zero time step freezes the particles as well as the clock. A
// stopped system skips the spawning but still moves what is alive.
void ParticleSystem::Step(float seconds) {
    if (paused_ || seconds <= 0.0f) return;
    const float before = time_;
    if (playing_) time_ += seconds;
    const float active = time_ - startDelay;
    if (playing_ && emission_ && active > 0.0f) {
        // Only the part of the step after the start delay counts: with a delay of 0.5, going from
        // 0.4 to 0.65 emits for 0.15 seconds.
        const float cycleStart = std::max(0.0f, before - startDelay);
        if (rate > 0.0f && (loop || cycleStart < duration)) {
            // A one-shot system emits up to its duration and not past it: with a duration of 1, a
            // step from 0.9 to 1.15 emits for 0.1 seconds.
            const float until = loop ? active : std::min(active, duration);
            // The fraction of a particle is carried over, so the rate holds at any frame rate. At
            // 10 a second, a step of 0.25 gives 2.5: two spawn and 0.5 stays, and the next such
            // step spawns three.
            emitCarry_ += (until - cycleStart) * rate;
            const int count = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(count);
            Spawn(count);
        }
        while (nextBurst_ < bursts.size()) {
            const float at = bursts[nextBurst_].time;
            if (at > (loop ? std::fmod(active, std::max(duration, 0.001f)) : active)) break;
            Spawn(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // Taking off one duration instead of resetting to zero keeps the overshoot, so the rate
        // runs on without a gap. The start delay stays in the clock and is not waited for again.
        if (loop && active >= duration && duration > 0.0f) {
            // The next cycle's bursts fire again.
            time_ -= duration;
            nextBurst_ = 0;
        }
    }
    // A one-shot system counts as playing until its bursts are spent, the duration plus the
    // longest lifetime has passed and no particle is left. IsAlive follows from this.
    if (playing_ && !loop && active >= std::max(duration, 0.0f) && nextBurst_ >= bursts.size()) {
        if (particles_.empty() && active >= duration + lifetime.max) playing_ = false;
    }
    for (Particle& p : particles_) {
        p.age += seconds;
        const float t = std::min(1.0f, p.age / p.lifetime);
        // Runs before the move, so the trail records where the particle was and not where it is
        // going.
        if (trail.time > 0.0f) StepTrail(p, seconds);
        p.velocity.y -= gravity * seconds;
        // The curve scales the distance moved and not the stored velocity, so its effect does not
        // build up from step to step.
        p.position += p.velocity * (speedOverLife.Evaluate(t) * seconds);
        p.rotation += p.angularSpeed * seconds;
    }
    // The survivors keep their order, so overlapping particles do not change places when another
    // one dies.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::StepTrail(Particle& p, float seconds) const {
    // The point left behind this step goes in front; the oldest falls off the end of the ring
    // or once it has lived the trail's time.
    int kept = 0;
    for (int i = 0; i < p.pathCount; ++i) {
        p.path[i].age += seconds;
        if (p.path[i].age < trail.time) kept = i + 1;
    }
    // Points are stored newest first, so kept counts those still young enough and one slot is
    // added for the new point. With a trail time of 0.25 and ages of 0.1, 0.2 and 0.3, two stay
    // and the count remains 3.
    p.pathCount = std::min(kept + 1, kTrailPoints);
    // Shifts from the back, so that no point is overwritten before it has been copied.
    for (int i = p.pathCount - 1; i > 0; --i) p.path[i] = p.path[i - 1];
    p.path[0] = {p.position, 0.0f};
}

const Sprite* ParticleSystem::ResolvedSprite() {
    // The name is looked up once at most, because drawing asks for the sprite each time and a
    // missing one would be logged each time. A sprite that is already set is used without a
    // lookup.
    if (!sprite && !spriteName.name.empty() && !spriteLooked_) {
        spriteLooked_ = true;
        sprite = SpriteLookup::Find(spriteName.name);
        if (!sprite) base::Log::Errorf("{}: no particle sprite \"{}\"", Owner().Path(), spriteName.name);
    }
    return sprite.get();
}

// An unknown name keeps the current sprite, so a bad clip key does not make the effect vanish.
void ParticleSystem::SetAnimatedSprite(std::string_view name) {
    auto found = SpriteLookup::Find(name);
    if (!found) {
        base::Log::Errorf("{}: no particle sprite \"{}\"", Owner().Path(), name);
        return;
    }
    sprite = std::move(found);
}

// Draws each trail as a chain of quads from the particle back to its oldest point, narrowing and
// fading with the age of the points. The trail time must be above zero, as ages are divided by it;
// Collect checks that.
void ParticleSystem::CollectTrails(DrawList& list, const SortKey& key, const Texture* texture, glm::vec4 uv) const {
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    const BlendMode mode = SharedMaterial() ? Blend() : blend;
    auto toDrawn = [&](glm::vec2 p) {
        if (space == Space::World) return p;
        return glm::vec2{toWorld[0][0] * p.x + toWorld[1][0] * p.y + toWorld[3][0], toWorld[0][1] * p.x + toWorld[1][1] * p.y + toWorld[3][1]};
    };
    // The ribbon's width runs across the texture's middle row, so a round sprite gives a band with
    // soft edges and a striped one stripes along its length.
    const float v = (uv.y + uv.w) * 0.5f;
    // A local ribbon's points are drawn through the transform, so its width scales with them.
    const float drawnScale = space == Space::World ? 1.0f : std::fabs(GetTransform().LossyScale().x);
    for (const Particle& p : particles_) {
        if (p.pathCount == 0) continue;
        const float lifeT = std::min(1.0f, p.age / p.lifetime);
        const float headWidth = p.size * sizeOverLife.Evaluate(lifeT) * trail.width * drawnScale;
        Color head{p.color.r * trail.color.r * tint_.r, p.color.g * trail.color.g * tint_.g, p.color.b * trail.color.b * tint_.b,
                   p.color.a * trail.color.a * tint_.a * alphaOverLife.Evaluate(lifeT)};
        // From the particle itself back through the points it left.
        glm::vec2 previous = toDrawn(p.position);
        float previousF = 0.0f;
        for (int i = 0; i < p.pathCount; ++i) {
            const glm::vec2 point = toDrawn(p.path[i].position);
            const float f = std::min(1.0f, p.path[i].age / trail.time);
            const glm::vec2 along = point - previous;
            const float length = std::sqrt(along.x * along.x + along.y * along.y);
            // The side vector is divided by the length, so points that almost coincide give no
            // quad. The walk still moves on to the next point.
            if (length > 1e-4f) {
                const glm::vec2 side = glm::vec2(-along.y, along.x) / length;
                // These are half widths, laid out to both sides of the line: a head width of 2 at
                // half the trail's time gives 0.5 each way.
                const float w0 = headWidth * (1.0f - previousF) * 0.5f, w1 = headWidth * (1.0f - f) * 0.5f;
                Color c0 = head, c1 = head;
                c0.a *= 1.0f - previousF;
                c1.a *= 1.0f - f;
                c0 = Tinted(c0);
                c1 = Tinted(c1);
                const Vertex corners[4] = {MakeVertex(previous - side * w0, c0, {uv.x, v}), MakeVertex(point - side * w1, c1, {uv.x, v}),
                                           MakeVertex(point + side * w1, c1, {uv.z, v}), MakeVertex(previous + side * w0, c0, {uv.z, v})};
                list.AddQuad(key, texture, mode, corners, Clip());
            }
            previous = point;
            previousF = f;
        }
    }
}

// Looks the sprite up on first need, then draws one rotated quad per particle. All of them share
// one sort key, so among themselves they are added in spawn order.
void ParticleSystem::Collect(DrawList& list, std::uint32_t treeOrder) {
    const Sprite* shown = ResolvedSprite();
    if (particles_.empty() || !shown) return;
    const glm::vec4 uv = shown->Uv();
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    const Texture* texture = shown->texture.get();
    // Trails lie under the particles that leave them.
    if (trail.time > 0.0f) CollectTrails(list, KeyFor(treeOrder, 0), texture, uv);
    const SortKey key = KeyFor(treeOrder, 1);
    const BlendMode mode = SharedMaterial() ? Blend() : blend;
    // Listed in the same corner order as kCorners below; changing one without the other turns or
    // mirrors the picture.
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    static constexpr float kCorners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const Particle& p : particles_) {
        const float t = std::min(1.0f, p.age / p.lifetime);
        Color c = p.color;
        if (!colorOverLife.empty()) {
            // The colours are spread evenly over the life. With three of them, t = 0.75 gives f =
            // 1.5, halfway between the second and the third. At t = 1 both indices land on the
            // last colour, so nothing is read past the end.
            const float f = t * static_cast<float>(colorOverLife.size() - 1);
            const std::size_t i = std::min(static_cast<std::size_t>(f), colorOverLife.size() - 1);
            const Color& a = colorOverLife[i];
            const Color& b = colorOverLife[std::min(i + 1, colorOverLife.size() - 1)];
            const float k = f - static_cast<float>(i);
            c = {c.r * (a.r + (b.r - a.r) * k), c.g * (a.g + (b.g - a.g) * k), c.b * (a.b + (b.b - a.b) * k), c.a * (a.a + (b.a - a.a) * k)};
        }
        c.a *= alphaOverLife.Evaluate(t);
        c = Tinted({c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a});
        // This is the full side length, because the corner table already holds halves: a size of 2
        // reaches 1 unit each way from the centre.
        const float half = p.size * sizeOverLife.Evaluate(t);
        const float cs = std::cos(p.rotation * kDegrees), sn = std::sin(p.rotation * kDegrees);
        Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 local{kCorners[i][0] * half * cs - kCorners[i][1] * half * sn + p.position.x,
                                  kCorners[i][0] * half * sn + kCorners[i][1] * half * cs + p.position.y};
            glm::vec2 world = local;
            // World particles already hold world positions; putting them through the transform
            // would place them twice.
            if (space == Space::Local) {
                world = {toWorld[0][0] * local.x + toWorld[1][0] * local.y + toWorld[3][0],
                         toWorld[0][1] * local.x + toWorld[1][1] * local.y + toWorld[3][1]};
            }
            corners[i] = MakeVertex(world, c, uvs[i]);
        }
        list.AddQuad(key, texture, mode, corners, Clip());
    }
}

// Recipe values: a number is a constant, [min, max] a range, [[t, v], ...] a curve.
template <>
struct FieldCodec<MinMax> {
    static FieldKind Kind() { return FieldKind::Record; }
    static std::string Detail() { return "range"; }
    // Any other form is reported and leaves the value as it was.
    static void Read(const nlohmann::ordered_json& json, MinMax& value, InstantiateContext& ctx) {
        if (json.is_number()) {
            value.min = value.max = json.get<float>();
        } else if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number()) {
            value = {json[0].get<float>(), json[1].get<float>()};
        } else {
            ctx.Problem("a range must be a number or [min, max]");
        }
    }
    static void Write(const MinMax& value, nlohmann::ordered_json& json, InstantiateContext&) {
        // Equal ends are written as a single number, which reads back as the same range.
        json = value.min == value.max ? nlohmann::ordered_json(value.min) : nlohmann::ordered_json::array({value.min, value.max});
    }
};

template <>
struct FieldCodec<LifeCurve> {
    static FieldKind Kind() { return FieldKind::Record; }
    static std::string Detail() { return "curve"; }
    // Builds the curve aside, so a bad key leaves the old one whole. A plain number becomes one
    // key, which Evaluate returns for any time. Keys stay in the order given, so the recipe has to
    // list them by rising time.
    static void Read(const nlohmann::ordered_json& json, LifeCurve& value, InstantiateContext& ctx) {
        LifeCurve curve;
        if (json.is_number()) {
            curve.keys = {{0.0f, json.get<float>()}};
        } else if (json.is_array()) {
            for (const auto& key : json) {
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                    ctx.Problem("a curve is a list of [time, value]");
                    return;
                }
                curve.keys.push_back({key[0].get<float>(), key[1].get<float>()});
            }
        }
        value = std::move(curve);
    }
    static void Write(const LifeCurve& value, nlohmann::ordered_json& json, InstantiateContext&) {
        json = nlohmann::ordered_json::array();
        for (const auto& key : value.keys) json.push_back({key.x, key.y});
    }
};

template <>
struct FieldCodec<ParticleTrail> {
    static FieldKind Kind() { return FieldKind::Record; }
    static std::string Detail() { return "trail"; }
    // Starts from a default trail, so keys left out take the defaults and not the values held
    // before. One unknown key rejects the whole trail.
    static void Read(const nlohmann::ordered_json& json, ParticleTrail& value, InstantiateContext& ctx) {
        if (!json.is_object()) {
            ctx.Problem("a trail is {time, width, color}");
            return;
        }
        ParticleTrail trail;
        for (const auto& [key, field] : json.items()) {
            if (key == "time" && field.is_number()) {
                trail.time = field.get<float>();
            } else if (key == "width" && field.is_number()) {
                trail.width = field.get<float>();
            } else if (key == "color") {
                if (!fieldjson::ReadColor(field, trail.color, ctx)) return;
            } else {
                ctx.Problem("a trail is {time, width, color}; \"" + key + "\" is not one of them");
                return;
            }
        }
        value = trail;
    }
    static void Write(const ParticleTrail& value, nlohmann::ordered_json& json, InstantiateContext& ctx) {
        json = {{"time", value.time}, {"width", value.width}};
        fieldjson::WriteColor(value.color, json["color"]);
    }
};

template <>
struct FieldCodec<Burst> {
    static FieldKind Kind() { return FieldKind::Record; }
    static std::string Detail() { return "burst"; }
    static void Read(const nlohmann::ordered_json& json, Burst& value, InstantiateContext& ctx) {
        // The object test comes first because value() throws on anything else. A missing count
        // comes back as null, which is not a number, so it is refused; a missing time means 0.
        if (!json.is_object() || !json.value("count", nlohmann::ordered_json()).is_number()) {
            ctx.Problem("a burst is {time, count}");
            return;
        }
        value.time = json.value("time", 0.0f);
        value.count = json.value("count", 0);
    }
    static void Write(const Burst& value, nlohmann::ordered_json& json, InstantiateContext&) {
        json = {{"time", value.time}, {"count", value.count}};
    }
};

// The strings are the keys that recipes use, so renaming one cuts off the recipes that hold it.
// The FieldCodec specialisations have to be declared before code that instantiates them, so keep
// this below them. The sprite is bound by name and found later by ResolvedSprite.
void ParticleSystem::Describe(ClassBuilder<ParticleSystem>& c) {
        c.Field("duration", &ParticleSystem::duration);
        c.Field("loop", &ParticleSystem::loop);
        c.Field("start_delay", &ParticleSystem::startDelay);
        c.Field("lifetime", &ParticleSystem::lifetime);
        c.Field("speed", &ParticleSystem::speed);
        c.Field("size", &ParticleSystem::size);
        c.Field("rotation", &ParticleSystem::rotation);
        c.Field("angular_speed", &ParticleSystem::angularSpeed);
        c.Field("color", &ParticleSystem::color);
        c.Field("gravity", &ParticleSystem::gravity);
        c.Field("rate", &ParticleSystem::rate);
        c.Field("bursts", &ParticleSystem::bursts);
        c.Field("radius", &ParticleSystem::radius);
        c.Field("max_particles", &ParticleSystem::maxParticles);
        c.Field("scale_with_transform", &ParticleSystem::scaleWithTransform);
        c.Field("seed", &ParticleSystem::seed);
        c.Field("size_over_life", &ParticleSystem::sizeOverLife);
        c.Field("alpha_over_life", &ParticleSystem::alphaOverLife);
        c.Field("speed_over_life", &ParticleSystem::speedOverLife);
        c.Field("color_over_life", &ParticleSystem::colorOverLife);
        c.Field("shape", &ParticleSystem::shape);
        c.Field("cone_angle", &ParticleSystem::coneAngle);
        c.Field("space", &ParticleSystem::space);
        c.Field("blend", &ParticleSystem::blend);
        c.Field("sprite", &ParticleSystem::spriteName);
        c.Field("play_on_awake", &ParticleSystem::playOnAwake);
        c.Field("trail", &ParticleSystem::trail);
}

}  // namespace engine

POMVALE_COMPONENT(engine::ParticleSystem, "ParticleSystem", engine::Component)
