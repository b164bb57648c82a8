/*
 * Plays a scripted session on the running game: timed actions and script lines call verbs, which
 * push input or events into the game and may leave steps for later frames. InstallJourney builds a
 * fresh Journey from the static options and adds two systems to the world; StartJourney then
 * starts the clock that the script and the actions in seconds wait for. In each frame the input
 * system writes a pending picture, begins due actions and runs waiting steps, and the late-update
 * system prints what it sees. The state is global, and SetJourneyScreen has to come before
 * InstallJourney because it clears the run's start marks.
 */
#include "app/RunJourney.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/RunPlay.h"
#include "app/Screen.h"
#include "base/Log.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/audio/WavTap.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlEvents.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/overlays/QCommonPromptLayer.h"
#include "game/ui/overlays/QMainWaitingDialog.h"

// Contents: the verb table; timing (actions, scripts, the steps an action leaves for later
// frames); the built-in verbs; what the journey watches and prints; the command line.

namespace app {
namespace {

using Args = std::vector<std::string>;

// --- The verb table ---------------------------------------------------------------------------

std::vector<JourneyVerb>& Verbs();

// The first entry of a name wins, so a verb added later under a name already taken is not reached.
// The pointer lies inside the table's vector, and AddJourneyVerb may move that storage: use the
// result at once and do not keep it.
const JourneyVerb* FindVerb(const std::string& name) {
    for (const JourneyVerb& verb : Verbs()) {
        if (name == verb.name) return &verb;
    }
    return nullptr;
}

// "VERB ARGS...": empty when the verb knows its arguments, else what is wrong.
std::string CheckCall(const std::string& verb, const Args& args) {
    const JourneyVerb* found = FindVerb(verb);
    if (!found) {
        std::string known;
        for (const JourneyVerb& each : Verbs()) known += std::string(known.empty() ? "" : ", ") + each.name;
        return fmt::format("no verb \"{}\" (known: {})", verb, known);
    }
    // A verb without a check accepts whatever arguments it is given.
    std::string problem = found->check ? found->check(args) : std::string();
    if (!problem.empty()) problem = fmt::format("{}: {} (usage: {} {})", verb, problem, verb, found->usage);
    return problem;
}

// --- Timing -------------------------------------------------------------------------------------

struct Action {
    bool byFrame = false;  // "fN": at frame N of the run, else seconds after the journey's start
    double at = 0.0;
    std::int64_t frame = 0;
    std::string verb;
    Args args;
};

// The steps one action leaves for later frames, run in order, one a frame at most.
struct Chain {
    struct Step {
        // Seconds since the step before ran, or since the action began for the first step; it is
        // not a time on the journey's clock. Two steps with delays 0.05 and 0.1 run at about 0.05
        // and 0.15.
        double delay;
        std::function<void()> run;
    };
    std::deque<Step> steps;
    // The time and frame of the step that ran last, at first those of the action itself. RunChains
    // measures the next delay from the one and keeps to one step a frame with the other.
    double lastTime = 0.0;
    std::int64_t lastFrame = 0;
};

// The recording outlives the scene: it is written once the run is over and the mixer gone.
struct Recording {
    engine::WavTap tap;
    std::string file;
    // Runs when the static Journey is destroyed at exit, or earlier when InstallJourney puts a new
    // Journey in its place. The tap is detached before its sound is written.
    ~Recording() {
        tap.Detach();
        if (!file.empty()) tap.Write(file);
    }
};

// What one journey has to do and how far it has come. InstallJourney replaces the whole value, so
// a field added here starts from its default in each new journey.
struct Journey {
    std::vector<Action> actions;  // timed, sorted
    // The first action not yet begun; those before it are done with and stay in the vector.
    std::size_t next = 0;
    std::vector<Action> script;  // one after another
    std::size_t nextLine = 0;
    std::shared_ptr<Chain> scriptChain;  // the steps of the script's current line
    std::vector<std::shared_ptr<Chain>> chains;
    // It is set only while a verb's start function or a step runs, and empty otherwise.
    std::shared_ptr<Chain> current;  // the chain that JourneyLater adds to
    // Stays false when the command line asked for nothing to do or to trace; StartJourney then
    // leaves the clock alone.
    bool installed = false;
    bool started = false;
    double startedAt = 0.0;
    bool traceLabels = false;
    bool traceFlow = false;
    bool tracePlay = false;
    std::string performing;  // the action begun last, for a failure's message
    bool switchedThisFrame = false;
    // Settled when the touch begins and kept until another begins, so a finger that slides over a
    // button later still counts as free.
    bool touchWasFree = false;
    std::unique_ptr<Recording> recording;
    // What the network check shows: the waiting overlay and the prompt tip, as last seen.
    bool watchNetwork = false;
    bool waitingShown = false;
    bool tipShown = false;
    // A picture asked for this frame, written once the frame is drawn.
    std::string pendingShot;
    engine::Ref<engine::GameObject> flowListener;
};

// Not owned. It is null outside a run, so code that a step runs later has to test it again.
Screen* gScreen = nullptr;

Journey& TheJourney() {
    static Journey journey;
    return journey;
}

// Frames count from the main scene's first frame: the splash before it does not count.
std::int64_t gFirstFrame = 0;
// Set by InstallJourney even when there is no journey to play, because the run's frame count
// depends on it.
bool gMainStarted = false;
// The frame the game started on (start-up done), journey or not.
std::optional<std::int64_t> gGameStartFrame;
// Counts from 0 at the frame in which InstallJourney ran, whether or not the game has finished
// starting up.
std::int64_t FrameNow() { return engine::World::Current().GetTime().FrameCount() - gFirstFrame; }
double RealNow() { return engine::World::Current().GetTime().TimeSinceStart(); }

// Only meaningful after StartJourney: before it startedAt is 0 and this gives the world's own
// time. RunDueActions therefore tests `started` first.
double JourneyTime() { return RealNow() - TheJourney().startedAt; }

std::string Joined(const Args& args) {
    std::string text;
    for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
    return text;
}

// The flow trace's events as they were printed, each with its place in the order, so that a wait
// can find one that came after a given moment.
struct SeenEvent {
    std::string name;
    std::uint64_t order;
};
std::vector<SeenEvent>& SeenEvents() {
    static std::vector<SeenEvent> seen;
    return seen;
}
// Goes up by one before it is stored, so the first event gets 1 and a wait that looks for events
// after 0 takes them from the first on.
std::uint64_t gEventOrder = 0;
// The order at which the script line before the current one began: a wait for an event also
// takes one that its line before caused (a play's end while `play` still ran).
std::uint64_t gLineBeforeBegan = 0;
// The order at which the current script line began; it becomes gLineBeforeBegan when the next line
// starts.
std::uint64_t gLineBegan = 0;

void NoteFlowLine(const std::string& line) {
    if (!line.starts_with("flow ")) return;
    // The name is the second word: "flow DialogPush Shop frame 12" is noted as "DialogPush". The
    // search starts at 5, the length of "flow ", and a line that ends after the name gives the
    // whole rest.
    const std::size_t end = line.find(' ', 5);
    SeenEvents().push_back(
        {line.substr(5, end == std::string::npos ? std::string::npos : end - 5), ++gEventOrder});
}

// Begins one action: it prints it, opens a chain for the steps that the verb may leave through
// JourneyLater, and calls the verb. The chain is kept even if it stays empty, because the script
// measures from its lastFrame when the next line may begin.
void Perform(const Action& action, const std::string& when, bool scriptLine = false) {
    Journey& journey = TheJourney();
    // Set before the verb runs, since JourneyFail quotes it. RunDueActions has already moved
    // nextLine on, so the number counts from 1; it counts actions, without the blank and comment
    // lines of the file.
    journey.performing =
        scriptLine ? fmt::format("line {}: {} {}", journey.nextLine, action.verb, Joined(action.args))
                   : fmt::format("{} {} {}", when, action.verb, Joined(action.args));
    JourneySay(fmt::format("journey {} {} {} frame {}", when, action.verb, Joined(action.args), FrameNow()));
    if (scriptLine) {
        // This has to happen before the verb starts, because `wait event` reads gLineBeforeBegan.
        // If `play` began at order 4 and the wait after it at order 9, the wait looks for events
        // after 4 and so finds number 7, which came while `play` ran.
        gLineBeforeBegan = gLineBegan;
        gLineBegan = gEventOrder;
    }
    auto chain = std::make_shared<Chain>();
    chain->lastTime = RealNow();
    chain->lastFrame = FrameNow();
    journey.current = chain;
    try {
        // An exception is logged and the journey goes on; steps that the verb left before it threw
        // still run.
        if (const JourneyVerb* verb = FindVerb(action.verb)) verb->start(action.args);
    } catch (const std::exception& error) {
        base::Log::Exception("journey action", error);
    }
    journey.current.reset();
    journey.chains.push_back(chain);
    if (scriptLine) journey.scriptChain = chain;
}

void RunChains() {
    Journey& journey = TheJourney();
    // The index and the copied pointer stay good even if the vector grows while a step runs.
    for (std::size_t i = 0; i < journey.chains.size(); ++i) {
        std::shared_ptr<Chain> chain = journey.chains[i];
        // A chain opened or moved on in this frame has lastFrame equal to FrameNow, so its next
        // step waits for a later frame even with a delay of 0. A press and its release thus land
        // in different frames.
        if (chain->steps.empty() || FrameNow() <= chain->lastFrame) continue;
        // The small margin keeps rounding in the summed frame times from putting off by a frame a
        // step that is due exactly now.
        if (RealNow() + 1e-9 < chain->lastTime + chain->steps.front().delay) continue;
        // Taken out of the queue before it runs, because the step may call JourneyLater and append
        // to the same deque. WaitStep does so each time its condition does not hold yet.
        Chain::Step step = std::move(chain->steps.front());
        chain->steps.pop_front();
        chain->lastTime = RealNow();
        chain->lastFrame = FrameNow();
        journey.current = chain;
        try {
            step.run();
        } catch (const std::exception& error) {
            base::Log::Exception("journey step", error);
        }
        journey.current.reset();
    }
    std::erase_if(journey.chains, [&](const std::shared_ptr<Chain>& chain) {
        return chain->steps.empty() && chain != journey.scriptChain;
    });
}

void RunDueActions() {
    Journey& journey = TheJourney();
    // Actions that are due together begin in the same frame, one after the other; they do not wait
    // for each other's later steps as script lines do.
    while (journey.next < journey.actions.size()) {
        const Action& action = journey.actions[journey.next];
        const bool due = action.byFrame ? FrameNow() >= action.frame
                                        : journey.started && action.at <= JourneyTime() + 1e-9;
        if (!due) break;
        ++journey.next;
        Perform(action, action.byFrame ? fmt::format("f{}", action.frame) : fmt::format("{:.2f}", action.at));
    }
    // A script line begins once every step of the line before has run, in a later frame.
    if (!journey.started || journey.nextLine >= journey.script.size()) return;
    // An empty chain also holds the script back until the frame after it was opened: a line that
    // leaves no steps in frame 10 lets the next one begin in frame 11. When a line has steps, the
    // count starts from the frame of the last one.
    if (journey.scriptChain) {
        if (!journey.scriptChain->steps.empty() || FrameNow() <= journey.scriptChain->lastFrame) return;
        journey.scriptChain.reset();
    }
    // `line` keeps the index from 0, while nextLine already holds the number from 1 that Perform
    // prints.
    const std::size_t line = journey.nextLine++;
    Perform(journey.script[line], fmt::format("{:.2f}", JourneyTime()), true);
}

// --- Built-in verbs -----------------------------------------------------------------------------

bool ReadPoint(const std::string& text, glm::vec2& point) {
    std::istringstream in(text);
    char comma = 0;
    // The test for the end of the text refuses anything after the second number: "540,960" reads,
    // while "540,960,1" and "540,960px" do not.
    return static_cast<bool>(in >> point.x >> comma >> point.y) && comma == ',' && in.peek() == EOF &&
           std::isfinite(point.x) && std::isfinite(point.y);
}

// Accepts 0 to 600, both included, with nothing after the number. `seconds` may be overwritten
// even when the answer is false, so use it only after true.
bool ReadSeconds(const std::string& text, double& seconds) {
    std::istringstream in(text);
    return static_cast<bool>(in >> seconds) && in.peek() == EOF && seconds >= 0.0 && seconds <= 600.0;
}

// Both bounds are included; an empty answer means that the count fits.
std::string NeedCount(const Args& args, std::size_t least, std::size_t most) {
    if (args.size() < least) return "too few arguments";
    if (args.size() > most) return "too many arguments";
    return {};
}

// A missing screen is printed but does not fail the journey: the verb returns without sending
// anything, and the script goes on.
Screen* InputScreen() {
    if (!gScreen) JourneySay("input needs a screen");
    return gScreen;
}

// Needs gScreen to be set. Verbs call InputScreen first, and the mouse steps that run in later
// frames test the pointer again.
glm::vec2 ToWindow(glm::vec2 screenPoint) { return gScreen->Events().ScreenToWindow(screenPoint); }

// The object at a path of child names below object, taking at each step the first child of that
// name that is shown: a list's hidden template gives way to its first copy.
engine::GameObject* FindActiveChild(engine::GameObject& object, const std::string& path) {
    // Follows one branch only: if the first shown child of a name lacks the rest of the path, the
    // answer is null, even when a later sibling of that name has it.
    engine::GameObject* current = &object;
    std::size_t from = 0;
    while (current && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        // After the last name `from` goes past the end and the loop stops: for "List/Item", nine
        // characters long, it goes from 0 to 5 to 10. Empty names from a doubled or trailing slash
        // are skipped.
        from = slash == std::string::npos ? path.size() + 1 : slash + 1;
        if (name.empty()) continue;
        engine::GameObject* next = nullptr;
        for (engine::GameObject* child : current->Children())
            if (child->Name() == name && child->ActiveSelf()) {
                next = child;
                break;
            }
        current = next;
    }
    return current;
}

// The object at a path of names, the first of which may lie anywhere in the scene.
engine::GameObject* FindByPath(const std::string& path) {
    // For "Shop/List/Item" the first name is "Shop" and the rest "List/Item"; a path without a
    // slash leaves the rest empty, and the object itself is the answer.
    const std::string first = path.substr(0, path.find('/'));
    const std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : std::string();
    std::vector<engine::GameObject*> pending(engine::World::Current().Roots().begin(),
                                             engine::World::Current().Roots().end());
    // Searches level by level, so a match nearer the roots wins over a deeper one. The loop goes
    // by index because children are added to the vector while it runs, which would break its
    // iterators.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        engine::GameObject* object = pending[i];
        // Leaves out the children as well, since nothing below an inactive object is active in the
        // hierarchy.
        if (!object->ActiveInHierarchy()) continue;
        if (object->Name() == first) {
            // When the rest of the path is not found below this object, the search goes on to
            // other objects with the same first name.
            engine::GameObject* found = rest.empty() ? object : FindActiveChild(*object, rest);
            if (found && found->ActiveInHierarchy()) return found;
        }
        for (engine::GameObject* child : object->Children()) pending.push_back(child);
    }
    return nullptr;
}

// Like the functions after it, builds one entry of the verb table: name, usage, check and start.
// The check runs while the command line or script is read, and start once the action is due, so
// start can read its arguments again without testing the result.
JourneyVerb PushVerb() {
    return {"push", "BUNDLE/DIALOG",
            [](const Args& args) {
                std::string problem = NeedCount(args, 1, 1);
                if (problem.empty() && args[0].find('/') == std::string::npos) problem = "name BUNDLE/DIALOG";
                return problem;
            },
            [](const Args& args) {
                const std::string& name = args[0];
                // The split is at the first slash, so "a/b/c" means dialog "b/c" in bundle "a".
                // Without a manager the verb does nothing and does not fail.
                const auto slash = name.find('/');
                if (QUIManager* manager = QUIManager::Existing())
                    manager->PushDialog(name.substr(0, slash), name.substr(slash + 1));
            }};
}

JourneyVerb LangVerb() {
    return {"lang", "CODE", [](const Args& args) { return NeedCount(args, 1, 1); },
            [](const Args& args) {
                // DumpLabels takes this flag in the late update of the same frame, once the game
                // has had the chance to redraw its texts.
                TheJourney().switchedThisFrame = true;
                QLocalizationManager::Instance()->SetCurrentLang(args[0]);
            }};
}

JourneyVerb MusicVerb() {
    return {"music", "on|off",
            [](const Args& args) {
                return args.size() == 1 && (args[0] == "on" || args[0] == "off") ? std::string()
                                                                                 : "on or off";
            },
            [](const Args& args) {
                // As the settings switch sends it when the player turns music on or off.
                if (QGameRuntime* runtime = QGameRuntime::Existing())
                    runtime->GetEventComp().Send(QSettingEvents::MusicEnabled::Create(args[0] == "on"));
            }};
}

JourneyVerb NetworkVerb() {
    return {"network", "check",
            [](const Args& args) { return args.size() == 1 && args[0] == "check" ? std::string() : "check"; },
            [](const Args&) {
                // As a dialog asks before it goes to the server.
                QGameTools::CheckNetwork([](bool online) {
                    JourneySay(fmt::format("network callback {} time {:.2f} frame {}", online, JourneyTime(),
                                           FrameNow()));
                });
            }};
}

JourneyVerb ShotVerb() {
    return {"shot", "FILE.png", [](const Args& args) { return NeedCount(args, 1, 1); },
            [](const Args& args) {
                // Headless runs have no window to draw to: the verb says so and the journey goes
                // on without a picture.
                engine::RenderSystem* render = gScreen && gScreen->Window() ? &gScreen->Render() : nullptr;
                if (!render) {
                    JourneySay("shot needs a drawing screen");
                    return;
                }
                // The action runs before this frame is drawn, so the file can only be written in
                // the next frame, by WritePendingShot. There is one slot: a second `shot` in the
                // same frame takes the place of the first name.
                TheJourney().pendingShot = args[0];
                render->CaptureNextFrame();
            }};
}

JourneyVerb ClickVerb() {
    return {"click", "X,Y",
            [](const Args& args) {
                glm::vec2 point;
                std::string problem = NeedCount(args, 1, 1);
                if (problem.empty() && !ReadPoint(args[0], point)) problem = "a screen point X,Y";
                return problem;
            },
            [](const Args& args) {
                glm::vec2 point;
                // The result can be ignored, since the check has already read the same text.
                ReadPoint(args[0], point);
                JourneyClick(point);
            }};
}

std::optional<glm::vec2> PointOf(const std::string& path) {
    engine::GameObject* object = FindByPath(path);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    // An object outside the interface, without a RectTransform, counts as not found.
    if (!rect) return std::nullopt;
    return engine::WorldToScreen(rect->WorldRect().Center());
}

JourneyVerb TapVerb() {
    return {"tap", "PATH", [](const Args& args) { return NeedCount(args, 1, 1); },
            [](const Args& args) {
                // The place is looked up once, when the action begins. The click goes to that
                // point of the screen and not to the object, so whatever lies on top there
                // receives it.
                const std::optional<glm::vec2> centre = PointOf(args[0]);
                if (!centre) {
                    JourneyFail(fmt::format("tap: nothing on screen at {}", args[0]));
                    return;
                }
                JourneySay(fmt::format("tap {} at {:.0f},{:.0f}", args[0], centre->x, centre->y));
                JourneyClick(*centre);
            }};
}

// The text an object shows (its own or its first shown child's), as a player reads it off the screen.
JourneyVerb ReadVerb() {
    return {"read", "PATH", [](const Args& args) { return NeedCount(args, 1, 1); },
            [](const Args& args) {
                engine::GameObject* object = FindByPath(args[0]);
                const engine::UiText* text = nullptr;
                if (object)
                    for (const engine::UiText* found : object->GetComponentsInChildren<engine::UiText>())
                        if (found->Owner().ActiveInHierarchy()) {
                            text = found;
                            break;
                        }
                // Only a missing text fails. A text that is empty is still printed, with nothing
                // after the colon.
                if (!text) {
                    JourneyFail(fmt::format("read: no text on screen at {}", args[0]));
                    return;
                }
                JourneySay(fmt::format("read {}: {}", args[0], text->GetText()));
            }};
}

JourneyVerb DragVerb() {
    return {"drag", "X,Y DX,DY [SECONDS]",
            [](const Args& args) {
                glm::vec2 point;
                double seconds = 0.0;
                std::string problem = NeedCount(args, 2, 3);
                // The second pair is a distance, not an end point: "540,960 0,300" ends at
                // 540,1260.
                if (problem.empty() && (!ReadPoint(args[0], point) || !ReadPoint(args[1], point)))
                    problem = "screen points X,Y and DX,DY";
                if (problem.empty() && args.size() == 3 && !ReadSeconds(args[2], seconds))
                    problem = "SECONDS from 0 to 600";
                return problem;
            },
            [](const Args& args) {
                glm::vec2 from, by;
                // Used when SECONDS is left out; JourneyDrag makes 18 moves of it.
                double seconds = 0.3;
                ReadPoint(args[0], from);
                ReadPoint(args[1], by);
                if (args.size() == 3) ReadSeconds(args[2], seconds);
                JourneyDrag(from, by, seconds);
            }};
}

// A touch screen's finger, for what a mouse cannot do: a second finger while one is down.
JourneyVerb FingerVerb() {
    // One action sends one phase, so a finger put down stays down until an `up` with the same ID.
    // Lines with other IDs in between give several fingers at once.
    return {"finger", "ID down|move|up X,Y",
            [](const Args& args) {
                glm::vec2 point;
                std::string problem = NeedCount(args, 3, 3);
                if (problem.empty() && args[0].find_first_not_of("0123456789") != std::string::npos)
                    problem = "a finger number";
                if (problem.empty() && args[1] != "down" && args[1] != "move" && args[1] != "up")
                    problem = "down, move or up";
                if (problem.empty() && !ReadPoint(args[2], point)) problem = "a screen point X,Y";
                return problem;
            },
            [](const Args& args) {
                if (!InputScreen()) return;
                glm::vec2 point;
                ReadPoint(args[2], point);
                using Phase = engine::sdl::SdlEvents::TouchPhase;
                const Phase phase = args[1] == "down"   ? Phase::Began
                                    : args[1] == "move" ? Phase::Moved
                                                        : Phase::Ended;
                const glm::vec2 size(gScreen->WindowSize());
                // The position is given as a fraction of the window: 270,480 in a 540x960 window
                // becomes 0.5,0.5. A finger number too large for stoll throws, and Perform logs
                // it.
                engine::sdl::SdlEvents::PushFinger(std::stoll(args[0]), phase, ToWindow(point) / size);
            }};
}

JourneyVerb KeyVerb() {
    return {"key", "escape|f11",
            [](const Args& args) {
                return args.size() == 1 && (args[0] == "escape" || args[0] == "f11") ? std::string()
                                                                                     : "escape or f11";
            },
            [](const Args& args) {
                if (!InputScreen()) return;
                const engine::KeyCode key =
                    args[0] == "escape" ? engine::KeyCode::Escape : engine::KeyCode::F11;
                engine::sdl::SdlEvents::PushKey(key, true);
                // The release comes in a later frame even when frames are longer than 0.05
                // seconds, so the press gets a frame to itself.
                JourneyLater(0.05, [key] { engine::sdl::SdlEvents::PushKey(key, false); });
            }};
}

JourneyVerb TypeVerb() {
    return {"type", "TEXT",
            [](const Args& args) { return args.empty() ? std::string("the text to type") : std::string(); },
            [](const Args& args) {
                if (!InputScreen()) return;
                std::string text;
                // The words were split at blanks when the action was read and are joined with
                // single spaces here, so a run of several blanks is typed as one.
                for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
                engine::sdl::SdlEvents::PushText(text);
            }};
}

JourneyVerb ResizeVerb() {
    return {"resize", "WxH",
            [](const Args& args) {
                glm::ivec2 size;
                return args.size() == 1 && ParseSize(args[0], size) ? std::string()
                                                                    : "WIDTHxHEIGHT, 16 to 8192 each";
            },
            [](const Args& args) {
                glm::ivec2 size;
                ParseSize(args[0], size);
                if (InputScreen()) gScreen->Resize(size);
            }};
}

// Seconds that a wait for a dialog or an event may take when the action gives no limit.
constexpr double kDefaultWaitLimit = 30.0;

// The named dialog is on top of the stack and has finished opening.
bool DialogOnTop(const std::string& name) {
    QUIManager* manager = QUIManager::Existing();
    QGameDialogBase* top = manager ? manager->GetTop() : nullptr;
    // A dialog that is on its way in or out does not count, so that a tap after the wait does not
    // meet a moving or closing dialog.
    if (!top || top->dialogName() != name || !top->isPushed() || top->isClosing()) return false;
    const auto* clips = top->Owner().GetComponent<engine::ClipAnimation>();
    // A dialog without clips or without a name for its opening animation counts as open as soon as
    // it is pushed.
    return !clips || top->openAnimName.empty() || !clips->IsPlaying(top->openAnimName);
}

bool EventSeenSince(const std::string& name, std::uint64_t since) {
    const auto& seen = SeenEvents();
    return std::any_of(seen.begin(), seen.end(),
                       [&](const SeenEvent& event) { return event.order > since && event.name == name; });
}

// Checks again every frame until the condition holds; fails the journey once the limit has passed.
struct Waiting {
    std::function<bool()> holds;
    // A moment on RealNow's clock, not a length of time and not the journey's time.
    double until = 0.0;
    std::string what;
};

void WaitStep(const std::shared_ptr<Waiting>& waiting) {
    // The condition is tested before the limit, so one that comes true in the very frame in which
    // the time runs out still counts.
    if (waiting->holds()) {
        JourneySay(fmt::format("waited for {} frame {}", waiting->what, FrameNow()));
        return;
    }
    if (RealNow() > waiting->until) {
        JourneyFail(fmt::format("no {} within the time allowed", waiting->what));
        return;
    }
    // A delay of 0 means the next frame, as RunChains does not run two steps of a chain in one.
    // While the wait puts itself back, the chain is not empty, and that holds up the script.
    JourneyLater(0.0, [waiting] { WaitStep(waiting); });
}

// The first test is made at once, so a condition that already holds leaves no step behind. Call it
// from a verb or a step: outside them JourneyLater drops the next test and the wait would end
// unheard.
void WaitFor(std::function<bool()> holds, double limit, std::string what) {
    auto waiting = std::make_shared<Waiting>(Waiting{std::move(holds), RealNow() + limit, std::move(what)});
    WaitStep(waiting);
}

JourneyVerb WaitVerb() {
    return {"wait", "SECONDS | dialog NAME [SECONDS] | event NAME [SECONDS]",
            [](const Args& args) {
                double seconds = 0.0;
                // A single argument can only be a time, so "wait dialog" without a name is refused
                // as bad SECONDS.
                if (args.size() == 1)
                    return ReadSeconds(args[0], seconds) ? std::string() : "SECONDS from 0 to 600";
                if (args.empty() || (args[0] != "dialog" && args[0] != "event"))
                    return std::string("SECONDS, or dialog or event with a name");
                if (args.size() < 2 || args.size() > 3) return std::string("dialog|event NAME [SECONDS]");
                if (args.size() == 3 && !ReadSeconds(args[2], seconds))
                    return std::string("SECONDS from 0 to 600");
                return std::string();
            },
            [](const Args& args) {
                double seconds = 0.0;
                if (args.size() == 1) {
                    ReadSeconds(args[0], seconds);
                    // The step does nothing, but until it has run the chain is not empty and the
                    // script's next line does not begin. For an action given with --at it holds up
                    // nothing, since those go by the clock alone.
                    JourneyLater(seconds, [] {});
                    return;
                }
                double limit = kDefaultWaitLimit;
                if (args.size() == 3) ReadSeconds(args[2], limit);
                const std::string name = args[1];
                if (args[0] == "dialog") {
                    WaitFor([name] { return DialogOnTop(name); }, limit, "dialog " + name);
                    return;
                }
                // Events are noted from the lines that the flow trace prints. Without the trace
                // the wait could only run into its limit, so it fails at once with the reason.
                if (!TheJourney().traceFlow) {
                    JourneyFail("wait event needs --trace flow");
                    return;
                }
                // Copied now, because the global moves on when later script lines begin.
                const std::uint64_t since = gLineBeforeBegan;
                WaitFor([name, since] { return EventSeenSince(name, since); }, limit, "event " + name);
            }};
}

// Ends the run at once with exit code 0, so that a script need not wait for its frames to run out.
JourneyVerb QuitVerb() {
    return {"quit", "", [](const Args& args) { return NeedCount(args, 0, 0); },
            [](const Args&) {
                JourneySay(fmt::format("journey quit frame {}", FrameNow()));
                engine::Application::Quit(0);
            }};
}

// A pause of the script, as `wait SECONDS`.
JourneyVerb SleepVerb() {
    return {"sleep", "SECONDS",
            [](const Args& args) {
                double seconds = 0.0;
                return args.size() == 1 && ReadSeconds(args[0], seconds) ? std::string()
                                                                         : "SECONDS from 0 to 600";
            },
            [](const Args& args) {
                double seconds = 0.0;
                ReadSeconds(args[0], seconds);
                JourneyLater(seconds, [] {});
            }};
}

bool ReadWhole(const std::string& text, int least, int& value) {
    std::istringstream in(text);
    // The whole text must be the number: with a least value of 1, "3" reads, while "0", "3.5" and
    // "3x" do not. A number too big for an int fails as well.
    return static_cast<bool>(in >> value) && in.peek() == EOF && value >= least;
}

// Items given as a reward screen gives them: the icons fly from the middle of the screen to their
// counters, which count up as they land.
JourneyVerb GrantVerb() {
    return {"grant", "ITEM COUNT anim",
            [](const Args& args) {
                int number = 0;
                std::string problem = NeedCount(args, 3, 3);
                if (problem.empty() && !ReadWhole(args[0], 1, number)) problem = "an item id from 1";
                if (problem.empty() && !ReadWhole(args[1], 1, number)) problem = "a count from 1";
                if (problem.empty() && args[2] != "anim") problem = "anim";
                return problem;
            },
            [](const Args& args) {
                int itemId = 0, count = 0;
                ReadWhole(args[0], 1, itemId);
                ReadWhole(args[1], 1, count);
                QGameRuntime* runtime = QGameRuntime::Existing();
                if (!runtime) return;
                // The callback travels with the event and prints the frame in which it is called;
                // the verb itself does not wait for it.
                runtime->GetEventComp().Send(GameEvents::UserAddItemsWithAnim::Create(
                    itemId, count, ResourceSlot::Debug, glm::vec3(0.0f),
                    [itemId] { JourneySay(fmt::format("grant {} landed frame {}", itemId, FrameNow())); }));
            }};
}

std::vector<JourneyVerb>& Verbs() {
    // Built on first use, so AddJourneyVerb finds the table ready whenever it is called, even
    // while other static objects are still being set up.
    static std::vector<JourneyVerb> verbs{PushVerb(),   LangVerb(),  MusicVerb(),  NetworkVerb(),
                                          ShotVerb(),   ClickVerb(), TapVerb(),    DragVerb(),
                                          FingerVerb(), KeyVerb(),   TypeVerb(),   ResizeVerb(), WaitVerb(),
                                          SleepVerb(),  QuitVerb(),  GrantVerb(),  ReadVerb()};
    return verbs;
}

// --- What the journey watches -------------------------------------------------------------------

// The frame captured on the frame before, to its file.
void WritePendingShot() {
    Journey& journey = TheJourney();
    // Runs at the start of the input phase, before RunDueActions, so a new `shot` in this frame
    // cannot replace the name before the finished picture is saved.
    if (journey.pendingShot.empty() || !gScreen) return;
    const engine::Image picture = gScreen->Render().Screenshot();
    // An empty picture or a file that cannot be written is printed as "failed"; the journey goes
    // on and the exit code does not change.
    const bool written = picture.width > 0 && picture.SavePng(journey.pendingShot);
    JourneySay(fmt::format("shot {} {}", journey.pendingShot, written ? "written" : "failed"));
    journey.pendingShot.clear();
}

// Prints each change of the waiting overlay and of the prompt tip, with the journey's time.
void WatchNetworkCheck(engine::World& world) {
    Journey& journey = TheJourney();
    // The search through the scene is made only for journeys that use the `network` verb, as
    // InstallJourney found when it read the actions.
    if (!journey.started || !journey.watchNetwork) return;
    const bool waiting = QMainWaitingDialog::WaitingDepth() > 0;
    // Compares with the state last seen, which starts as hidden: an overlay shown for 50 frames
    // gives two lines, one when it appears and one when it goes.
    if (waiting != journey.waitingShown) {
        journey.waitingShown = waiting;
        JourneySay(fmt::format("waiting {} time {:.2f} frame {}", waiting ? "shown" : "hidden", JourneyTime(),
                               FrameNow()));
    }
    const engine::UiText* tipText = nullptr;
    bool tip = false;
    for (engine::GameObject* root : world.Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (QCommonPromptLayer* layer : root->GetComponentsInChildren<QCommonPromptLayer>()) {
            const engine::RectTransform* panel = layer->tip.Get();
            // The layer itself may be present the whole time; the tip counts as shown only while
            // its panel is active.
            if (panel && panel->Owner().ActiveInHierarchy()) {
                tip = true;
                tipText = layer->tipLabel.Get();
            }
        }
    }
    if (tip != journey.tipShown) {
        journey.tipShown = tip;
        std::string shown = tipText ? tipText->GetText() : std::string();
        // Keeps a text of several lines on one line of output, so that the output can be read line
        // by line.
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        JourneySay(fmt::format("tip {} time {:.2f} frame {}{}{}", tip ? "shown" : "hidden", JourneyTime(),
                               FrameNow(), tip ? "\t" : "", shown));
    }
}

// Every label on screen as the frame that switched the language draws it.
void DumpLabels(engine::World& world) {
    Journey& journey = TheJourney();
    if (!journey.switchedThisFrame) return;
    // Cleared before the trace is tested, so a switch does not stay pending when labels are not
    // traced.
    journey.switchedThisFrame = false;
    if (!journey.traceLabels) return;
    JourneySay(fmt::format("labels frame {}", FrameNow()));
    for (engine::GameObject* root : world.Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (QLocalizeLabel* label : root->GetComponentsInChildren<QLocalizeLabel>()) {
            // A label without a text component is still listed, with an empty text between the
            // tabs.
            const engine::UiText* text = label->SceneObject().GetComponent<engine::UiText>();
            std::string shown = text ? text->GetText() : std::string();
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            JourneySay(fmt::format("label {}\t{}\t{}", label->Key(), shown, label->FontName()));
        }
    }
}

// The play trace: a touch that no UI element caught is the gestures' (the board's, once there is
// one); its press and release are printed.
void TraceFreeTouch() {
    Journey& journey = TheJourney();
    // Follows the first touch only; further fingers do not show in the trace.
    if (!journey.tracePlay || engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::EventSystem* events = engine::EventSystem::Current();
    const bool free = !events || !events->IsPointerOverGameObject(touch.fingerId);
    // Whether the touch is free is decided at the press alone. A press that a button caught stays
    // out of the trace to its end, even if the finger leaves the button.
    if (touch.phase == engine::TouchPhase::Began) journey.touchWasFree = free;
    if (!journey.touchWasFree) return;
    const char* phase =
        touch.phase == engine::TouchPhase::Began                                                  ? "began"
        : touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled ? "ended"
                                                                                                  : nullptr;
    // Moves and holds leave `phase` null and print nothing.
    if (phase)
        JourneySay(fmt::format("play touch {} {:.0f},{:.0f} frame {}", phase, touch.position.x,
                               touch.position.y, FrameNow()));
}

// The flow trace: the dialog stack's events as the bus carries them.
void ListenToFlow(engine::GameObject& owner) {
    // Adds the component that ListenToLogin later fetches from the same object, so this has to run
    // first. In each line the event's name must stay the second word, because `wait event` finds
    // it there.
    auto& events = owner.AddComponent<QGameEventComponent>();
    events.Listen<QUIEvents::DialogPush>([](QUIEvents::DialogPush* event) {
        if (event) JourneySay(fmt::format("flow DialogPush {} frame {}", event->dialogName, FrameNow()));
    });
    events.Listen<QUIEvents::DialogPushFinish>([](QUIEvents::DialogPushFinish* event) {
        if (event)
            JourneySay(fmt::format("flow DialogPushFinish {} frame {}", event->dialogName, FrameNow()));
    });
    events.Listen<QUIEvents::DialogPop>([](QUIEvents::DialogPop* event) {
        if (event) JourneySay(fmt::format("flow DialogPop {} frame {}", event->dialogName, FrameNow()));
    });
    events.Listen<QUIEvents::DialogPopFinish>([](QUIEvents::DialogPopFinish* event) {
        if (event) JourneySay(fmt::format("flow DialogPopFinish {} frame {}", event->dialogName, FrameNow()));
    });
    ListenToLevelFlow(owner);
}

// The flow trace of the login and the way home. The bus calls its newest listeners first, so
// these are added once the logic components listen: each line then comes before what its event
// causes.
void ListenToLogin(engine::GameObject& owner) {
    // Relies on ListenToFlow having added the component to this object; the pointer is not tested.
    auto& events = *owner.GetComponent<QGameEventComponent>();
    // The listeners live on after this function returns, so they capture `say` by value; a
    // reference would dangle.
    const auto say = [](const std::string& what) {
        JourneySay(fmt::format("flow {} frame {}", what, FrameNow()));
    };
    events.Listen<GameEvents::StartLogin>([say](auto*) { say("StartLogin"); });
    events.Listen<GameEvents::LoadLocalUserData>([say](auto*) { say("LoadLocalUserData"); });
    events.Listen<GameEvents::GameStart>([say](auto*) { say("GameStart"); });
    events.Listen<GameEvents::GameToHome>([say](GameEvents::GameToHome* event) {
        // One line for every way home; a won level's gems ride along.
        if (event)
            say(event->gemReward ? fmt::format("GameToHome reason={} gems={}", base::EnumName(event->reason),
                                               event->gemReward)
                                 : fmt::format("GameToHome reason={}", base::EnumName(event->reason)));
    });
    events.Listen<GameEvents::ShowHomeDone>([](auto*) {
        // Journeys time what follows from here.
        const Journey& journey = TheJourney();
        // Does not go through `say`, because the time has to follow the frame number.
        JourneySay(fmt::format("flow ShowHomeDone frame {} time {:.2f}", FrameNow(),
                               journey.started ? JourneyTime() : 0.0));
    });
    events.Listen<GameEvents::EraseDirectlyStart>([say](GameEvents::EraseDirectlyStart* event) {
        if (event) say(fmt::format("EraseDirectlyStart levelId={}", event->levelId));
    });
    events.Listen<GameEvents::EraseStartGame>([say](GameEvents::EraseStartGame* event) {
        if (event) say(fmt::format("EraseStartGame levelId={}", event->levelId));
    });
    events.Listen<GameEvents::PopEnterOrExitCondition>([say](GameEvents::PopEnterOrExitCondition* event) {
        if (event)
            say(fmt::format("PopEnterOrExitCondition condition={} isEnter={}",
                            base::EnumName(event->condition), event->isEnter));
    });
    events.Listen<GameEvents::TryPopDialog>([say](GameEvents::TryPopDialog* event) {
        if (event)
            say(fmt::format("TryPopDialog condition={} eventType={} index={}",
                            base::EnumName(event->condition), base::EnumName(event->eventType),
                            event->index));
    });
    events.Listen<GameEvents::PopDialogsFinish>([say](GameEvents::PopDialogsFinish* event) {
        if (event) say(fmt::format("PopDialogsFinish condition={}", base::EnumName(event->condition)));
    });
    events.Listen<GameEvents::BackendLoginFinished>([say](GameEvents::BackendLoginFinished* event) {
        if (event) say(fmt::format("BackendLoginFinished success={}", event->success));
    });
    events.Listen<GameEvents::LoginFinished>([say](auto*) { say("LoginFinished"); });
    events.Listen<GameEvents::SocialLoggedIn>([say](GameEvents::SocialLoggedIn* event) {
        if (event) say(fmt::format("SocialLoggedIn platform={}", base::EnumName(event->platform)));
    });
    events.Listen<GameEvents::SocialConfirmLogIn>([say](GameEvents::SocialConfirmLogIn* event) {
        if (event)
            say(fmt::format("SocialConfirmLogIn confirmUse={} success={}", event->confirmUse,
                            event->success));
    });
    events.Listen<GameEvents::NetWorkState>([say](GameEvents::NetWorkState* event) {
        if (event) say(fmt::format("NetWorkState disable={}", event->disable));
    });
}

// --- The command line ---------------------------------------------------------------------------

Args Words(const std::string& text) {
    // Splits at blanks and gives quotes no meaning, so an object or dialog name with a blank in it
    // cannot be passed as one argument.
    Args words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// "1.5 lang RU" or "f12 key escape": the time, a verb and its arguments; empty when it reads.
std::string ParseTimed(const std::string& text, Action& action) {
    // May leave the action half filled when it returns a problem; callers use it only after an
    // empty answer.
    Args words = Words(text);
    if (words.size() < 2) return "give a time and a verb";
    const std::string& when = words[0];
    // For "f12 key escape" the stream holds "12" and the frame becomes 12; for "1.5 lang RU" it
    // holds "1.5" and the time becomes 1.5. The end test refuses "f12x" and "1.5s".
    std::istringstream in(when[0] == 'f' ? when.substr(1) : when);
    if (when[0] == 'f') {
        action.byFrame = true;
        if (!(in >> action.frame) || in.peek() != EOF || action.frame < 0) return "a frame is fN, N from 0";
    } else if (!(in >> action.at) || in.peek() != EOF || !(action.at >= 0.0)) {
        return "the time is SECONDS (from 0) or fN (a frame)";
    }
    action.verb = words[1];
    action.args.assign(words.begin() + 2, words.end());
    return CheckCall(action.verb, action.args);
}

// One action a line; blank lines and lines starting with '#' are skipped.
std::string ParseScript(const std::string& file, std::vector<Action>& out) {
    // Stops at the first line that does not read and names it by its place in the file, blank
    // lines and comments counted. The actions read before it stay in `out`.
    std::ifstream in(file);
    if (!in) return "cannot read " + file;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        Args words = Words(line);
        // The test is on the first word, so a comment may be indented. A '#' further along the
        // line is part of an argument.
        if (words.empty() || words[0][0] == '#') continue;
        Action action;
        action.verb = words[0];
        action.args.assign(words.begin() + 1, words.end());
        if (std::string problem = CheckCall(action.verb, action.args); !problem.empty())
            return fmt::format("{}:{}: {}", file, number, problem);
        out.push_back(std::move(action));
    }
    return {};
}

// What the command line asked for, read when the main scene is built.
struct JourneyOptions {
    std::vector<std::string> actions;
    std::string script;
    std::string record;
    bool traceLabels = false;
    bool traceFlow = false;
    bool tracePlay = false;
};

// CLI11 keeps references to these fields and fills them while it parses, after AddJourneyOptions
// has returned, so they need to be static.
JourneyOptions& Options() {
    static JourneyOptions options;
    return options;
}

std::string VerbHelp() {
    std::string help;
    for (const JourneyVerb& verb : Verbs()) help += fmt::format("\n  {} {}", verb.name, verb.usage);
    return help;
}

void AddJourneyOptions(CLI::App& root) {
    // CLI11 throws when there is no subcommand of that name, so `run` has to be added to the root
    // before this is called.
    CLI::App* run = root.get_subcommand("run");
    JourneyOptions& options = Options();
    run->add_option("--at", options.actions,
                    "'SECONDS VERB ARGS' after start-up, or 'fN VERB ARGS' at frame N; screen points are "
                    "1080 x 1920 from the bottom left, y up. Verbs:" +
                        VerbHelp())
        ->check(CLI::Validator(
            [](std::string& text) {
                // Parsed only to find mistakes before the run starts; the option keeps the text,
                // and InstallJourney parses it again. CLI11 takes an empty answer as "valid".
                Action action;
                std::string problem = ParseTimed(text, action);
                return problem.empty() ? problem : "cannot read '" + text + "': " + problem;
            },
            "ACTION"));
    run->add_option("--script", options.script,
                    "A file of actions, 'VERB ARGS' a line, each after the one before")
        ->check(CLI::Validator(
            [](std::string& file) {
                // The lines read here are thrown away as well. InstallJourney opens the file again
                // when the main scene is built, so it has to be still there by then.
                std::vector<Action> lines;
                return ParseScript(file, lines);
            },
            "FILE"));
    run->add_option("--record", options.record,
                    "Write what the mixer puts out after start-up to this WAV file");
    run->add_flag("--trace-labels", options.traceLabels,
                  "Print every label of the frame that switched the language");
}

}  // namespace

// Add verbs before AddJourneyOptions runs if they are to appear in the help text, which is put
// together once at that point.
void AddJourneyVerb(JourneyVerb verb) { Verbs().push_back(std::move(verb)); }

void JourneyLater(double seconds, std::function<void()> step) {
    Journey& journey = TheJourney();
    // Without a chain to hold it the step is dropped silently: call this only from a verb's start
    // function or from a step.
    if (!journey.current) return;
    // Goes behind the steps already waiting in this chain, and the delay counts from the one
    // before it.
    journey.current->steps.push_back({seconds, std::move(step)});
}

void JourneySay(const std::string& line) {
    std::cout << line << '\n';
    // Lines that begin with "flow " are noted as events as well, so flow lines must go through
    // here for `wait event` to find them.
    NoteFlowLine(line);
}

std::int64_t JourneyFrame() { return FrameNow(); }

std::optional<std::int64_t> GameFrames() {
    if (!gMainStarted) return std::nullopt;
    // Stays 0 while the game is still starting up, so a run limited with --frames does not use up
    // its frames on that. If the game started on frame 300, frame 420 gives 120.
    return gGameStartFrame ? FrameNow() - *gGameStartFrame : 0;
}

bool GameStarted() { return gMainStarted && gGameStartFrame; }

// Prints the reason together with the action begun last, and asks the application to quit with
// exit code 1. Code that calls it still has to return by itself.
void JourneyFail(const std::string& reason) {
    JourneySay(fmt::format("journey failed at {}: {}", TheJourney().performing, reason));
    engine::Application::Quit(1);
}

void JourneyClick(glm::vec2 point) {
    if (!InputScreen()) return;
    const glm::vec2 at = ToWindow(point);
    // The pointer is moved to the place first, so that the press does not arrive while it is still
    // elsewhere.
    engine::sdl::SdlEvents::PushMouseMotion(at, false);
    engine::sdl::SdlEvents::PushMouseButton(at, true);
    // Keeps the screen point and converts it again at the release, because the window may have
    // been resized since the press.
    JourneyLater(0.05, [point] {
        if (gScreen) engine::sdl::SdlEvents::PushMouseButton(ToWindow(point), false);
    });
}

std::optional<glm::vec2> JourneyPointOf(const std::string& path) { return PointOf(path); }

bool JourneyDialogOnTop(const std::string& name) { return DialogOnTop(name); }

void JourneyDrag(glm::vec2 from, glm::vec2 by, double seconds) {
    if (!InputScreen()) return;
    // Moves about once a frame at 60 frames a second, then the release where it ended.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds * 60.0)));
    const double each = seconds / moves;
    engine::sdl::SdlEvents::PushMouseMotion(ToWindow(from), false);
    engine::sdl::SdlEvents::PushMouseButton(ToWindow(from), true);
    for (int i = 1; i <= moves; ++i) {
        // Each point is worked out from the start and not from the one before, so rounding does
        // not add up and the last move lands on the end point.
        const glm::vec2 at = from + by * (static_cast<float>(i) / static_cast<float>(moves));
        JourneyLater(each, [at] {
            if (gScreen) engine::sdl::SdlEvents::PushMouseMotion(ToWindow(at), true);
        });
    }
    const glm::vec2 to = from + by;
    // The release is a step of its own, at least a frame after the last move.
    JourneyLater(0.0, [to] {
        if (gScreen) engine::sdl::SdlEvents::PushMouseButton(ToWindow(to), false);
    });
}

// Takes effect at the next InstallJourney, which copies these options; a journey already installed
// keeps its own.
void SetJourneyTraces(bool flow, bool play) {
    Options().traceFlow = flow;
    Options().tracePlay = play;
}

void InstallJourney(engine::World& world) {
    Journey& journey = TheJourney();
    const JourneyOptions& options = Options();
    // Drops the actions, steps and flags of a journey before this one, and writes that journey's
    // recording if it had one.
    journey = Journey{};
    // Both marks are set before the early return further down, because GameFrames needs them in
    // runs without a journey too.
    gFirstFrame = world.GetTime().FrameCount();
    gMainStarted = true;
    for (const std::string& text : options.actions) {
        Action action;
        if (ParseTimed(text, action).empty()) journey.actions.push_back(action);
    }
    // The sort is stable, so actions given for the same frame or time keep their order on the
    // command line.
    std::stable_sort(journey.actions.begin(), journey.actions.end(), [](const Action& a, const Action& b) {
        // Frame actions first, by frame: they may come before the journey's clock starts.
        if (a.byFrame != b.byFrame) return a.byFrame;
        return a.byFrame ? a.frame < b.frame : a.at < b.at;
    });
    if (!options.script.empty()) ParseScript(options.script, journey.script);
    journey.traceLabels = options.traceLabels;
    journey.traceFlow = options.traceFlow;
    journey.tracePlay = options.tracePlay;
    const auto usesNetwork = [](const Action& action) { return action.verb == "network"; };
    journey.watchNetwork = std::any_of(journey.actions.begin(), journey.actions.end(), usesNetwork) ||
                           std::any_of(journey.script.begin(), journey.script.end(), usesNetwork);
    if (!options.record.empty()) {
        journey.recording = std::make_unique<Recording>();
        journey.recording->file = options.record;
    }
    // With nothing to play, record or trace, no system is added and the run goes on without any
    // work for the journey in its frames.
    if (journey.actions.empty() && journey.script.empty() && !journey.recording && !journey.traceLabels &&
        !journey.traceFlow && !journey.tracePlay)
        return;
    journey.installed = true;
    if (journey.tracePlay) InstallPlayTrace(world);
    if (journey.traceFlow) {
        auto& listener = engine::GameObject::Create("Journey");
        // The flow trace has to go on from one scene to the next, and its listeners live on this
        // object.
        engine::SceneManager::KeepAcrossLoads(listener);
        ListenToFlow(listener);
        journey.flowListener = engine::Ref<engine::GameObject>(&listener);
    }
    // The order matters: the last frame's picture is saved before an action can ask for another,
    // and actions begin before the steps run. A chain opened here still waits for a later frame.
    world.AddSystem(engine::FramePhase::Input, [](engine::World&) {
        WritePendingShot();
        RunDueActions();
        RunChains();
    });
    // Runs in a later phase of the same frame as the actions, so the language flag set by `lang`
    // is read in the frame of the switch.
    world.AddSystem(engine::FramePhase::LateUpdate, [](engine::World& current) {
        TraceFreeTouch();
        DumpLabels(current);
        WatchNetworkCheck(current);
    });
}

// The caller keeps ownership and passes null before the screen goes away, as Run does at its end.
// Either call also forgets when the game started.
void SetJourneyScreen(Screen* screen) {
    gScreen = screen;
    gMainStarted = false;  // a new run: its main scene has not started yet
    gGameStartFrame.reset();
}

void StartJourney() {
    // Noted even without a journey, since GameFrames and GameStarted depend on it. Only the first
    // call of a run counts.
    if (!gGameStartFrame) gGameStartFrame = FrameNow();
    Journey& journey = TheJourney();
    // A second call changes nothing, so the clock is not set back and the listeners are not added
    // twice.
    if (!journey.installed || journey.started) return;
    journey.started = true;
    journey.startedAt = RealNow();
    if (journey.traceFlow && journey.flowListener) ListenToLogin(*journey.flowListener);
    // Attached only now, so the recording begins with the journey's clock and leaves out the
    // splash and the start-up.
    if (journey.recording) journey.recording->tap.Attach();
    if (journey.traceLabels) {
        QLocalizationManager::Instance()->AddLanguageChange([](const std::string& code) {
            JourneySay(fmt::format("language callback {} frame {}", code, FrameNow()));
        });
    }
    JourneySay(fmt::format("journey start frame {}", FrameNow()));
}

POMVALE_COMMAND("run journey", AddJourneyOptions)

}  // namespace app
