#pragma once

#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// One bonus explosion: it sets off the first free special of the area and, at its end, hands on to
// the next explosion; the chain stops with the first that finds none.
class QMagicExploreSegment : public QTimelineSegmentBase {
public:
    QMagicExploreSegment() : QTimelineSegmentBase(ETimelineSegmentType::MagicExplore) {}
    void Init(QEraseFlow& flow);
    void OnSegmentTriggered() override;
    void OnSegmentEnd() override;
    void Reuse() override;
    bool hasExplore() const { return _hasExplore; }

private:
    QEraseFlow* _eraseFlow = nullptr;
    QEraseElementPtr _exploreElement;
    bool _hasExplore = false;
};
