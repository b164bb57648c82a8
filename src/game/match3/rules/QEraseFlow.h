#pragma once

// The move-resolution flow of one play, as far as the board model reads it: the spawner's easy
// mode and its plain-colour drops after the targets are done.
// TODO(feature): the flow itself (timeline, swaps, cascades, bonus mode) comes with the rules
// engine; until then no play makes one, and these members answer as a flow that never starts.
class QEraseFlow {
public:
    // Easy mode is allowed in this play.
    bool isOpenEasyMode = false;
    // The spawner used its easy-mode weights for the current move.
    bool isTriggerEasyMode = false;
    // Special pieces made under easy mode since the last counted move.
    int generateSpecialThisMoveUnderEasyMode = 0;

    // The cascade rounds reached their limit in bonus mode or after every target was done.
    bool IsAutoEraseReachMaxAfterCompleteTargets() const;
    // Moves left divided by the moves of the page.
    float GetGameMoveLeftProgress() const;
    // The weighted target progress, and in leftCount the weighted target units still missing.
    float GetTargetProgress(int& leftCount) const;
};
