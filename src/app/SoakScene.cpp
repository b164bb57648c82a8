/*
 * Registers a scene in which one driver component keeps changing a tree of objects at random, to
 * exercise spawning, parenting, copying, destruction, routines and tweens together. Each frame the
 * driver drops dead entries from its list, makes one to four structural changes, then takes one
 * tween decision. The spawned movers act on their own between those changes and may turn each
 * other through a stored reference. The driver takes its random choices from one generator seeded
 * for the run, so adding, removing or reordering a draw changes everything that follows it.
 */
#include "app/Commands.h"
#include "base/Preferences.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {


namespace {

// The soak's own generator (xorshift64*): the scene never draws from the shared random source,
// and its sequence is the same on every machine.
class SoakRandom {
public:
    // The multiply and offset spread small seeds over the whole word. Shifts and xors can never
    // leave a state of zero, so that one value is replaced by 1.
    explicit SoakRandom(std::uint64_t seed) : state_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {
        if (state_ == 0) state_ = 1;
    }
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ull;
    }
    // Gives 0 to bound - 1. A bound of zero or less returns 0 without drawing, so the sequence
    // does not advance.
    int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    // Keeps the top 24 bits, which a float holds exactly, as a fraction from 0 to just under 1. A
    // draw of 2^23 gives 0.5, so Between(-50, 50) returns 0.
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
    }

private:
    std::uint64_t state_;
};

// A spawned object's behaviour: drifts and turns every frame, counts fixed steps, and pulses its
// scale from a routine that ends whenever the object sleeps and starts again when it wakes.
class SoakMover : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<SoakMover>& c) {
        c.Field("velocity", &SoakMover::velocity)
            .Field("spin", &SoakMover::spin)
            .Field("ticks", &SoakMover::ticks)
            .Field("pulses", &SoakMover::pulses)
            .Field("interval", &SoakMover::interval)
            .Field("friend", &SoakMover::friendObject);
    }
    glm::vec2 velocity{0.0f};
    float spin = 0.0f;
    int ticks = 0;
    int pulses = 0;
    float interval = 0.5f;
    // Registered as "friend", a C++ keyword, hence the longer member name. The target can be
    // destroyed at any time, so Pulse tests the reference before each use.
    engine::Ref<engine::GameObject> friendObject;

protected:
    void OnEnable() override { StartRoutine(Pulse(engine::Ref<SoakMover>(this))); }
    void FixedUpdate() override { ++ticks; }
    void Update() override {
        const float dt = Owner().GetWorld().GetTime().DeltaTime();
        engine::Transform& transform = GetTransform();
        transform.SetLocalPosition(glm::vec2(transform.LocalPosition()) + velocity * dt);
        transform.SetLocalRotation(transform.LocalRotation() + spin * dt);
    }

private:
    // Static, with the reference taken by value, so that the coroutine keeps its own handle across
    // waits. It uses self after a wait without testing it, and so relies on the routine ending
    // with its object.
    static engine::Routine Pulse(engine::Ref<SoakMover> self) {
        for (;;) {
            co_await engine::WaitSeconds(self->interval);
            ++self->pulses;
            // Sets a fixed scale rather than multiplying: the first pulse gives 1.25, the second
            // 1.0. A scale tween on the same object writes the same value.
            self->GetTransform().SetLocalScale(self->pulses % 2 == 0 ? 1.0f : 1.25f);
            if (self->friendObject) self->friendObject->GetTransform().SetLocalRotation(0.0f);
        }
    }
};

// Spawns, re-parents, toggles, copies and destroys objects at random, a few changes per frame.
class SoakDriver : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<SoakDriver>& c) {
        c.Field("changes", &SoakDriver::changes).Field("tweensDone", &SoakDriver::tweensDone);
    }
    int changes = 0;
    int tweensDone = 0;  // completions and sequence callbacks, so that the hash sees tween timing

protected:
    void Awake() override {
        // Replaces the placeholder seed of the member initializer before the first Update draws
        // from it.
        random_ = SoakRandom(RunSeed());
        // Counts the soak runs of a data folder, which shows that a run's settings outlast it.
        base::Preferences& preferences = base::Preferences::Shared();
        preferences.SetInt("soak.runs", preferences.GetInt("soak.runs") + 1);
    }

    void Update() override {
        // Pruning comes first so that most picks land on live objects. Whatever Change destroys
        // stays listed until the next frame, which is why Pick tests again. The changes counter
        // also counts attempts that did nothing.
        Prune();
        const int count = 1 + random_.Below(4);
        for (int i = 0; i < count; ++i) {
            Change();
            ++changes;
        }
        Animate();
    }

private:
    void Prune() {
        std::erase_if(objects_, [](const engine::Ref<engine::GameObject>& object) {
            return !object || object->IsDestroying();
        });
    }

    // Returns null for an empty list, without a draw, or when the chosen entry is dead or dying.
    // It does not try another entry, so callers must handle null.
    engine::GameObject* Pick() {
        if (objects_.empty()) return nullptr;
        engine::GameObject* object = objects_[static_cast<std::size_t>(random_.Below(static_cast<int>(objects_.size())))].Get();
        return object && !object->IsDestroying() ? object : nullptr;
    }

    // One time in three, and whenever Pick fails, the parent is the driver's own object, which is
    // not itself in the list.
    engine::GameObject& PickParent() {
        engine::GameObject* picked = random_.Below(3) == 0 ? nullptr : Pick();
        return picked ? *picked : Owner();
    }

    // The object is drawn before the branch, even when the roll means a spawn. Of 100 rolls, 35
    // spawn, 15 re-parent, 15 toggle the object, 7 toggle its mover, 6 reorder, 4 copy and 18
    // destroy. At the limit, spawns do nothing and copy rolls destroy instead, which pulls the
    // count back down.
    void Change() {
        const int roll = random_.Below(100);
        engine::GameObject* object = Pick();
        if (roll < 35 || !object) {
            Spawn();
        } else if (roll < 50) {
            engine::GameObject& parent = PickParent();
            // A parent inside the object's own subtree would close a loop in the tree, so that
            // draw is dropped, along with the draw for the second argument.
            if (!parent.IsChildOf(*object)) object->SetParent(&parent, random_.Below(2) == 0);
        } else if (roll < 65) {
            object->SetActive(!object->ActiveSelf());
        } else if (roll < 72) {
            if (auto* mover = object->GetComponent<SoakMover>()) mover->SetEnabled(!mover->Enabled());
        } else if (roll < 78) {
            object->SetSiblingIndex(random_.Below(8));
        } else if (roll < 82 && objects_.size() < kMaxObjects) {
            engine::GameObject& copy = engine::Instantiate(*object, object->Parent() ? object->Parent() : &Owner());
            copy.SetName(object->Name() + "+");
            Track(copy);
        } else {
            engine::Destroy(*object);
        }
    }

    // Starts, kills and completes tweens on random objects, one decision a frame.
    void Animate() {
        // Ease and duration are drawn before the branch, so they are used up even by the 54 rolls
        // in 100 that start or stop nothing.
        const int roll = random_.Below(100);
        engine::GameObject* object = Pick();
        if (!object) return;
        engine::Transform& transform = object->GetTransform();
        static constexpr engine::Ease kEases[] = {engine::Ease::Linear, engine::Ease::OutQuad, engine::Ease::InOutSine,
                                                  engine::Ease::OutBack, engine::Ease::OutFlash, engine::Ease::InCubic};
        const engine::Ease ease = kEases[random_.Below(6)];
        const float duration = random_.Between(0.1f, 1.5f);
        // Tweens can outlive the driver, so the callback holds a reference and tests it instead of
        // capturing this.
        engine::Ref<SoakDriver> self(this);
        auto done = [self] {
            if (self) ++self->tweensDone;
        };
        if (roll < 20) {
            auto move = engine::Tweens::LocalMove(
                transform, glm::vec2(random_.Between(-540, 540), random_.Between(-960, 960)), duration);
            move->SetEase(ease, random_.Between(0.5f, 3.0f)).SetDelay(random_.Between(0.0f, 0.5f)).OnComplete(done);
        } else if (roll < 30) {
            auto spin = engine::Tweens::RotateBy(transform, random_.Between(-2520, 2520), duration);
            spin->SetEase(ease).SetLoops(1 + random_.Below(3), random_.Below(2) ? engine::LoopType::Yoyo
                                                                                : engine::LoopType::Restart);
            spin->OnComplete(done);
        } else if (roll < 40) {
            // The callback is appended twice, so a sequence that plays through adds two to
            // tweensDone.
            auto sequence = engine::Tweens::Sequence();
            sequence->Append(engine::Tweens::Scale(transform, random_.Between(0.0f, 2.0f), duration))
                .AppendCallback(done)
                .Join(engine::Tweens::CubicPath(transform, glm::vec3(random_.Between(-500, 500), 800, 0),
                                                glm::vec3(0, -800, 0), glm::vec3(0), duration, engine::Space::Local))
                .AppendInterval(random_.Between(0.0f, 0.3f))
                .AppendCallback(done);
            sequence->SetTarget(*object).SetId(random_.Below(2) ? engine::TweenId("keep") : engine::TweenId(7));
        } else if (roll < 45) {
            engine::TweenManager::Instance().KillByTarget(*object, random_.Below(2) == 0);
        } else if (roll == 45) {
            // Spares only sequences tagged "keep"; moves and spins are given no id here, so they
            // end with those tagged 7.
            engine::TweenManager::Instance().KillAllExcept({engine::TweenId("keep")}, random_.Below(2) == 0);
        }
    }

    void Spawn() {
        if (objects_.size() >= kMaxObjects) return;
        engine::GameObject& object = engine::GameObject::Create("n" + std::to_string(nextName_++), &PickParent());
        object.GetTransform().SetLocalPosition(glm::vec3(random_.Between(-540, 540), random_.Between(-960, 960), 0));
        SoakMover& mover = object.AddComponent<SoakMover>();
        mover.velocity = {random_.Between(-50, 50), random_.Between(-50, 50)};
        mover.spin = random_.Between(-90, 90);
        mover.interval = random_.Between(0.0f, 1.0f);
        // Picked before the new object is tracked, so a mover is never given itself, and the first
        // one spawned gets none.
        if (engine::GameObject* other = Pick()) mover.friendObject = engine::Ref<engine::GameObject>(other);
        Track(object);
    }

    // Tracks a subtree: copies bring children of their own.
    void Track(engine::GameObject& object) {
        objects_.emplace_back(&object);
        for (engine::GameObject* child : object.Children()) Track(*child);
    }

    // Tested before an addition, not during it: with 399 tracked, copying a subtree of five brings
    // the list to 404.
    static constexpr std::size_t kMaxObjects = 400;
    SoakRandom random_{1};
    std::vector<engine::Ref<engine::GameObject>> objects_;
    int nextName_ = 0;
};

}  // namespace

void RegisterSoakScene() {
    engine::SceneManager::RegisterScene("soak", [](engine::World&) {
        engine::GameObject::Create("Soak").AddComponent<SoakDriver>();
    });
}

}  // namespace app

// The classes sit in an unnamed namespace, so they can only be named, and therefore registered, in
// this source file.
POMVALE_COMPONENT(app::SoakMover, "Pomvale.SoakMover", engine::Component)
POMVALE_COMPONENT(app::SoakDriver, "Pomvale.SoakDriver", engine::Component)
