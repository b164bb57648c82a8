#pragma once

#include <memory>

#include "game/core/base/QComponentBase.h"
#include "game/core/events/QGameEventBase.h"

class QBotAI;

namespace RobotEvents {

// Ends every robot player at once.
struct StopRobotPlayer : QGameEventBase<StopRobotPlayer> {};

}  // namespace RobotEvents

namespace robot {

// Plays the game by itself, level after level, through the real dialogs: from home it starts the
// current level and presses start, the bot chooses every move, it buys more moves with gems it
// grants itself when they run out, and clicks through the win, complete and reward dialogs. It
// keeps no state of its own beyond the bot: every step reads the dialog stack and the play afresh.
class QRobotPlayer : public QComponentBase {
public:
    QRobotPlayer();
    ~QRobotPlayer() override;

    // One decision step from what is on screen.
    void Play();
    // One board move, when the board waits for one.
    void AIMove();
    // Ends this robot: it plays no further step.
    void Stop();
    bool stopped() const { return _stopped; }

protected:
    void Start() override;

private:
    void PlayAfter(float seconds);

    std::unique_ptr<QBotAI> _ai;
    bool _stopped = false;
};

}  // namespace robot
