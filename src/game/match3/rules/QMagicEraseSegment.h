#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;
struct MagicEraseData;

// A colour special's erase: each tick while it runs it sends rays to the pieces of its colour that
// are free now, and it lengthens itself until its last ray has landed; at its end it clears what
// the rays reached.
class QMagicEraseSegment : public QTimelineSegmentBase {
public:
    static constexpr std::uint32_t INITIAL_LENGTH = 4;

    QMagicEraseSegment() : QTimelineSegmentBase(ETimelineSegmentType::MagicErase) {}
    void Init(QEraseFlow& flow, const MagicEraseData& request);
    void OnSegmentTriggered() override;
    void OnSegmentUpdate() override;
    void OnSegmentEnd() override;
    void Reuse() override;
    void MagicEraseCheck();

private:
    QEraseFlow* _eraseFlow = nullptr;
    bool _isStart = false;
    std::vector<QCoordinate> _previousSelected;  // in the order the rays chose them
    QEraseElementPtr _colorErase;
    bool _hasJam = false;
    std::string _turnMsg;
    std::uint32_t _passedSeg = 0;
    std::uint32_t _groupId = 0;
    int _targetColor = 0;
    int _selectedColor = 0;
    std::uint32_t _finishedTime = 0;
    bool _magicEraseStart = true;
    std::vector<QEraseElementPtr> _matchingElementList;
};
