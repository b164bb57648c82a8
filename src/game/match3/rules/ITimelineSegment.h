#pragma once

#include <cstdint>
#include <memory>

#include "game/core/utils/IMinHeapElement.h"
#include "game/match3/rules/ETimelineSegmentType.h"
#include "game/match3/rules/IEraseReusableItem.h"

// One timed rule step on the board's tick timeline: it waits SegCountDown ticks, then runs for
// SegCount ticks. The executor orders waiting steps by their countdown and running ones by the
// ticks they have left, and calls the three callbacks as the step starts, runs and ends.
class ITimelineSegment : public IMinHeapElement<ITimelineSegment>, public IEraseReusableItem {
public:
    virtual bool IsRunning() const = 0;
    virtual void SetIsRunning(bool running) = 0;
    virtual std::uint32_t SegCount() const = 0;
    virtual std::uint32_t SegCountDown() const = 0;
    virtual void SetSegCountDown(std::uint32_t ticks) = 0;
    virtual std::uint32_t SegFinishCountDown() const = 0;
    virtual void SetSegFinishCountDown(std::uint32_t ticks) = 0;
    virtual void OnSegmentTriggered() = 0;
    virtual void OnSegmentEnd() = 0;
    virtual void OnSegmentUpdate() = 0;
    virtual ETimelineSegmentType SegType() const = 0;
    virtual bool BlockAction() const = 0;
};

using ITimelineSegmentPtr = std::shared_ptr<ITimelineSegment>;
