#pragma once

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One message of an effect: what kind of hit it is, which cells it reaches and when. The rules build
// messages from matches and specials and deal them to the cells they name. A message is shared: the
// step that made it, the response that carries it and the match segment that deals it hold the same
// record, so a range of group ids stamped on it later reaches them all.
struct QEraseMsg {
    std::uint32_t group_id = 0;      // an element takes each non-zero group once; 0 = no group
    std::uint32_t ignore_begin = 0;  // group ids that elements this message creates count as taken
    std::uint32_t ignore_end = 0;
    PatternName name = PatternName::NONE;
    std::string msg;  // message kind; for a match the lower-case pattern name
    std::vector<QCoordinate> elements;
    QCoordinate center;
    QCellShape shape = QCellShape::CENTER;
    std::uint32_t segDelay = 0;  // ticks before it takes effect
    std::uint32_t segCount = 0;  // ticks its step lasts
    bool hasJam = false;         // the effect carries jam into the cells it reaches
    int color = 0;               // ElementColor number; 0 = colourless
    EraseType et = EraseType::None;
};

using QEraseMsgPtr = std::shared_ptr<QEraseMsg>;
using QEraseMsgList = std::vector<QEraseMsgPtr>;
