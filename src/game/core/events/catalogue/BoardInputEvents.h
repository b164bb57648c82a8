#pragma once

// Events of board input and the move flow.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/QCoordinate.h"
#include "game/core/types/QDirection.h"
#include "game/core/types/QEraseActionType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameEvents {

// Player input on a cell of the board: the kind of action and its direction.
struct EraseAction : QGameEventBase<EraseAction> {
    ::QEraseActionType eventType{};
    ::QCoordinate coordinate{};
    ::QDirection direction{};

    static EventPtr<EraseAction> Create(::QEraseActionType tp, ::QCoordinate position,
                                        ::QDirection direction) {
        auto event = QGameEventBase::Create();
        event->eventType = tp;
        event->coordinate = position;
        event->direction = direction;
        return event;
    }
    using QGameEventBase::Create;
};

// A gesture on the board was no action; the tap effect hides.
struct InvalidAction : QGameEventBase<InvalidAction> {};

// The tutorial sets which board actions are allowed (ALL allows everything).
struct EraseSetActionAllowed : QGameEventBase<EraseSetActionAllowed> {
    std::uint32_t mask{};

    // The allowed actions as one mask; no actions at all gives 0, which allows nothing.
    static EventPtr<EraseSetActionAllowed> Create(const std::vector<::QEraseActionType>& actions) {
        auto event = QGameEventBase::Create();
        std::uint32_t mask = 0;
        for (auto action : actions) mask |= static_cast<std::uint32_t>(action);
        event->mask = mask;
        return event;
    }
    using QGameEventBase::Create;
};

// The swap step of a move finished on the board timeline.
struct EraseSwapFinish : QGameEventBase<EraseSwapFinish> {};

// The double-tap step of a move finished on the board timeline.
struct DoubleTapFinish : QGameEventBase<DoubleTapFinish> {};

// A match step of the board timeline was triggered.
struct GameMatchAnimDone : QGameEventBase<GameMatchAnimDone> {};

// The move flow waits for player input again.
struct GameMatchWaitForInput : QGameEventBase<GameMatchWaitForInput> {};

// The board controller waits for input (for the robot player and the level editor).
struct EraseWaitForInput : QGameEventBase<EraseWaitForInput> {};

// Pause the board.
struct PauseEraseGame : QGameEventBase<PauseEraseGame> {};

// A booster was used on the board; the normal-level logic charges it unless it came from an
// unlimited booster.
struct UseBoosterItemDone : QGameEventBase<UseBoosterItemDone> {
    bool success{};
    std::string boosterId;
    bool isUnlimited{};

    static EventPtr<UseBoosterItemDone> Create(bool success, std::string id, bool isUnlimited) {
        auto event = QGameEventBase::Create();
        event->success = success;
        event->boosterId = std::move(id);
        event->isUnlimited = isUnlimited;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
