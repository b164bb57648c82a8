#pragma once

#include <cstdint>

#include "game/match3/rules/ITimelineSegment.h"

// The common state of every segment kind: its kind, its length and its two countdowns. A kind
// sets its length in its Init and overrides only the callbacks it needs.
class QTimelineSegmentBase : public ITimelineSegment {
public:
    bool IsRunning() const override { return _isRunning; }
    void SetIsRunning(bool running) override { _isRunning = running; }
    std::uint32_t SegCount() const override { return _segCount; }
    std::uint32_t SegCountDown() const override { return _segCountDown; }
    void SetSegCountDown(std::uint32_t ticks) override { _segCountDown = ticks; }
    std::uint32_t SegFinishCountDown() const override { return _segFinishCountDown; }
    void SetSegFinishCountDown(std::uint32_t ticks) override { _segFinishCountDown = ticks; }
    void OnSegmentTriggered() override {}
    void OnSegmentEnd() override {}
    void OnSegmentUpdate() override {}
    ETimelineSegmentType SegType() const override { return _segType; }
    bool BlockAction() const override { return false; }
    // A running segment compares by the ticks it has left, a waiting one by the ticks until it starts.
    int Compare(const ITimelineSegment& other) const override;
    void Reuse() override;

protected:
    explicit QTimelineSegmentBase(ETimelineSegmentType type) : _segType(type) {}

    std::uint32_t _segCount = 1;
    ETimelineSegmentType _segType;

private:
    bool _isRunning = false;
    std::uint32_t _segCountDown = 0;
    std::uint32_t _segFinishCountDown = 0;
};
