// The journey verbs of the level flow: start a level as the play button does, play it to a win or
// a loss through real gestures, make one swap, and check a value of the player's saved record.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunJourney.h"
#include "app/RunPlay.h"
#include "base/EnumNames.h"
#include "base/Json.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/StoryEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroDialog.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/story/QStoryHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/playerdata/QUserData.h"
#include "game/tools/bot/BotMovePicker.h"

namespace app {
namespace {

using Args = std::vector<std::string>;
using QMatch3::QEraseMapController;

// A drag of under half a cell is well past the gestures' threshold and stays inside the neighbour.
constexpr float kDragCells = 0.45f;
constexpr double kDragSeconds = 0.1;
// A move the play did not take is entered again after this long, a few times at most.
constexpr double kRetryAfter = 1.0;
constexpr double kStoryTapEvery = 0.3;
constexpr int kTries = 4;
// A play that has not ended after this long fails the journey.
constexpr double kPlayLimit = 600.0;
// `play win again`: the most plays of the level, and how long each dialog on the way back may take.
constexpr int kMostPlays = 10;
constexpr double kStepLimit = 30.0;
// Taps on a tap-to-continue step: more than the half second the step needs between taps, high on
// the screen, above the board and below the HUD's top bar.
constexpr double kTapGap = 0.6;
constexpr glm::vec2 kOverlayTapPoint{540.0f, 1500.0f};

double Now() { return engine::World::Current().GetTime().TimeSinceStart(); }

QEraseMapController* Controller() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->eraseController() : nullptr;
}

bool ReadInt(const std::string& text, int& value) {
    std::istringstream in(text);
    return static_cast<bool>(in >> value) && in.peek() == EOF;
}

std::optional<QDirection> ReadDirection(const std::string& text) {
    if (text == "up") return QDirection::TOP;
    if (text == "down") return QDirection::BOTTOM;
    if (text == "left") return QDirection::LEFT;
    if (text == "right") return QDirection::RIGHT;
    return std::nullopt;
}

bool ReadCell(const std::string& text, QCoordinate& cell) {
    std::istringstream in(text);
    char comma = 0;
    return static_cast<bool>(in >> cell.x >> comma >> cell.y) && comma == ',' && in.peek() == EOF;
}

// A finger's swap: a short drag from the cell's centre toward its neighbour.
bool DragCell(const QEraseMapController& controller, QCoordinate from, QCoordinate to) {
    const QMatch3::QEraseMapBoard* board = controller.eraseMapBoard();
    if (!board) return false;
    const glm::vec2 start = engine::WorldToScreen(glm::vec2(board->Coordinate2WordPos(from)));
    const glm::vec2 step(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    JourneyDrag(start, step * QMatch3::kCellSize * board->contentScale() * kDragCells, kDragSeconds);
    return true;
}

// A finger's tap on the cell's centre.
bool TapCell(const QEraseMapController& controller, QCoordinate cell) {
    const QMatch3::QEraseMapBoard* board = controller.eraseMapBoard();
    if (!board) return false;
    JourneyClick(engine::WorldToScreen(glm::vec2(board->Coordinate2WordPos(cell))));
    return true;
}

// The flow waits for the player and the board takes input.
bool Waiting(const QEraseMapController& controller) {
    QEraseFlow* flow = controller.eraseFlow();
    return flow && controller.isWaitingForInput() && flow->timeline().AllSegmentCount() <= 1 &&
           controller.canOperate();
}

// --- level N ------------------------------------------------------------------------------------

JourneyVerb LevelVerb() {
    return {"level", "N",
            [](const Args& args) {
                int level = 0;
                return args.size() == 1 && ReadInt(args[0], level) && level > 0 ? std::string()
                                                                                : "a level number above 0";
            },
            [](const Args& args) {
                int level = 0;
                ReadInt(args[0], level);
                QEventManager::Instance()->Send(GameEvents::EraseLevelPrepare::Create(level, false, false));
            }};
}

// --- play win|lose ------------------------------------------------------------------------------

// The first plain swap of three that touches no piece a target counts and no special.
std::optional<HeadlessMove> LosingMove(const QEraseMap& map, const QEraseRuntimeData& runtime,
                                       const std::vector<std::shared_ptr<HintMove>>& hints) {
    for (const auto& hint : hints) {
        if (!hint || hint->cos.size() != 3) continue;
        bool clean = true;
        for (QCoordinate cell : hint->GetCoordinatesIncludingCosListAndMoveCoses()) {
            const QEraseCell* at = map.GetCell(cell);
            const QEraseElement* piece = at ? at->Get(QElementLayer::OBJECT).get() : nullptr;
            if (!piece) continue;
            if (piece->group() != QElementGroup::NORMAL) clean = false;
            for (const auto& target : runtime.goal.targets())
                if (base::EnumName(target.target) == base::EnumName(piece->name())) clean = false;
        }
        if (clean) return HeadlessMove{HeadlessMove::Kind::Swap, hint->from, hint->to};
    }
    return std::nullopt;
}

struct Player {
    bool win = true;
    bool again = false;  // a loss is played again, up to kMostPlays plays
    int plays = 1;
    bool tutorialMove = false;                   // pending is the move a tutorial step shows
    const QEraseMapController* ended = nullptr;  // a play already over when the verb began
    double tappedAt = -1e9;                      // the last tap on a tap-to-continue step
    QEraseMapController* controller = nullptr;
    std::unique_ptr<BotMovePicker> picker;
    std::optional<HeadlessMove> pending;
    int pendingAtMoves = 0;
    int tries = 0;
    double sentAt = -1e9;
    double startedAt = 0.0;
    int level = 0;
    double storyTapAt = -1e9;
};

// The move a shown board step asks for: a swap of the two cells of its one area, or a tap on
// its one cell (a booster aimed at it). None when no such step is on screen.
std::optional<HeadlessMove> ShownMove() {
    const QIntroBase* step = QIntroHelper::currentStep.Get();
    if (!step || !step->IsExecuted() || step->tapContinue || !step->HasClickableCells()) return std::nullopt;
    const IntroArea& area = step->clickableCoords->front();
    const QCoordinate from{static_cast<int>(area.x), static_cast<int>(area.y)};
    if (area.width * area.height == 1) return HeadlessMove{HeadlessMove::Kind::Tap, from, from};
    if (area.width * area.height != 2) return std::nullopt;
    const QCoordinate to =
        area.width == 2 ? QCoordinate(from.x + 1, from.y) : QCoordinate(from.x, from.y + 1);
    // The hand starts where the gesture begins: that cell moves.
    const QCoordinate hand = step->GetCellCoordinate();
    return hand == to ? HeadlessMove{HeadlessMove::Kind::Swap, to, from}
                      : HeadlessMove{HeadlessMove::Kind::Swap, from, to};
}

// A tutorial step that the play waits out: one being prepared or delayed, one whose move is played
// out, and a tap-to-continue step, which gets a tap on its overlay once its text is typed (taps
// half a second apart, as the step ignores closer ones). A step that points at a button is left to
// the journey's own clicks.
bool TutorialHolds(Player& player) {
    const QIntroBase* step = QIntroHelper::currentStep.Get();
    if (!step) return false;
    if (!step->IsExecuted()) return true;
    if (step->tapContinue) {
        const QIntroDialog* overlay = step->IntroDialog();
        if (overlay && !overlay->IsTextTyping() && Now() - player.tappedAt >= kTapGap) {
            player.tappedAt = Now();
            JourneyClick(kOverlayTapPoint);
        }
        return true;
    }
    if (!step->HasClickableCells()) return true;
    // Behind the emptied overlay the move is playing out; the step ends when the board settles.
    return step->IsFinished() || !ShownMove();
}

// The play has ended as it will: won, lost with the continue offer asked, or reported.
std::optional<bool> Outcome(const QEraseMapController& controller) {
    const auto& runtime = controller.eraseRuntime();
    if (controller.state() == QEraseMapController::State::BONUS_TIME) return true;
    if (runtime->goal.IsTargetFinished()) return true;
    if (controller.hasFinishGame()) return runtime->goal.IsTargetFinished();
    if (runtime->IsLevelEnded()) {
        // The last move's cascade may still meet the targets: a play is lost once its board settles.
        QEraseFlow* flow = controller.eraseFlow();
        if (flow && flow->timeline().AllSegmentCount() > 1) return std::nullopt;
        return runtime->goal.IsTargetFinished();
    }
    return std::nullopt;
}

// A story told over the board is tapped on as a player would, a tap every 0.3 s (the dialog takes
// none while its characters move, and the first tap of a line only ends its reading time).
bool TapStoryOn(const std::shared_ptr<Player>& player) {
    if (QStoryHelper::currentStoryId <= 0) return false;
    if (Now() - player->storyTapAt >= kStoryTapEvery) {
        JourneyClick(engine::RectTransform::kCanvasSize * 0.5f);
        player->storyTapAt = Now();
    }
    return true;
}

void PlayStep(const std::shared_ptr<Player>& player);

// Runs `then` in the first frame in which `ready` holds; fails the journey after kStepLimit.
void WhenReady(std::function<bool()> ready, std::string what, std::function<void()> then, double since) {
    if (ready()) return then();
    if (Now() - since > kStepLimit) {
        JourneyFail(fmt::format("no {} within {:.0f} s", what, kStepLimit));
        return;
    }
    JourneyLater(0.0, [ready = std::move(ready), what = std::move(what), then = std::move(then), since] {
        WhenReady(ready, what, then, since);
    });
}

// Clicks the object at `path` once its dialog is on top and open, then runs `then`.
void ClickWhenOpen(const std::string& dialog, const std::string& path, std::function<void()> then) {
    WhenReady([dialog] { return JourneyDialogOnTop(dialog); }, "dialog " + dialog,
              [path, then = std::move(then)] {
                  const std::optional<glm::vec2> point = JourneyPointOf(path);
                  if (!point) {
                      JourneyFail("nothing on screen at " + path);
                      return;
                  }
                  JourneyClick(*point);
                  then();
              },
              Now());
}

// A lost play again, as a player takes it: the continue offer declined, the level's start dialog
// played; the next play is the one that has not ended.
void PlayAgain(const std::shared_ptr<Player>& player) {
    ++player->plays;
    ClickWhenOpen("Main_Level_No_Move", "Main_Level_No_Move/close", [player] {
        ClickWhenOpen("Game_Level_Start_Dialog", "Game_Level_Start_Dialog/body/play", [player] {
            WhenReady(
                [] {
                    const QEraseMapController* next = Controller();
                    return next && next->eraseRuntime() && next->eraseFlow() && !Outcome(*next);
                },
                "new play",
                [player] {
                    player->controller = nullptr;
                    player->ended = nullptr;
                    player->startedAt = Now();
                    PlayStep(player);
                },
                Now());
        });
    });
}

void PlayStep(const std::shared_ptr<Player>& player) {
    const auto again = [player] { JourneyLater(0.0, [player] { PlayStep(player); }); };
    if (Now() - player->startedAt > kPlayLimit) {
        JourneyFail(fmt::format("level {} did not end within {:.0f} s", player->level, kPlayLimit));
        return;
    }
    QEraseMapController* controller = Controller();
    if (!controller || !controller->eraseFlow() || !controller->eraseMap()) return again();
    // The play that had already ended when the verb began is not the one to play.
    if (controller == player->ended) return again();
    if (player->controller != controller) {
        player->controller = controller;
        player->level = controller->eraseRuntime()->levelId;
        player->picker = std::make_unique<BotMovePicker>(player->win);
        player->picker->Begin(*controller->eraseFlow());
        player->pending.reset();
    }
    if (const std::optional<bool> won = Outcome(*controller)) {
        if (!*won && player->win && player->again && player->plays < kMostPlays) {
            JourneySay(fmt::format("play lost level {}, again", player->level));
            PlayAgain(player);
            return;
        }
        if (*won != player->win) {
            JourneyFail(fmt::format("level {} was {} instead of {}", player->level, *won ? "won" : "lost",
                                    player->win ? "won" : "lost"));
            return;
        }
        JourneySay(fmt::format("play {} level {}", *won ? "won" : "lost", player->level));
        return;
    }
    if (TapStoryOn(player)) return again();
    // Swaps and taps the flow took: a level against the clock counts no moves.
    const int moves = OperationsTaken();
    if (player->pending && moves != player->pendingAtMoves) player->pending.reset();
    if (TutorialHolds(*player)) return again();
    if (!Waiting(*controller)) return again();
    if (const std::optional<HeadlessMove> shown = ShownMove()) {
        if (!player->pending || !player->tutorialMove) {
            player->pending = shown;
            player->tutorialMove = true;
            player->pendingAtMoves = moves;
            player->tries = 0;
            player->sentAt = -1e9;
        }
    } else if (player->tutorialMove) {
        player->pending.reset();
        player->tutorialMove = false;
    }
    if (!player->pending) {
        const auto hints = controller->eraseMap()->GetAllHintMoves();
        player->pending = player->win
                              ? player->picker->Pick(hints)
                              : LosingMove(*controller->eraseMap(), *controller->eraseRuntime(), hints);
        if (!player->pending && !player->win && !hints.empty())
            player->pending = MovePicker::FromHint(*hints.front());
        if (!player->pending) {
            JourneyFail(fmt::format("level {}: the board offers no move", player->level));
            return;
        }
        player->pendingAtMoves = moves;
        player->tries = 0;
        player->sentAt = -1e9;
    }
    if (Now() - player->sentAt >= kRetryAfter) {
        if (player->tries == kTries) {
            JourneyFail(
                fmt::format("level {}: the play did not take {}", player->level, player->pending->Text()));
            return;
        }
        bool entered = false;
        if (player->pending->kind == HeadlessMove::Kind::Swap)
            entered = DragCell(*controller, player->pending->from, player->pending->to);
        else if (player->tutorialMove)
            entered = TapCell(*controller, player->pending->from);
        else
            entered = controller->DoubleTap(player->pending->from);
        if (entered) {
            player->sentAt = Now();
            ++player->tries;
        }
    }
    again();
}

JourneyVerb PlayVerb() {
    return {"play", "win [again] | lose",
            [](const Args& args) {
                const bool win = !args.empty() && args[0] == "win";
                const bool ok = (args.size() == 1 && (win || args[0] == "lose")) ||
                                (args.size() == 2 && win && args[1] == "again");
                return ok ? std::string() : "win, win again or lose";
            },
            [](const Args& args) {
                auto player = std::make_shared<Player>();
                player->win = args[0] == "win";
                player->again = args.size() == 2;
                player->startedAt = Now();
                if (const QEraseMapController* controller = Controller();
                    controller && controller->eraseRuntime() && Outcome(*controller))
                    player->ended = controller;
                JourneyLater(0.0, [player] { PlayStep(player); });
            }};
}

// --- swap C,R DIR -------------------------------------------------------------------------------

JourneyVerb SwapVerb() {
    return {"swap", "C,R up|down|left|right",
            [](const Args& args) {
                QCoordinate cell;
                return args.size() == 2 && ReadCell(args[0], cell) && ReadDirection(args[1])
                           ? std::string()
                           : "a cell as column,row and a direction";
            },
            [](const Args& args) {
                QCoordinate cell;
                ReadCell(args[0], cell);
                const QDirection dir = *ReadDirection(args[1]);
                QEraseMapController* controller = Controller();
                if (!controller || !controller->eraseMap() || !controller->eraseMap()->IsInside(cell)) {
                    JourneyFail(fmt::format("no board cell {},{} to swap", cell.x, cell.y));
                    return;
                }
                DragCell(*controller, cell, cell + dir);
                JourneyLater(kDragSeconds + 0.05, [] {});
            }};
}

// --- expect record KEY VALUE --------------------------------------------------------------------

// The value under a dotted path of the saved record, or under the key in the first sub-record that
// has it ("_failLevel" finds the match-3 record's).
const base::Json* Find(const base::Json& node, const std::string& key) {
    if (!node.is_object()) return nullptr;
    const auto dot = key.find('.');
    if (dot != std::string::npos) {
        auto head = node.find(key.substr(0, dot));
        return head == node.end() ? nullptr : Find(*head, key.substr(dot + 1));
    }
    if (auto found = node.find(key); found != node.end()) return &*found;
    for (const auto& [name, child] : node.items())
        if (const base::Json* inside = Find(child, key)) return inside;
    return nullptr;
}

std::string Text(const base::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

JourneyVerb ExpectVerb() {
    return {"expect", "record KEY VALUE",
            [](const Args& args) {
                return args.size() == 3 && args[0] == "record" ? std::string() : "record, a key and a value";
            },
            [](const Args& args) {
                QGameRuntime* runtime = QGameRuntime::Existing();
                const auto record = runtime ? runtime->UserData() : nullptr;
                if (!record) {
                    JourneyFail("there is no player record");
                    return;
                }
                const base::Json saved = record->ToJson();
                const base::Json* value = Find(saved, args[1]);
                const std::string found = value ? Text(*value) : "(absent)";
                if (found != args[2]) {
                    JourneyFail(fmt::format("record {} is {}, expected {}", args[1], found, args[2]));
                    return;
                }
                JourneySay(fmt::format("record {} {}", args[1], found));
            }};
}

std::string Name(std::string_view enumName) {
    std::string name(enumName);
    if (name.ends_with('_')) name.pop_back();  // NULL_ reads as NULL
    return name;
}

std::int64_t Frame() { return JourneyFrame(); }

}  // namespace

void ListenToLevelFlow(engine::GameObject& owner) {
    auto& events = owner.AddComponent<QGameEventComponent>();
    events.Listen<GameEvents::EraseLevelStart>([](GameEvents::EraseLevelStart* e) {
        if (e)
            JourneySay(fmt::format("flow EraseLevelStart mode={} frame {}", Name(base::EnumName(e->gameMode)),
                                   Frame()));
    });
    events.Listen<GameEvents::UseBoosterItemDone>([](GameEvents::UseBoosterItemDone* e) {
        if (e)
            JourneySay(fmt::format("flow UseBoosterItemDone success={} booster={} frame {}", e->success,
                                   e->boosterId, Frame()));
    });
    events.Listen<GameEvents::EraseGameFinish>([](GameEvents::EraseGameFinish* e) {
        if (e)
            JourneySay(fmt::format("flow EraseGameFinish success={} option={} frame {}", e->success,
                                   Name(base::EnumName(e->option)), Frame()));
    });
    events.Listen<GameEvents::FinishM3Level>([](GameEvents::FinishM3Level* e) {
        if (e) JourneySay(fmt::format("flow FinishM3Level level={} frame {}", e->level, Frame()));
    });
    events.Listen<GameEvents::EraseTryContinueGame>([](GameEvents::EraseTryContinueGame*) {
        JourneySay(fmt::format("flow EraseTryContinueGame frame {}", Frame()));
    });
    // The tutorial: a tutorial's start and each chained step's, each step's end and each tutorial's
    // end, recorded or waiting for the level's win.
    events.Listen<GameEvents::StartIntro>([](GameEvents::StartIntro* e) {
        if (e)
            JourneySay(
                fmt::format("flow StartIntro introName={} frame {}", base::EnumName(e->introName), Frame()));
    });
    events.Listen<GameEvents::StartOneStepIntro>([](GameEvents::StartOneStepIntro* e) {
        if (e) JourneySay(fmt::format("flow StartOneStepIntro step={} frame {}", e->step, Frame()));
    });
    events.Listen<GameEvents::FinishOneStepIntro>([](GameEvents::FinishOneStepIntro* e) {
        if (e) JourneySay(fmt::format("flow FinishOneStepIntro step={} frame {}", e->step, Frame()));
    });
    events.Listen<GameEvents::EndIntroTemp>([](GameEvents::EndIntroTemp* e) {
        if (e)
            JourneySay(fmt::format("flow EndIntroTemp introName={} frame {}", base::EnumName(e->introName),
                                   Frame()));
    });
    events.Listen<GameEvents::EndIntro>([](GameEvents::EndIntro* e) {
        if (e)
            JourneySay(
                fmt::format("flow EndIntro introName={} frame {}", base::EnumName(e->introName), Frame()));
    });
    events.Listen<GameEvents::StartStory>([](GameEvents::StartStory* e) {
        if (e) JourneySay(fmt::format("flow StartStory storyId={} frame {}", e->storyId, Frame()));
    });
    events.Listen<GameEvents::TryNextStory>([](GameEvents::TryNextStory* e) {
        if (e)
            JourneySay(fmt::format("flow TryNextStory mainId={} thisStepId={} frame {}", e->mainId,
                                   e->thisStepId, Frame()));
    });
    events.Listen<GameEvents::EndStory>([](GameEvents::EndStory* e) {
        if (e) JourneySay(fmt::format("flow EndStory storyId={} frame {}", e->storyId, Frame()));
    });
    events.Listen<GameEvents::PurchaseContinue>([](GameEvents::PurchaseContinue* e) {
        if (e)
            JourneySay(fmt::format("flow PurchaseContinue row={} cost={} frame {}",
                                   e->entry ? e->entry->Id() : 0, e->entry ? e->entry->CostGem() : 0,
                                   Frame()));
    });
    events.Listen<GameEvents::EraseIncreaseMove>([](GameEvents::EraseIncreaseMove* e) {
        if (e) JourneySay(fmt::format("flow EraseIncreaseMove move={} frame {}", e->move, Frame()));
    });
    events.Listen<GameEvents::PlayAudio>([](GameEvents::PlayAudio* e) {
        // The level's own sounds (a win, a loss, a retry), not every button's.
        if (e && (e->audioName.starts_with("ui_failed") || e->audioName.starts_with("ui_level_win") ||
                  e->audioName == "ui_win"))
            JourneySay(fmt::format("flow PlayAudio {} frame {}", e->audioName, Frame()));
    });
}

POMVALE_JOURNEY_VERB(LevelVerb)
POMVALE_JOURNEY_VERB(PlayVerb)
POMVALE_JOURNEY_VERB(SwapVerb)
POMVALE_JOURNEY_VERB(ExpectVerb)

}  // namespace app
