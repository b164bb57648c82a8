#pragma once

#include <cstdint>

#include "game/match3/model/QCoordinate.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseCell;
class QEraseFlow;

// A mark without behaviour of its own: it marks a cell as the target of a flying rocket until it lands. The
// mark is raised at insertion and lowered at the end.
class QRocketTargetSegment : public QTimelineSegmentBase {
public:
    QRocketTargetSegment() : QTimelineSegmentBase(ETimelineSegmentType::RocketTarget) {}
    void Init(QEraseFlow& flow, QCoordinate cell, std::uint32_t length);
    void OnSegmentEnd() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
    QEraseCell* _targetCell = nullptr;
};
