#pragma once

#include "game/match3/rules/IEraseAnim.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// Hands a list of animations to the player when it starts.
class QAnimSegment : public QTimelineSegmentBase {
public:
    QAnimSegment() : QTimelineSegmentBase(ETimelineSegmentType::Anims) {}
    void Init(QEraseFlow& flow, const QEraseAnims& anims);
    void OnSegmentTriggered() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
    QEraseAnims _anims;
};
