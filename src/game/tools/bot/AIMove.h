#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/EnumNames.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"

class QEraseMsgResponse;

POMVALE_ENUM(AIMoveType, std::int32_t, SWAP = 0, TAP = 1)

// One move the bot may make and what the rules said it would set off; strategies read only the
// messages of the response.
struct AIMove {
    AIMoveType type = AIMoveType::SWAP;
    std::shared_ptr<QEraseMsgResponse> msgRsp;
    QCoordinate coFrom;
    QCoordinate coTo{0, 0};  // (0, 0) for a tap
    QElementName nameFrom = QElementName::NULL_;
    QElementName nameTo = QElementName::NULL_;

    // Whether the move's messages reach any of these cells.
    bool Contains(std::span<const QCoordinate> cos) const;
};
