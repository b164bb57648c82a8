#pragma once

#include <cstdint>

#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// While it runs the level controller refuses the player's operations (the shuffle's movement).
class QBlockOperationSegment : public QTimelineSegmentBase {
public:
    QBlockOperationSegment() : QTimelineSegmentBase(ETimelineSegmentType::BlockOperation) {}
    void Init(QEraseFlow& flow, std::uint32_t length);
    void OnSegmentTriggered() override;
    void OnSegmentEnd() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
};
