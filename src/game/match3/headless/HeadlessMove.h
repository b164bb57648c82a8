#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/match3/model/QCoordinate.h"

// One operation of a headless player: a swap of two neighbours or a double tap on one cell. Its
// text form is what the move log records and what a replay reads back.
struct HeadlessMove {
    enum class Kind { Swap, Tap };

    Kind kind = Kind::Swap;
    QCoordinate from;
    QCoordinate to;  // unused for a tap

    // "swap 2,1 2,2" or "tap 3,4".
    std::string Text() const;
    static std::optional<HeadlessMove> Parse(std::string_view text);

    friend bool operator==(const HeadlessMove&, const HeadlessMove&) = default;
};
