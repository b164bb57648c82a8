#pragma once

#include "engine/anim/Tween.h"

#include <vector>

namespace engine {

// A timeline of tweens, intervals and callbacks played as one tween. Each tween placed in it
// leaves the manager and is driven by the sequence from then on; its own delay and loops count
// in its slot. Sequences nest. Loops of a sequence restart or yoyo (incremental counts as restart);
// the sequence's own time is never eased, only its children's.
//
// Children are shown in order of their start times (insertion order among equal starts), so when a
// step jumps past several of them, earlier ones reach their ends before later ones begin. A step
// that passes whole loops of the sequence plays the one it lands in and skips the ones between.
class Sequence final : public Tween {
public:
    Sequence();

    // After everything placed so far.
    Sequence& Append(TweenPtr tween);
    // At the start of the tween appended or joined last.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    // At 0, moving everything else later by the tween's length.
    Sequence& Prepend(TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

protected:
    double PassDuration() const override { return length_; }
    void ApplyPass(int pass, double local, double passLength) override;
    void Rewind() override;
    void ResetForNewPass() override;

private:
    struct Entry {
        double start = 0.0;
        TweenPtr tween;
        double position = -1.0;  // last shown local time in this pass; -1 before the slot is reached
    };

    void Place(double start, TweenPtr tween);
    void Adopt(Tween& tween);
    void StartPass(int pass);
    void MoveTo(double time, bool forward);
    static double SlotLength(const Tween& tween);

    std::vector<Entry> entries_;  // by start time, stably
    double length_ = 0.0;
    double lastStart_ = 0.0;
    int shownPass_ = -1;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
