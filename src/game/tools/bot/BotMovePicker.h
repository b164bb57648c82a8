#pragma once

#include "game/match3/headless/MovePicker.h"
#include "game/tools/bot/QBotAI.h"

// A headless player that lets the bot choose every move. The hints the play hands it are not
// looked at: the bot lists and weighs the moves of the running flow itself, and since it draws
// nothing, one seed gives one play.
class BotMovePicker : public MovePicker {
public:
    explicit BotMovePicker(bool successMode = false) : _ai(successMode) {}

    void Begin(QEraseFlow& flow) override { _ai.Init(flow); }
    bool NeedsHints() const override { return false; }
    std::optional<HeadlessMove> Pick(const std::vector<std::shared_ptr<HintMove>>& hints) override;

private:
    QBotAI _ai;
};
