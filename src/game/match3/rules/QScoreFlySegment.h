#pragma once

#include "game/match3/rules/QTimelineSegmentBase.h"

// A place on the timeline for a score's flight; it has no behaviour of its own.
class QScoreFlySegment : public QTimelineSegmentBase {
public:
    QScoreFlySegment() : QTimelineSegmentBase(ETimelineSegmentType::ScoreFly) {}
    void Init() {}
};
