#pragma once

// Events of board progress and the level display.

#include "game/core/events/QGameEventBase.h"
#include "game/core/events/QGameEventBaseNoDefaultCreate.h"
#include "game/core/types/QCoordinate.h"
#include "game/core/types/QLvTarget.h"

#include <memory>

class QEraseRuntimeData;
class QEraseElement;

namespace GameEvents {

// The board moved on to its next sub-area.
struct EraseGameAreaChanged : QGameEventBase<EraseGameAreaChanged> {
    std::shared_ptr<QEraseRuntimeData> runtime;

    static EventPtr<EraseGameAreaChanged> Create(std::shared_ptr<QEraseRuntimeData> runtime) {
        auto event = QGameEventBase::Create();
        event->runtime = std::move(runtime);
        return event;
    }
    using QGameEventBase::Create;
};

// The board moved on to its next page.
struct EraseGamePageChanged : QGameEventBase<EraseGamePageChanged> {
    std::shared_ptr<QEraseRuntimeData> runtime;

    static EventPtr<EraseGamePageChanged> Create(std::shared_ptr<QEraseRuntimeData> runtime) {
        auto event = QGameEventBase::Create();
        event->runtime = std::move(runtime);
        return event;
    }
    using QGameEventBase::Create;
};

// A magic element exploded; the level dialog plays its effect.
struct EraseMagicExplore : QGameEventBase<EraseMagicExplore> {
    std::shared_ptr<QEraseElement> element;

    static EventPtr<EraseMagicExplore> Create(std::shared_ptr<QEraseElement> element) {
        auto event = QGameEventBase::Create();
        event->element = std::move(element);
        return event;
    }
    using QGameEventBase::Create;
};

// A coin element was collected; the level dialog counts it.
struct EraseCoin : QGameEventBase<EraseCoin> {
    std::shared_ptr<QEraseElement> element;

    static EventPtr<EraseCoin> Create(std::shared_ptr<QEraseElement> element) {
        auto event = QGameEventBase::Create();
        event->element = std::move(element);
        return event;
    }
    using QGameEventBase::Create;
};

// One collectable carried under an element was collected.
struct EraseCollectOneSubscript : QGameEventBase<EraseCollectOneSubscript> {
    std::shared_ptr<QEraseElement> element;

    static EventPtr<EraseCollectOneSubscript> Create(std::shared_ptr<QEraseElement> element) {
        auto event = QGameEventBase::Create();
        event->element = std::move(element);
        return event;
    }
    using QGameEventBase::Create;
};

// The count of collectables carried under an element changed.
struct EraseSyncSubscriptCount : QGameEventBase<EraseSyncSubscriptCount> {
    std::shared_ptr<QEraseElement> element;

    static EventPtr<EraseSyncSubscriptCount> Create(std::shared_ptr<QEraseElement> element) {
        auto event = QGameEventBase::Create();
        event->element = std::move(element);
        return event;
    }
    using QGameEventBase::Create;
};

// An energy item exploded on a cell.
struct EnergyItemExplore : QGameEventBase<EnergyItemExplore> {
    bool isBonusMode{};
    ::QCoordinate coordinate{};
    bool isCoinGoal{};

    static EventPtr<EnergyItemExplore> Create(bool isBonusMode, ::QCoordinate coordinate, bool isCoinGoal) {
        auto event = QGameEventBase::Create();
        event->isBonusMode = isBonusMode;
        event->coordinate = coordinate;
        event->isCoinGoal = isCoinGoal;
        return event;
    }
    using QGameEventBase::Create;
};

// Level display: raise the counter of a level target. Only Create(target) makes it, so the
// target is never stale.
struct IncreaseTargetDisplay : QGameEventBaseNoDefaultCreate<IncreaseTargetDisplay> {
    ::QLvTarget target{};

    static EventPtr<IncreaseTargetDisplay> Create(::QLvTarget target) {
        auto event = QGameEventBaseNoDefaultCreate::Create();
        event->target = target;
        return event;
    }
};

// Level display: lower the counter of a level target. Only Create(target) makes it, so the
// target is never stale.
struct ReduceTargetDisplay : QGameEventBaseNoDefaultCreate<ReduceTargetDisplay> {
    ::QLvTarget target{};

    static EventPtr<ReduceTargetDisplay> Create(::QLvTarget target) {
        auto event = QGameEventBaseNoDefaultCreate::Create();
        event->target = target;
        return event;
    }
};

// Level display: set to its current value the counter of a level target. Only Create(target) makes it, so the
// target is never stale.
struct SyncTargetDisplay : QGameEventBaseNoDefaultCreate<SyncTargetDisplay> {
    ::QLvTarget target{};

    static EventPtr<SyncTargetDisplay> Create(::QLvTarget target) {
        auto event = QGameEventBaseNoDefaultCreate::Create();
        event->target = target;
        return event;
    }
};

}  // namespace GameEvents
