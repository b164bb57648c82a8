/*
 * Runs a chain of bonus explosions, one segment for each. Init claims a special by setting its
 * MATCHING mark, the trigger deals and plays the erase and queues the patterns it caused, and the
 * end clears the mark before it asks the timeline for a successor. A segment that claimed nothing
 * deals nothing and adds no successor.
 */
#include "game/match3/rules/QMagicExploreSegment.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QSegmentMarks.h"

using Key = QEraseElement::CommonIntKey;

void QMagicExploreSegment::Init(QEraseFlow& flow) {
    _eraseFlow = &flow;
    _segCount = QSegmentConfig::Current().BONUS_MODE_EXPLORE_INTERVAL;
    _hasExplore = false;
    QEraseMap& map = flow.eraseMap();
    // The flag is tested here because the break below leaves only the inner loop.
    for (int x = map.areaXBegin(); x <= map.areaXEnd() && !_hasExplore; ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            QEraseCell* cell = map.GetCell({x, y});
            if (cell == nullptr || cell->isFrozen()) continue;
            const QEraseElementPtr& object = cell->Get(QElementLayer::OBJECT);
            if (!object || !QEraseDefine::IsSpecialElement(object->group()) ||
                QSegmentMarks::IsMatching(object.get()))
                continue;
            object->SetCommonValue(Key::MATCHING, 1);
            _exploreElement = object;
            _hasExplore = true;
            break;
        }
    }
}

void QMagicExploreSegment::OnSegmentTriggered() {
    if (!_hasExplore) return;
    QEraseFlow& flow = *_eraseFlow;
    QEraseMsgResponse rsp;
    if (QEraseMsgPtr msg = QPatternHelper::BonusTime({_exploreElement->coordinate()}))
        flow.DealOnePattern(*msg, rsp);
    flow.PlayRsp(rsp);
    flow.InsertMsgsToTimeline(rsp.patterns());
}

void QMagicExploreSegment::OnSegmentEnd() {
    QSegmentMarks::SetValue(_exploreElement.get(), Key::MATCHING, 0);
    if (_hasExplore) _eraseFlow->timeline().InsertMagicExploreSegment(*_eraseFlow);
}

void QMagicExploreSegment::Reuse() {
    // Init does not clear _exploreElement when its search fails, so the reset below keeps
    // OnSegmentEnd from unmarking a piece of an earlier run.
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _exploreElement.reset();
    _hasExplore = false;
}
