/*
 * Converts a move to its log text and back. Parse eats the text from the front, piece by piece,
 * and accepts it only when nothing is left, so trailing characters or extra spaces make it fail. A
 * change to the format in Text must be matched in Parse.
 */
#include "game/match3/headless/HeadlessMove.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// Reads "x,y" from the front of text and drops it; false when text does not start with one.
bool TakeCoordinate(std::string_view& text, QCoordinate& co) {
    const char* end = text.data() + text.size();
    auto [afterX, errorX] = std::from_chars(text.data(), end, co.x);
    // from_chars stops at the first character that is no part of the number, so for "2,1 2,2" it
    // must stop on the comma; the call then leaves " 2,2" in text.
    if (errorX != std::errc{} || afterX == end || *afterX != ',') return false;
    auto [afterY, errorY] = std::from_chars(afterX + 1, end, co.y);
    if (errorY != std::errc{}) return false;
    text.remove_prefix(static_cast<std::size_t>(afterY - text.data()));
    return true;
}

bool TakeWord(std::string_view& text, std::string_view word) {
    if (text.substr(0, word.size()) != word) return false;
    text.remove_prefix(word.size());
    return true;
}

}  // namespace

std::string HeadlessMove::Text() const {
    if (kind == Kind::Tap) return fmt::format("tap {},{}", from.x, from.y);
    return fmt::format("swap {},{} {},{}", from.x, from.y, to.x, to.y);
}

std::optional<HeadlessMove> HeadlessMove::Parse(std::string_view text) {
    HeadlessMove move;
    if (TakeWord(text, "tap ")) {
        move.kind = Kind::Tap;
        move.to = QCoordinate::invalid;
        if (!TakeCoordinate(text, move.from) || !text.empty()) return std::nullopt;
        return move;
    }
    // The operands run left to right and stop at the first failure, each relying on what the one
    // before it removed.
    if (!TakeWord(text, "swap ") || !TakeCoordinate(text, move.from) || !TakeWord(text, " ") ||
        !TakeCoordinate(text, move.to) || !text.empty())
        return std::nullopt;
    return move;
}
