#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class Screen;

// A journey plays the real game from the command line: timed actions a player or the settings
// could cause. Input actions (click, tap, drag, key) push events into SDL's queue, so that they
// take the way a player's mouse and keyboard take; the rest push a dialog, switch the language,
// the music, take a picture. `--at 'T VERB ARGS'` runs T seconds after start-up has finished and
// the loading screen has started the login, `--at 'fN VERB ARGS'` at frame N of the main scene
// (start-up frames included, the splash's not); `--script FILE` runs one action a line, each once the one
// before has finished.
void InstallJourney(engine::World& world);
void StartJourney();
// The screen the journey's input and pictures go to; none before the run opens one.
void SetJourneyScreen(Screen* screen);
// The journey's traces, asked for with `--trace flow|play`.
void SetJourneyTraces(bool flow, bool play);

// One verb of the journey runner. Other parts of the game add theirs with POMVALE_JOURNEY_VERB;
// a verb's `check` reads its arguments at the command line (an empty answer is fine, anything else
// says what is wrong), and `start` begins it, possibly leaving steps for later frames with
// JourneyLater. A script's next line waits until every step of the one before has run.
struct JourneyVerb {
    const char* name;
    const char* usage;  // the arguments as the help shows them
    std::function<std::string(const std::vector<std::string>& args)> check;
    std::function<void(const std::vector<std::string>& args)> start;
};
void AddJourneyVerb(JourneyVerb verb);
// Runs `step` `seconds` after the step before it of the same action (at least one frame later).
void JourneyLater(double seconds, std::function<void()> step);
// Prints one line of the journey's output.
void JourneySay(const std::string& line);
// The frame the trace prints: counted from the main scene's first frame, the splash's left out.
std::int64_t JourneyFrame();
// Frames drawn since the game started (the journey's clock: the start-up is done), as `--frames`
// counts them: 0 until then, and none at all for a scene that is not the game.
std::optional<std::int64_t> GameFrames();
bool GameStarted();
// The level flow's events in the flow trace (`--trace flow`), on the trace's listener object.
void ListenToLevelFlow(engine::GameObject& owner);
// Ends the run with exit code 1, naming the script line (or timed action) that failed and why.
void JourneyFail(const std::string& reason);
// Input through SDL's queue at screen points (1080 x 1920 from the bottom left, y up), for verbs:
// a press and a release a frame apart, and a press moved by `by` over `seconds` and released there.
void JourneyClick(glm::vec2 point);
void JourneyDrag(glm::vec2 from, glm::vec2 by, double seconds);
// What `tap` and `wait dialog` look for: the screen point at the centre of the object at a path of
// names (none when nothing is shown there), and whether the named dialog is on top of the stack
// and has finished opening.
std::optional<glm::vec2> JourneyPointOf(const std::string& path);
bool JourneyDialogOnTop(const std::string& name);

}  // namespace app

#define POMVALE_JOURNEY_VERB_JOIN2(a, b) a##b
#define POMVALE_JOURNEY_VERB_JOIN(a, b) POMVALE_JOURNEY_VERB_JOIN2(a, b)
// Registers a verb before main() runs: POMVALE_JOURNEY_VERB(MakeSwapVerb) with a function that
// returns the JourneyVerb.
#define POMVALE_JOURNEY_VERB(make)                                                    \
    static const bool POMVALE_JOURNEY_VERB_JOIN(pomvaleJourneyVerb_, __LINE__) = [] { \
        ::app::AddJourneyVerb(make());                                                \
        return true;                                                                  \
    }();
