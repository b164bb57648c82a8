/*
 * Runs coroutines one step at a time. Start and co_await on a child both add an entry and resume
 * it at once; after the step, Resume either ends the entry or stamps its new wait with the current
 * frame and time, and a later Tick asks Ready whether that wait holds. Finish hands control back
 * to a waiting parent, while Kill takes a still linked parent down too. Ended entries are marked
 * dead and stay listed until no pass and no step is under way, because callers up the stack still
 * refer to them.
 */
#include "engine/scene/Routine.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

#include <cmath>
#include <stdexcept>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old frame must go before its handle is overwritten, or nothing could destroy it any
        // more.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

WaitAwaiter WaitFrames(int frames) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frames;
    // The floor of 1 keeps WaitFrames(0) and negative counts from being ready in the very frame
    // they began.
    wait.frames = frames < 1 ? 1 : frames;
    return {std::move(wait)};
}

WaitAwaiter WaitNextFrame() { return WaitFrames(1); }

WaitAwaiter WaitSeconds(double scaledSeconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::ScaledSeconds;
    wait.seconds = scaledSeconds;
    return {std::move(wait)};
}

WaitAwaiter WaitRealSeconds(double realSeconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.seconds = realSeconds;
    return {std::move(wait)};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.until = std::move(condition);
    return {std::move(wait)};
}

WaitAwaiter WaitEndOfFrame() {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(wait)};
}

// The result decides whether the parent suspends: true leaves it waiting, false lets it run on at
// once. The child's frame moves out of the awaiter into a new entry on the parent's owner, linked
// back by the parent's id.
bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    auto& running = RoutineScheduler::Running();
    if (running.empty()) throw std::logic_error("a routine awaited another outside the scheduler");
    auto [scheduler, parentId] = running.back();
    RoutineScheduler::Entry* parentEntry = scheduler->Find(parentId);
    if (!parentEntry || parentEntry->handle != parent) throw std::logic_error("routine scheduler lost its parent");
    RoutineScheduler::Entry& childEntry = scheduler->Add(*parentEntry->owner, child.Release(), parentId);
    // Ready is false for this kind, so Tick passes over the parent and it is resumed by the
    // child's Finish.
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Routine, 1, 0.0, {}, childEntry.id};
    const std::uint64_t childId = childEntry.id;
    scheduler->Resume(childEntry);
    // A child that ended in its first step lets the parent go straight on.
    const RoutineScheduler::Entry* after = scheduler->Find(childId);
    if (after && !after->dead) return true;
    // The child's step may have ended the parent too (its owner went away): stay put and let
    // the scheduler destroy it.
    if (const RoutineScheduler::Entry* self = scheduler->Find(parentId); !self || self->dead) return true;
    parent.promise().wait = RoutineWait{};
    return false;
}

// ---------------------------------------------------------------------------------------------

std::vector<std::pair<RoutineScheduler*, std::uint64_t>>& RoutineScheduler::Running() {
    // One stack serves the schedulers of all worlds; await_suspend reads its top to learn which
    // routine is awaiting. There is no lock, so all routines have to run on one thread.
    static std::vector<std::pair<RoutineScheduler*, std::uint64_t>> running;
    return running;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    for (const auto& entry : entries_) {
        if (entry->id == id) return entry.get();
    }
    return nullptr;
}

// Ids count up from 1, which leaves 0 free to mean no parent. The entry lives on the heap, so the
// returned reference survives growth of entries_.
RoutineScheduler::Entry& RoutineScheduler::Add(Component& owner, Routine::Handle handle, std::uint64_t parent) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->handle = handle;
    entry->parent = parent;
    entries_.push_back(std::move(entry));
    return *entries_.back();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    Entry& entry = Add(owner, routine.Release(), 0);
    // Taken before the first step, which may already end the routine; the caller then holds an id
    // for which IsRunning is false.
    const RoutineHandle handle{entry.id};
    Resume(entry);
    return handle;
}

// Runs up to the next suspension, then settles the outcome in a fixed order: error, killed during
// the step, finished, owner lost, new wait. Testing dead before done matters: a routine killed in
// its last step must take a waiting parent down through Kill, not resume it through Finish.
void RoutineScheduler::Resume(Entry& entry) {
    const std::uint64_t id = entry.id;
    entry.running = true;
    Running().emplace_back(this, id);
    entry.handle.resume();
    Running().pop_back();
    // The vector of entries may have grown while the routine ran; find it again.
    Entry* self = Find(id);
    if (!self) return;
    self->running = false;
    auto& promise = self->handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (...) {
            base::Log::Exception("routine on " + self->owner->Owner().Path());
        }
        promise.error = nullptr;
        Kill(*self);
        return;
    }
    if (self->dead) {
        Kill(*self);
        return;
    }
    if (self->handle.done()) {
        Finish(*self);
        return;
    }
    // Routines check their owner after every step: one that just lost it ends here.
    Component& owner = *self->owner;
    if (owner.IsDestroying() || !owner.IsActiveAndEnabled()) {
        Kill(*self);
        return;
    }
    const Time& time = world_.GetTime();
    const RoutineWait& wait = promise.wait;
    self->waitFrame = time.FrameCount();
    // A wait begun inside the end-of-frame pass needs a later frame; one begun outside it in frame
    // 10 is met by the pass that closes frame 10.
    self->waitBeganAtEndOfFrame = world_.CurrentPhase() == FramePhase::EndOfFrame && ticking_ > 0;
    // Times are compared in whole microseconds: 0.25 s becomes 250000, added to the clock as it
    // stands when the wait begins.
    const std::int64_t micros = std::llround(wait.seconds * 1e6);
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) self->targetMicros = time.ScaledMicros() + micros;
    if (wait.kind == RoutineWait::Kind::RealSeconds) self->targetMicros = time.RealMicros() + micros;
}

// On an entry in mid-step this only sets the mark; Resume calls it again after the step to destroy
// the frame and reach the parent.
void RoutineScheduler::Kill(Entry& entry) {
    entry.dead = true;
    if (entry.running) return;  // destroyed when its step returns
    if (entry.handle) {
        // Emptied before destroy, because destructors of the routine's locals run there and may
        // call back into the scheduler, which must not find a handle to a dying frame.
        auto handle = std::exchange(entry.handle, {});
        handle.destroy();
    }
    // A routine that waits for this one ends with it.
    if (entry.parent) {
        if (Entry* parent = Find(entry.parent); parent && !parent->dead) Kill(*parent);
    }
}

// The normal end: the frame is destroyed first, then the waiting parent takes its next step nested
// inside this call.
void RoutineScheduler::Finish(Entry& entry) {
    entry.dead = true;
    if (entry.handle) {
        auto handle = std::exchange(entry.handle, {});
        handle.destroy();
    }
    if (entry.parent) {
        Entry* parent = Find(entry.parent);
        // A parent inside its own await_suspend sees the child end there and goes on by itself.
        if (parent && !parent->dead && !parent->running) Resume(*parent);
    }
}

// Goes down the chain before it ends anything: if A awaits B and B awaits C, stopping A ends C,
// then B, then A.
void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* entry = Find(handle.id);
    if (!entry || entry->dead) return;
    // Children that this routine waits for end with it.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& other = *entries_[i];
        if (other.parent == entry->id && !other.dead) {
            other.parent = 0;
            Stop(RoutineHandle{other.id});
        }
    }
    entry->parent = 0;
    Kill(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.owner == &owner && !entry.dead) {
            // A child shares its parent's owner, so this loop reaches the whole chain by itself
            // and Kill need not climb.
            entry.parent = 0;
            Kill(entry);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        entry.parent = 0;
        if (!entry.dead) Kill(entry);
    }
    if (ticking_ == 0 && Running().empty()) entries_.clear();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle.id);
    return entry && !entry->dead;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t count = 0;
    for (const auto& entry : entries_) count += entry->dead ? 0 : 1;
    return count;
}

bool RoutineScheduler::Ready(Entry& entry, bool endOfFrame) {
    const Time& time = world_.GetTime();
    const RoutineWait& wait = entry.handle.promise().wait;
    const bool laterFrame = time.FrameCount() > entry.waitFrame;
    switch (wait.kind) {
        case RoutineWait::Kind::Frames:
            // Counted from the frame the wait began: begun in frame 10 with frames at 2, it holds
            // from frame 12 on.
            return !endOfFrame && time.FrameCount() >= entry.waitFrame + wait.frames;
        case RoutineWait::Kind::ScaledSeconds:
            return !endOfFrame && laterFrame && time.ScaledMicros() >= entry.targetMicros;
        case RoutineWait::Kind::RealSeconds:
            return !endOfFrame && laterFrame && time.RealMicros() >= entry.targetMicros;
        case RoutineWait::Kind::Until:
            // An empty condition counts as met. A given one runs right here, and what it throws is
            // caught in Tick.
            return !endOfFrame && laterFrame && (!wait.until || wait.until());
        case RoutineWait::Kind::EndOfFrame:
            return endOfFrame && (laterFrame || !entry.waitBeganAtEndOfFrame);
        case RoutineWait::Kind::Routine:
            return false;  // the child resumes it when it ends
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    ++ticking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.dead || entry.running || !entry.handle) continue;
        bool ready = false;
        try {
            ready = Ready(entry, endOfFrame);
        } catch (...) {
            base::Log::Exception("routine wait on " + entry.owner->Owner().Path());
            Stop(RoutineHandle{entry.id});
            continue;
        }
        if (ready) Resume(entry);
    }
    --ticking_;
    if (ticking_ == 0 && Running().empty()) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->dead && !entry->running; });
}

}  // namespace engine
