#include "app/RunJourney.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "base/Log.h"
#include "engine/audio/WavTap.h"
#include "engine/render/RenderSystem.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/overlays/QCommonPromptLayer.h"
#include "game/ui/overlays/QMainWaitingDialog.h"

namespace app {
namespace {

struct Action {
    double at = 0.0;
    std::string verb;
    std::string argument;
};

// The recording outlives the scene: it is written once the run is over and the mixer gone.
struct Recording {
    engine::WavTap tap;
    std::string file;
    ~Recording() {
        tap.Detach();
        if (!file.empty()) tap.Write(file);
    }
};

struct Journey {
    std::vector<Action> actions;
    std::size_t next = 0;
    bool installed = false;
    bool started = false;
    double startedAt = 0.0;
    bool traceLabels = false;
    bool switchedThisFrame = false;
    std::unique_ptr<Recording> recording;
    // What the network check shows: the waiting overlay and the prompt tip, as last seen.
    bool watchNetwork = false;
    bool waitingShown = false;
    bool tipShown = false;
    // A picture asked for this frame, written once the frame is drawn.
    std::string pendingShot;
};

engine::RenderSystem* gRender = nullptr;

Journey& TheJourney() {
    static Journey journey;
    return journey;
}

void Say(const std::string& line) { std::cout << line << '\n'; }

std::int64_t FrameNow() { return engine::World::Current().GetTime().FrameCount(); }

double JourneyTime() {
    return engine::World::Current().GetTime().TimeSinceStart() - TheJourney().startedAt;
}

void Perform(const Action& action) {
    Say(fmt::format("journey {:.2f} {} {} frame {}", action.at, action.verb, action.argument, FrameNow()));
    if (action.verb == "push") {
        const auto slash = action.argument.find('/');
        if (QUIManager* manager = QUIManager::Existing(); manager && slash != std::string::npos)
            manager->PushDialog(action.argument.substr(0, slash), action.argument.substr(slash + 1));
    } else if (action.verb == "lang") {
        TheJourney().switchedThisFrame = true;
        QLocalizationManager::Instance()->SetCurrentLang(action.argument);
    } else if (action.verb == "music") {
        // As the settings switch sends it when the player turns music on or off.
        if (QGameRuntime* runtime = QGameRuntime::Existing())
            runtime->GetEventComp().Send(QSettingEvents::MusicEnabled::Create(action.argument == "on"));
    } else if (action.verb == "network") {
        // As a dialog asks before it goes to the server.
        QGameTools::CheckNetwork([](bool online) {
            Say(fmt::format("network callback {} time {:.2f} frame {}", online, JourneyTime(), FrameNow()));
        });
    } else if (action.verb == "shot") {
        if (!gRender) {
            Say("shot needs a drawing screen");
        } else {
            TheJourney().pendingShot = action.argument;
            gRender->CaptureNextFrame();
        }
    }
}

// The frame captured on the frame before, to its file.
void WritePendingShot() {
    Journey& journey = TheJourney();
    if (journey.pendingShot.empty() || !gRender) return;
    const engine::Image picture = gRender->Screenshot();
    const bool written = picture.width > 0 && picture.SavePng(journey.pendingShot);
    Say(fmt::format("shot {} {}", journey.pendingShot, written ? "written" : "failed"));
    journey.pendingShot.clear();
}

// Prints each change of the waiting overlay and of the prompt tip, with the journey's time.
void WatchNetworkCheck(engine::World& world) {
    Journey& journey = TheJourney();
    if (!journey.started || !journey.watchNetwork) return;
    const bool waiting = QMainWaitingDialog::WaitingDepth() > 0;
    if (waiting != journey.waitingShown) {
        journey.waitingShown = waiting;
        Say(fmt::format("waiting {} time {:.2f} frame {}", waiting ? "shown" : "hidden", JourneyTime(), FrameNow()));
    }
    const engine::UiText* tipText = nullptr;
    bool tip = false;
    for (engine::GameObject* root : world.Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (QCommonPromptLayer* layer : root->GetComponentsInChildren<QCommonPromptLayer>()) {
            const engine::RectTransform* panel = layer->tip.Get();
            if (panel && panel->Owner().ActiveInHierarchy()) {
                tip = true;
                tipText = layer->tipLabel.Get();
            }
        }
    }
    if (tip != journey.tipShown) {
        journey.tipShown = tip;
        std::string shown = tipText ? tipText->GetText() : std::string();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        Say(fmt::format("tip {} time {:.2f} frame {}{}{}", tip ? "shown" : "hidden", JourneyTime(), FrameNow(),
                        tip ? "\t" : "", shown));
    }
}

void RunDueActions() {
    Journey& journey = TheJourney();
    if (!journey.started) return;
    const double now = JourneyTime();
    while (journey.next < journey.actions.size() && journey.actions[journey.next].at <= now + 1e-9) {
        try {
            Perform(journey.actions[journey.next]);
        } catch (const std::exception& error) {
            base::Log::Exception("journey action", error);
        }
        ++journey.next;
    }
}

// Every label on screen as the frame that switched the language draws it.
void DumpLabels(engine::World& world) {
    Journey& journey = TheJourney();
    if (!journey.switchedThisFrame) return;
    journey.switchedThisFrame = false;
    if (!journey.traceLabels) return;
    Say(fmt::format("labels frame {}", FrameNow()));
    for (engine::GameObject* root : world.Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (QLocalizeLabel* label : root->GetComponentsInChildren<QLocalizeLabel>()) {
            const engine::UiText* text = label->SceneObject().GetComponent<engine::UiText>();
            std::string shown = text ? text->GetText() : std::string();
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            Say(fmt::format("label {}\t{}\t{}", label->Key(), shown, label->FontName()));
        }
    }
}

// "1.5 lang RU": seconds after start-up, a verb and its argument.
bool ParseAction(const std::string& text, Action& action) {
    std::istringstream in(text);
    if (!(in >> action.at >> action.verb >> action.argument)) return false;
    return action.at >= 0.0 &&
           (action.verb == "push" || action.verb == "lang" || action.verb == "shot" ||
            (action.verb == "network" && action.argument == "check") ||
            (action.verb == "music" && (action.argument == "on" || action.argument == "off")));
}

// What the command line asked for, read when the main scene is built.
struct JourneyOptions {
    std::vector<std::string> actions;
    std::string record;
    bool traceLabels = false;
};

JourneyOptions& Options() {
    static JourneyOptions options;
    return options;
}

void AddJourneyOptions(CLI::App& root) {
    CLI::App* run = root.get_subcommand("run");
    JourneyOptions& options = Options();
    run->add_option("--at", options.actions,
                    "After start-up, at SECONDS: 'SECONDS push BUNDLE/DIALOG', 'SECONDS lang CODE' or "
                    "'SECONDS music on|off', 'SECONDS network check' or 'SECONDS shot FILE.png'")
        ->check(CLI::Validator(
            [](std::string& text) {
                Action action;
                return ParseAction(text, action) ? std::string() : "cannot read '" + text + "'";
            },
            "ACTION"));
    run->add_option("--record", options.record,
                    "Write what the mixer puts out after start-up to this WAV file");
    run->add_flag("--trace-labels", options.traceLabels,
                  "Print every label of the frame that switched the language");
}

}  // namespace

void InstallJourney(engine::World& world) {
    Journey& journey = TheJourney();
    const JourneyOptions& options = Options();
    journey = Journey{};
    for (const std::string& text : options.actions) {
        Action action;
        if (ParseAction(text, action)) journey.actions.push_back(action);
    }
    std::stable_sort(journey.actions.begin(), journey.actions.end(),
                     [](const Action& a, const Action& b) { return a.at < b.at; });
    journey.traceLabels = options.traceLabels;
    journey.watchNetwork = std::any_of(journey.actions.begin(), journey.actions.end(),
                                       [](const Action& action) { return action.verb == "network"; });
    if (!options.record.empty()) {
        journey.recording = std::make_unique<Recording>();
        journey.recording->file = options.record;
    }
    if (journey.actions.empty() && !journey.recording && !journey.traceLabels) return;
    journey.installed = true;
    world.AddSystem(engine::FramePhase::Input, [](engine::World&) {
        WritePendingShot();
        RunDueActions();
    });
    world.AddSystem(engine::FramePhase::LateUpdate, [](engine::World& current) {
        DumpLabels(current);
        WatchNetworkCheck(current);
    });
}

void SetJourneyRender(engine::RenderSystem* render) { gRender = render; }

void StartJourney() {
    Journey& journey = TheJourney();
    if (!journey.installed || journey.started) return;
    journey.started = true;
    journey.startedAt = engine::World::Current().GetTime().TimeSinceStart();
    if (journey.recording) journey.recording->tap.Attach();
    if (journey.traceLabels) {
        QLocalizationManager::Instance()->AddLanguageChange([](const std::string& code) {
            Say(fmt::format("language callback {} frame {}", code, FrameNow()));
        });
    }
    Say(fmt::format("journey start frame {}", FrameNow()));
}

POMVALE_COMMAND("run journey", AddJourneyOptions)

}  // namespace app
