#pragma once

#include <functional>

#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// Calls its callback when it starts, in the next tick.
class QNextTickSegment : public QTimelineSegmentBase {
public:
    QNextTickSegment() : QTimelineSegmentBase(ETimelineSegmentType::NextTick) {}
    void Init(QEraseFlow& flow, std::function<void()> callback);
    void OnSegmentTriggered() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
    std::function<void()> _callback;
};
