/*
 * Runs one colour erase over several ticks. Each check picks further cells of the selected colour,
 * puts a hold on them, shows the rays and queues the erase messages; the end sends the closing
 * messages and gives the holds back. The list of selected cells ties this together: it tells the
 * picker what is taken and the end what to release. The order is Init, trigger, updates, end, then
 * Reuse before the object serves again.
 */
#include "game/match3/rules/QMagicEraseSegment.h"

#include <algorithm>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentMarks.h"

using Key = QEraseElement::CommonIntKey;

// The group id is drawn once here and used for the closing messages at the end.
void QMagicEraseSegment::Init(QEraseFlow& flow, const MagicEraseData& request) {
    _eraseFlow = &flow;
    _segCount = INITIAL_LENGTH;
    _colorErase = request.magic;
    _turnMsg = request.turnMsg;
    _hasJam = request.hasJam;
    _targetColor = request.targetColor;
    _selectedColor = request.targetColor;
    _passedSeg = 0;
    _magicEraseStart = true;
    _isStart = false;
    _groupId = QPatternHelper::GetUniqueId();
    _previousSelected.clear();
    _matchingElementList.clear();
}

void QMagicEraseSegment::OnSegmentTriggered() {
    _isStart = true;
    MagicEraseCheck();
}

void QMagicEraseSegment::OnSegmentUpdate() { MagicEraseCheck(); }

// Called on the trigger and on each update, so pieces that turn up while the segment runs can
// still be picked.
void QMagicEraseSegment::MagicEraseCheck() {
    QEraseFlow& flow = *_eraseFlow;
    QEraseMap& map = flow.eraseMap();
    if (!_colorErase) return;
    std::vector<QCoordinate> targets;
    std::vector<std::uint32_t> delays;
    std::vector<std::uint32_t> flyTimes;
    std::uint32_t rayFinishTime = 0;
    QEraseMsgList msgs =
        QPatternHelper::EraseColor(map, *_colorErase, _selectedColor, _hasJam, &_previousSelected, _passedSeg,
                                   targets, delays, flyTimes, rayFinishTime, _selectedColor);
    if (!targets.empty()) {
        QEraseMsgResponse rsp;
        for (QCoordinate co : targets) {
            QEraseCell* cell = map.GetCell(co);
            // The picker leaves out cells already selected; a repeat would unbalance the hold.
            const bool isNew =
                std::find(_previousSelected.begin(), _previousSelected.end(), co) == _previousSelected.end();
            // This hold is paired with the release in OnSegmentEnd and lasts as long as the
            // segment, whereas the BlockCell below lasts for the ray time.
            if (isNew) QSegmentMarks::AddBlock(cell, 1);
            QEraseElement* top = map.GetTopElement(co);
            if (cell != nullptr && top != nullptr && QEraseDefine::IsNormalGroup(top->group())) {
                // The element is remembered by owning pointer, so that its mark can be cleared at
                // the end even if it has left the cell by then.
                top->SetCommonValue(Key::MAGIC_ERASE, 1);
                if (QEraseElementPtr shared = QSegmentMarks::ShareOf(*cell, top))
                    _matchingElementList.push_back(std::move(shared));
            }
            rsp.BlockCell(co, static_cast<int>(rayFinishTime));
            if (isNew) _previousSelected.push_back(co);
        }
        rsp.Pattern(msgs);
        rsp.BlockCell(_colorErase->coordinate(), static_cast<int>(rayFinishTime));
        rsp.Animate(flow.prefinedAnim().MagicEraseRay(_colorErase, targets, delays, flyTimes, _selectedColor,
                                                      _turnMsg));
        flow.PlayRsp(rsp);
        // PlayRsp does not queue the messages, so without this call the picked cells would be held
        // and animated but never hit.
        flow.InsertMsgsToTimeline(rsp.patterns());
        _finishedTime = std::max(_finishedTime, rayFinishTime);
        map.RecordeMagicColor(_selectedColor);
    }
    // The start animation plays once, in the first check that has a selected cell, which may come
    // later than the trigger.
    if (_magicEraseStart && !_previousSelected.empty()) {
        _magicEraseStart = false;
        QEraseMsgResponse start;
        start.Animate(flow.prefinedAnim().MagicEraseStart(_colorErase, rayFinishTime));
        flow.PlayRsp(start);
    }
    // The segment lives until its last ray has landed.
    if (_finishedTime > SegFinishCountDown()) {
        // With 5 ticks left, a ray landing after 12 sets the countdown to 12. Clearing the value
        // keeps the next tick, with less than 12 left, from setting it to 12 again and again.
        SetSegFinishCountDown(_finishedTime);
        _finishedTime = 0;
    }
    ++_passedSeg;
}

// The closing part is skipped without a special or messages, but the holds, marks and the recorded
// colour are released in any case.
void QMagicEraseSegment::OnSegmentEnd() {
    QEraseFlow& flow = *_eraseFlow;
    QEraseMap& map = flow.eraseMap();
    _isStart = false;
    if (_colorErase) {
        QEraseMsgList closing = QPatternHelper::EraseColorEnd(map, _selectedColor, *_colorErase, _groupId,
                                                              _hasJam, _previousSelected, 0);
        if (!closing.empty()) {
            QEraseMsgResponse rsp;
            rsp.Pattern(closing);
            rsp.Animate(flow.prefinedAnim().MagicEraseEnd(_colorErase, _previousSelected));
            flow.PlayRsp(rsp);
            flow.InsertMsgsToTimeline(rsp.patterns());
        }
    }
    // Each cell is in the list once, so it gets back exactly the one hold it was given.
    for (QCoordinate co : _previousSelected) QSegmentMarks::AddBlock(map.GetCell(co), -1);
    for (const auto& e : _matchingElementList) e->SetCommonValue(Key::MAGIC_ERASE, 0);
    map.UnRecordeMagicColor(_selectedColor);
}

// Init leaves _finishedTime alone, so an old value must be cleared here. Dropping the pointers
// also keeps a pooled segment from holding elements alive.
void QMagicEraseSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _isStart = false;
    _previousSelected.clear();
    _colorErase.reset();
    _hasJam = false;
    _turnMsg.clear();
    _passedSeg = 0;
    _groupId = 0;
    _targetColor = 0;
    _selectedColor = 0;
    _finishedTime = 0;
    _magicEraseStart = true;
    _matchingElementList.clear();
}
