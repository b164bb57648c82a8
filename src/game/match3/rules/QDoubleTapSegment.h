#pragma once

#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// A double tap on a piece that answers it: one tick later the move is counted and the tap's
// message dealt.
class QDoubleTapSegment : public QTimelineSegmentBase {
public:
    QDoubleTapSegment() : QTimelineSegmentBase(ETimelineSegmentType::DoubleTap) {}
    void Init(QEraseFlow& flow, const QEraseElementPtr& tapElement);
    void OnSegmentTriggered() override;
    void OnSegmentEnd() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
    QEraseElementPtr _tapElement;
};
