#pragma once

#include <functional>

#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// Calls its callback when it starts, after the delay it was inserted with.
class QDelaySegment : public QTimelineSegmentBase {
public:
    QDelaySegment() : QTimelineSegmentBase(ETimelineSegmentType::Delay) {}
    void Init(QEraseFlow& flow, std::function<void()> callback);
    void OnSegmentTriggered() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
    std::function<void()> _callback;
};
