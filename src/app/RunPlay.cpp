#include "app/RunPlay.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/RunJourney.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/headless/HeadlessMove.h"
#include "game/match3/headless/MoveLog.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/tools/bot/BotMovePicker.h"

// Contents: what the play on screen did (the operations the flow took, its digest); the trace
// that prints it; the bot that plays it through SDL input.

namespace app {
namespace {

using QMatch3::QEraseMapController;

double Now() { return engine::World::Current().GetTime().TimeSinceStart(); }

// --- What the play did --------------------------------------------------------------------------

// The operations of the current play as the headless play logs them: the board's wait line before
// each, the move, and the end, so that the two digests compare.
struct PlayRecord {
    int moves = 0;
    PlayDigest digest;
    bool trace = false;
    bool ended = false;
};

PlayRecord& Record() {
    static PlayRecord record;
    return record;
}

void WatchOperations() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    QEraseMapController::SetOperationListener([](const std::string& boardBefore, const HeadlessMove& move) {
        PlayRecord& record = Record();
        ++record.moves;
        record.digest.Wait(boardBefore);
        record.digest.Move(record.moves, move.Text());
        if (record.trace) JourneySay(fmt::format("move {} {}", record.moves, move.Text()));
    });
}

QEraseMapController* CurrentController() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->eraseController() : nullptr;
}

// --- The trace ----------------------------------------------------------------------------------

constexpr double kQuitAfterEnd = 1.0;

}  // namespace

void InstallPlayTrace(engine::World& world) {
    WatchOperations();
    Record() = PlayRecord{};
    Record().trace = true;
    auto quitAt = std::make_shared<std::optional<double>>();
    auto& listener = engine::GameObject::Create("PlayTrace");
    engine::SceneManager::KeepAcrossLoads(listener);
    listener.AddComponent<QGameEventComponent>().Listen<GameEvents::EraseGameFinish>(
        [quitAt](GameEvents::EraseGameFinish* event) {
            PlayRecord& record = Record();
            if (!event || record.ended) return;
            record.ended = true;
            const int page = event->runtime ? event->runtime->currentPage : 0;
            const char* result = event->success ? "win" : "lose";
            record.digest.End(result, record.moves, page);
            JourneySay(fmt::format("end {} moves {} page {}", result, record.moves, page));
            JourneySay("digest: " + record.digest.HashText());
            *quitAt = Now() + kQuitAfterEnd;
        });
    world.AddSystem(engine::FramePhase::LateUpdate, [quitAt](engine::World&) {
        if (*quitAt && Now() >= **quitAt) {
            quitAt->reset();
            engine::Application::Quit(0);
        }
    });
}

int OperationsTaken() {
    WatchOperations();
    return Record().moves;
}

namespace {

// --- The bot ------------------------------------------------------------------------------------

// A half cell's drag is well past the gestures' threshold and stays inside the neighbour's reach.
constexpr float kDragCells = 0.45f;
constexpr double kDragSeconds = 0.1;
// Two taps within this time and a cell are one double tap; the bot leaves more room between them.
constexpr double kTapGap = 0.55;
// A move whose input the play did not take is entered again after this long, up to a few times.
constexpr double kRetryAfter = 1.0;
constexpr int kTries = 4;

struct Bot {
    QEraseMapController* controller = nullptr;
    std::unique_ptr<BotMovePicker> picker;
    std::optional<HeadlessMove> pending;  // picked at this wait, not taken yet
    int pendingAtMoves = 0;
    double sentAt = 0.0;
    int tries = 0;
    double lastTapAt = -1e9;
    bool declined = false;  // the continue offer was turned down once
};

constexpr const char* kContinueOffer = "Main_Level_No_Move";

glm::vec2 CellOnScreen(const QMatch3::QEraseMapBoard& board, QCoordinate cell) {
    return engine::WorldToScreen(glm::vec2(board.Coordinate2WordPos(cell)));
}

// The move as a player's finger makes it: a short drag from the cell toward its neighbour, or one tap.
bool Enter(Bot& bot, const HeadlessMove& move) {
    const QMatch3::QEraseMapBoard* board = bot.controller->eraseMapBoard();
    if (!board) return false;
    const glm::vec2 from = CellOnScreen(*board, move.from);
    if (move.kind == HeadlessMove::Kind::Tap) {
        if (Now() - bot.lastTapAt < kTapGap) return false;
        bot.lastTapAt = Now();
        JourneyClick(from);
        return true;
    }
    const glm::vec2 step(static_cast<float>(move.to.x - move.from.x),
                         static_cast<float>(move.to.y - move.from.y));
    const float cell = QMatch3::kCellSize * board->contentScale();
    JourneyDrag(from, step * cell * kDragCells, kDragSeconds);
    return true;
}

// Whether a piece is still drawn in its swap or landing bounce. The board's move search leaves such
// pieces out, so a bot that searched then would see fewer moves than a headless play does.
bool PiecesPlaying(const QEraseMap& map) {
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x)
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            const QEraseCell* cell = map.GetCell(x, y);
            const QEraseElementPtr& piece = cell ? cell->Get(QElementLayer::OBJECT) : nullptr;
            if (piece && piece->view &&
                (piece->view->isPlaySwapAnimation() || piece->view->isPlayBounceAnimation()))
                return true;
        }
    return false;
}

// The flow waits for the player, the play takes input and the board looks settled: what
// `play --headless` calls a wait.
bool Waiting(const QEraseMapController& controller) {
    QEraseFlow* flow = controller.eraseFlow();
    return flow && controller.isWaitingForInput() && flow->timeline().AllSegmentCount() <= 1 &&
           controller.canOperate() && !PiecesPlaying(*controller.eraseMap());
}

void Step(const std::shared_ptr<Bot>& bot) {
    const auto again = [bot] { JourneyLater(0.0, [bot] { Step(bot); }); };
    QEraseMapController* controller = CurrentController();
    if (!controller || !controller->eraseFlow() || !controller->eraseMap()) return again();
    if (controller->hasFinishGame()) {
        JourneySay(fmt::format("bot done after {} moves", Record().moves));
        return;
    }
    if (bot->controller != controller) {
        // A new play: the bot reads its flow, as the headless play hands it over before the first pick.
        bot->controller = controller;
        bot->picker = std::make_unique<BotMovePicker>();
        bot->picker->Begin(*controller->eraseFlow());
        bot->pending.reset();
        bot->declined = false;
    }
    if (bot->pending && Record().moves != bot->pendingAtMoves) bot->pending.reset();
    // Out of moves the bot gives up, as the headless play does, so that the play ends lost there.
    if (!bot->declined && JourneyDialogOnTop(kContinueOffer)) {
        if (const std::optional<glm::vec2> close = JourneyPointOf(std::string(kContinueOffer) + "/close")) {
            bot->declined = true;
            JourneySay("bot: declines the continue offer");
            JourneyClick(*close);
        }
        return again();
    }
    if (!Waiting(*controller)) return again();
    if (!bot->pending) {
        // Every wait runs the hint search first, whoever picks: it draws from the board's sequence.
        const std::vector<std::shared_ptr<HintMove>> hints = controller->eraseMap()->GetAllHintMoves();
        bot->pending = bot->picker->Pick(hints);
        if (!bot->pending) {
            JourneySay("bot: the board offers no move");
            return;
        }
        bot->pendingAtMoves = Record().moves;
        bot->tries = 0;
        bot->sentAt = -1e9;
    }
    if (Now() - bot->sentAt >= kRetryAfter) {
        if (bot->tries == kTries) {
            JourneySay("bot: the play did not take " + bot->pending->Text());
            return;
        }
        if (Enter(*bot, *bot->pending)) {
            bot->sentAt = Now();
            ++bot->tries;
        }
    }
    again();
}

JourneyVerb BotVerb() {
    return {
        "bot", "",
        [](const std::vector<std::string>& args) { return args.empty() ? std::string() : "no arguments"; },
        [](const std::vector<std::string>&) {
            WatchOperations();
            auto bot = std::make_shared<Bot>();
            JourneyLater(0.0, [bot] { Step(bot); });
        }};
}

}  // namespace

// At each wait of the level's play the bot of `play --player bot` picks a move, which goes in as a
// drag or a tap through SDL's queue; the verb ends with the play.
POMVALE_JOURNEY_VERB(BotVerb)

}  // namespace app
