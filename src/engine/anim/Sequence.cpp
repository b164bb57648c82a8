/*
 * Plays child tweens and callbacks along one shared timeline. Place puts each into a list sorted
 * by start time and stretches the total length to fit. While playing, ApplyPass turns the pass and
 * its local time into MoveTo calls, which render every child the move affects at a time within its
 * own slot. An entry's position is the slot time last shown, or -1 when the playhead is before it.
 */
#include "engine/anim/Sequence.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {

namespace {

// A point of a sequence's timeline that runs a callback whenever the sequence passes it.
class CallbackTween final : public Tween {
public:
    explicit CallbackTween(Callback callback) : callback_(std::move(callback)) {}

protected:
    // Takes up no time, so reaching its start is enough to run it.
    double PassDuration() const override { return 0.0; }
    void ApplyPass(int, double, double) override { Fire(callback_, "sequence callback"); }

private:
    Callback callback_;
};

}  // namespace

Sequence::Sequence() { ease_ = Ease::Linear; }

// The delay is part of the slot. length_ takes this in when a tween is placed, so a delay changed
// later does not lengthen the sequence.
double Sequence::SlotLength(const Tween& tween) { return tween.delay_ + tween.FullDuration(); }

void Sequence::Adopt(Tween& tween) {
    if (tween.nested_) base::Log::Warning("a tween was put into a second sequence; it now plays in the last one");
    // The manager lets go of it at its next step; from now on only this sequence moves it.
    tween.nested_ = true;
    tween.playing_ = true;
}

void Sequence::Place(double start, TweenPtr tween) {
    if (!tween) return;
    if (tween.get() == this) {
        base::Log::Error("a sequence cannot contain itself");
        return;
    }
    Adopt(*tween);
    length_ = std::max(length_, start + SlotLength(*tween));
    // Goes after entries with the same start, so tweens that begin together are rendered in the
    // order they were added.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                     [](double s, const Entry& entry) { return s < entry.start; });
    entries_.insert(at, Entry{start, std::move(tween), -1.0});
}

Sequence& Sequence::Append(TweenPtr tween) {
    // Noted before Place moves the end, so that Join can use it: after appending tweens of 1 and 2
    // seconds, a joined one starts at 1, beside the second.
    lastStart_ = length_;
    Place(length_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
    lastStart_ = std::max(0.0f, at);
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Prepend(TweenPtr tween) {
    if (!tween) return *this;
    const double shift = SlotLength(*tween);
    // Everything placed so far moves back by the new slot: with a slot of 2, starts 0 and 1 become
    // 2 and 3. A Join that follows goes beside the prepended tween.
    for (Entry& entry : entries_) entry.start += shift;
    length_ += shift;
    lastStart_ = 0.0;
    Place(0.0, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no entry, only length; the next Append starts after the gap.
    length_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    const double shift = std::max(0.0f, seconds);
    for (Entry& entry : entries_) entry.start += shift;
    length_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    // Leaves lastStart_ alone, so a Join after a callback still goes beside the last tween.
    Place(length_, std::make_shared<CallbackTween>(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    Place(std::max(0.0f, at), std::make_shared<CallbackTween>(std::move(callback)));
    return *this;
}

void Sequence::ApplyPass(int pass, double local, double passLength) {
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    if (pass != shownPass_) {
        if (shownPass_ >= 0) {
            const bool wasBackward = yoyo && shownPass_ % 2 == 1;
            // Finishes the pass shown before, so that nothing near its end is skipped. With length
            // 2, a step from 1.9 to 0.1 of the next pass first moves to 2, then on to 0.1, or back
            // to 1.9 in a yoyo.
            MoveTo(wasBackward ? 0.0 : passLength, !wasBackward);
        }
        StartPass(pass);
    }
    const bool backward = yoyo && pass % 2 == 1;
    MoveTo(backward ? passLength - local : local, !backward);
}

void Sequence::StartPass(int pass) {
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    if (!yoyo && shownPass_ >= 0) {
        // A restarting loop puts the targets back before the children are reset to run again. The
        // first pass has nothing to undo.
        Rewind();
        for (Entry& entry : entries_) entry.tween->ResetNested();
    }
    // A yoyo's backward pass starts where the forward one ended, with every slot at its end.
    if (!yoyo || pass % 2 == 0)
        for (Entry& entry : entries_) entry.position = -1.0;
    shownPass_ = pass;
}

void Sequence::MoveTo(double time, bool forward) {
    if (forward) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const double local = time - entries_[i].start;
            if (local < 0.0) continue;
            // Holds its own pointer and reaches entries by index, because a callback run by the
            // render may change the list.
            const TweenPtr tween = entries_[i].tween;
            // A slot jumped over whole is still rendered at its end: moving to 3 over a slot of
            // length 1 that starts at 1 gives local 2, capped to 1.
            const double target = std::min(local, SlotLength(*tween));
            if (entries_[i].position >= 0.0 && entries_[i].position >= target) continue;
            entries_[i].position = target;
            tween->RenderNested(target);
        }
        return;
    }
    // Going back runs last to first, so where tweens move the same value, the earliest has the
    // final word.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].position < 0.0) continue;
        const double local = time - entries_[i].start;
        if (local >= entries_[i].position) continue;
        const TweenPtr tween = entries_[i].tween;
        entries_[i].position = local < 0.0 ? -1.0 : local;
        // A tween left behind is rendered once more at 0, which takes it back to its slot's start.
        tween->RenderNested(std::max(0.0, local));
    }
}

void Sequence::Rewind() {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Tween& tween = *entries_[i].tween;
        if (tween.Started() && !tween.TargetGone()) tween.Rewind();
    }
}

void Sequence::ResetForNewPass() {
    // Makes the next ApplyPass begin like a first one, with no old pass to finish or rewind.
    shownPass_ = -1;
    for (Entry& entry : entries_) {
        entry.position = -1.0;
        entry.tween->ResetNested();
    }
}

}  // namespace engine
