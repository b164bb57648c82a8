#pragma once

class QEraseFlow;

// The play in progress as the model sees it. The level controller registers its play while a
// level runs; the bot, the board tests and the level checker register their own or clear it. With
// none registered the model behaves as outside any level: no jam goal, not the editor, no flow.
class QEraseCurrentPlay {
public:
    virtual ~QEraseCurrentPlay() = default;

    // The goals of the play have a JAM target: every square without jam then needs one more hit.
    virtual bool IsJamGoal() const = 0;
    // The play runs inside the level editor.
    virtual bool IsEditor() const = 0;
    // The move-resolution flow of the play; the spawner reads its easy-mode values. May be null.
    virtual QEraseFlow* Flow() const = 0;

    // Not owned; the registrant clears it before the play goes away.
    static QEraseCurrentPlay* Get();
    static void Set(QEraseCurrentPlay* play);

    // Convenience reads with the fallbacks of "no level is being played".
    static bool CurrentIsJamGoal();
    static bool CurrentIsEditor();
    static QEraseFlow* CurrentFlow();
};
