/*
 * Translates the bot's chosen AIMove into a HeadlessMove; no move from the bot becomes nullopt,
 * and a tap leaves the target cell unset.
 */
#include "game/tools/bot/BotMovePicker.h"

std::optional<HeadlessMove> BotMovePicker::Pick(const std::vector<std::shared_ptr<HintMove>>&) {
    std::optional<AIMove> move = _ai.GetMove();
    if (!move) return std::nullopt;
    HeadlessMove chosen;
    chosen.from = move->coFrom;
    if (move->type == AIMoveType::TAP) {
        chosen.kind = HeadlessMove::Kind::Tap;
    } else {
        chosen.kind = HeadlessMove::Kind::Swap;
        chosen.to = move->coTo;
    }
    return chosen;
}
