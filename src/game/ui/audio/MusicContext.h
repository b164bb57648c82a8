#pragma once

// What the audio logic reads from above the framework when it picks music and a manager: the
// player's current level and whether the level editor runs the match-3 module. The player record
// and the match-3 manager fill these at start-up; until then the level is 1 and no editor runs.
struct MusicContext {
    int (*playerLevel)() = nullptr;
    bool (*editorPlay)() = nullptr;

    static MusicContext& Current();
    int PlayerLevel() const { return playerLevel ? playerLevel() : 1; }
    bool EditorPlay() const { return editorPlay && editorPlay(); }
};
