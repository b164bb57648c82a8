#pragma once

#include <functional>
#include <vector>

#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseCell;
class QEraseFlow;

// One erase message on its way: it holds the message's cells from insertion, deals the message
// when it starts and keeps its targets and what they created marked as matching until it ends.
class QMatchSegment : public QTimelineSegmentBase {
public:
    QMatchSegment() : QTimelineSegmentBase(ETimelineSegmentType::Match) {}
    void Init(QEraseFlow& flow, const QEraseMsgPtr& msg, std::function<void()> onTrigger);
    void OnSegmentTriggered() override;
    void OnSegmentEnd() override;
    void Reuse() override;
    const QEraseMsgPtr& pattern() const { return _pattern; }

private:
    QEraseFlow* _eraseFlow = nullptr;
    QEraseMsgPtr _pattern;
    std::vector<QEraseElementPtr> _matchElements;
    std::vector<QEraseElementPtr> _newElements;
    std::vector<QEraseCell*> _blockCells;
    std::function<void()> _onTrigger;
};
