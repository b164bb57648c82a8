#pragma once

// Events of continuing, ending and leaving a level.

#include "game/config/tables/QTableTimePrice.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/types/QEraseExitOption.h"
#include "game/core/types/QGameMode.h"
#include "game/core/types/QMapMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEraseRuntimeData;

namespace GameEvents {

// The limit of moves or time was reached: the normal-level logic offers a continue and calls
// callback(true) when the level goes on.
struct EraseTryContinueGame : QGameEventBase<EraseTryContinueGame> {
    std::shared_ptr<QEraseRuntimeData> runtime;
    std::function<void(bool)> callback;

    static EventPtr<EraseTryContinueGame> Create(std::shared_ptr<QEraseRuntimeData> runtime,
                                                 std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->runtime = std::move(runtime);
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// The continue dialog's answer: watchAd for more moves after a reward video, else give up.
struct EraseTryEndGame : QGameEventBase<EraseTryEndGame> {
    std::shared_ptr<QEraseRuntimeData> runtime;
    bool watchAd{};
    std::function<void(bool)> callback;

    static EventPtr<EraseTryEndGame> Create(std::shared_ptr<QEraseRuntimeData> runtime, bool watchAd,
                                            std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->runtime = std::move(runtime);
        event->watchAd = watchAd;
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// A continue was bought with gems, by its "time_price" row and the limit kind of the page.
struct PurchaseContinue : QGameEventBase<PurchaseContinue> {
    std::shared_ptr<const QTableTimePrice::Entry> entry;
    ::QMapMode mode{};

    static EventPtr<PurchaseContinue> Create(std::shared_ptr<const QTableTimePrice::Entry> entry,
                                             ::QMapMode mode) {
        auto event = QGameEventBase::Create();
        event->entry = std::move(entry);
        event->mode = mode;
        return event;
    }
    using QGameEventBase::Create;
};

// Continue the level: add moves (seconds on a time page) and place the named boosters.
struct EraseIncreaseMove : QGameEventBase<EraseIncreaseMove> {
    int move{};
    std::vector<std::string> booster;
    bool boosterBeside{};

    static EventPtr<EraseIncreaseMove> Create(int move, std::vector<std::string> booster,
                                              bool boosterBeside) {
        auto event = QGameEventBase::Create();
        event->move = move;
        event->booster = std::move(booster);
        event->boosterBeside = boosterBeside;
        return event;
    }
    using QGameEventBase::Create;
};

// The player quits or restarts the level.
struct EraseExitManually : QGameEventBase<EraseExitManually> {
    ::QEraseExitOption option{};

    // The option always carries MANUALLY_EXIT: quitting arrives as 1, a restart as 3.
    static EventPtr<EraseExitManually> Create(::QEraseExitOption option) {
        auto event = QGameEventBase::Create();
        event->option = static_cast<::QEraseExitOption>(
            static_cast<std::int32_t>(option) | static_cast<std::int32_t>(::QEraseExitOption::MANUALLY_EXIT));
        return event;
    }
    using QGameEventBase::Create;
};

// The board finished, won or not, with the way it was left.
struct EraseGameFinish : QGameEventBase<EraseGameFinish> {
    std::shared_ptr<QEraseRuntimeData> runtime;
    bool success{};
    ::QEraseExitOption option{};

    static EventPtr<EraseGameFinish> Create(std::shared_ptr<QEraseRuntimeData> runtime, bool success,
                                            ::QEraseExitOption option) {
        auto event = QGameEventBase::Create();
        event->runtime = std::move(runtime);
        event->success = success;
        event->option = option;
        return event;
    }
    using QGameEventBase::Create;
};

// A level was won.
struct EraseGameSuccess : QGameEventBase<EraseGameSuccess> {
    int levelId{};

    static EventPtr<EraseGameSuccess> Create(int levelId) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        return event;
    }
    using QGameEventBase::Create;
};

// The level was lost.
struct EraseGameFail : QGameEventBase<EraseGameFail> {};

// Record a won level in the player record.
struct FinishM3Level : QGameEventBase<FinishM3Level> {
    int level{};
    int starCount{};

    static EventPtr<FinishM3Level> Create(int level, int starCount) {
        auto event = QGameEventBase::Create();
        event->level = level;
        event->starCount = starCount;
        return event;
    }
    using QGameEventBase::Create;
};

// Leave the level for the home screen, with the gems won.
struct ExitMatch : QGameEventBase<ExitMatch> {
    ::QGameMode gameMode{};
    bool success{};
    int gemReward{};

    static EventPtr<ExitMatch> Create(::QGameMode gameMode, bool success, int gemReward) {
        auto event = QGameEventBase::Create();
        event->gameMode = gameMode;
        event->success = success;
        event->gemReward = gemReward;
        return event;
    }
    using QGameEventBase::Create;
};

// End the match-3 play and clean up; restart keeps the level's bundle loaded.
struct EraseEndGame : QGameEventBase<EraseEndGame> {
    bool restart{};

    static EventPtr<EraseEndGame> Create(bool restart) {
        auto event = QGameEventBase::Create();
        event->restart = restart;
        return event;
    }
    using QGameEventBase::Create;
};

// An unfinished play is being ended.
struct EraseExitGame : QGameEventBase<EraseExitGame> {
    std::shared_ptr<QEraseRuntimeData> runtime;

    static EventPtr<EraseExitGame> Create(std::shared_ptr<QEraseRuntimeData> runtime) {
        auto event = QGameEventBase::Create();
        event->runtime = std::move(runtime);
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
