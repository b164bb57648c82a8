#pragma once

#include "game/match3/model/QEraseMsg.h"
#include "game/tools/bot/QAiDecision.h"

// Keeps the moves that bring two specials together, one falling onto the other, without
// spending either.
class QAiLinkSpecial : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;

    // The element a piece at this cell would land on or come from: through a worm hole, else
    // the next cell up or down past air cells. Null when none.
    static QEraseElement* GetTopElement(const QEraseMap& map, QCoordinate co, QCoordinate& found);
    static QEraseElement* GetBottomElement(const QEraseMap& map, QCoordinate co, QCoordinate& found);

private:
    bool CanLinkSpecial(const AIMove& move, const QEraseMsg& msg) const;
    const QEraseMap* _eraseMap = nullptr;
};
