#include "game/home/QPopDialogLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// A run is a chain of calls and callbacks rather than a loop of its own: an owner that answers
// during the TryPopDialog send continues the run inside that send (depth first), and the offer
// that sent it stops because it sees itself answered. A shown dialog continues the run from its
// ClosedEvent; a dialog that ends the run ends it from its DisappearEvent, which comes only with
// a closing clip.

namespace {

bool IsCondition(int value) {
    return value >= 0 && value < static_cast<int>(QPopDialogLogic::kConditionCount);
}

}  // namespace

// One offer of one row: what the answer needs to go on with the run.
struct QPopDialogLogic::Offer {
    PopCondition condition{};
    Row row;
    int index = 0;
    bool hasPopped = false;
    std::function<void()> endCallBack;
    bool hasHandler = false;  // answered: trigger or holdQuene was called
    bool triggered = false;   // trigger was called
    bool prevented = false;
};

void QPopDialogLogic::registerEvents() {
    Init();
    engine::Ref<QPopDialogLogic> self(this);
    GetEventComp().Listen<GameEvents::PopCondition>([self](GameEvents::PopCondition* event) {
        if (self && event) self->OnPopCondition(event->condition);
    });
}

void QPopDialogLogic::Init() {
    for (auto& list : _popEvents) list.clear();
    for (const Row& row : QTableManager::Instance().GetPopDialog().entries()) {
        const int condition = static_cast<int>(row->Condition());
        if (!IsCondition(condition)) {
            base::Log::Warningf("pop_dialog row {}: condition {} belongs to no queue; skipped", row->Id(),
                                condition);
            continue;
        }
        _popEvents[static_cast<std::size_t>(condition)].push_back(row);
    }
    for (auto& list : _popEvents)
        std::stable_sort(list.begin(), list.end(),
                         [](const Row& a, const Row& b) { return a->Order() < b->Order(); });
}

const std::vector<QPopDialogLogic::Row>& QPopDialogLogic::Rows(PopCondition condition) const {
    static const std::vector<Row> none;
    const int value = static_cast<int>(condition);
    return IsCondition(value) ? _popEvents[static_cast<std::size_t>(value)] : none;
}

void QPopDialogLogic::OnPopCondition(PopCondition condition) {
    GetEventComp().Send(GameEvents::PopEnterOrExitCondition::Create(condition, true));
    _showingPopDialog = false;
    engine::Ref<QPopDialogLogic> self(this);
    PopDialogs(condition, 0, false, [self, condition] {
        if (self) self->GetEventComp().Send(GameEvents::PopEnterOrExitCondition::Create(condition, false));
    });
}

void QPopDialogLogic::PopDialogs(PopCondition condition, int index, bool hasPopped,
                                 std::function<void()> endCallBack) {
    const std::vector<Row>& rows = Rows(condition);
    engine::Ref<QPopDialogLogic> self(this);
    for (int i = std::max(index, 0);; ++i) {
        if (i >= static_cast<int>(rows.size())) {
            if (endCallBack) endCallBack();
            if (self) self->PopQueueEnd(condition);
            return;
        }
        auto offer = std::make_shared<Offer>();
        offer->condition = condition;
        offer->row = rows[static_cast<std::size_t>(i)];
        offer->index = i;
        offer->hasPopped = hasPopped;
        offer->endCallBack = endCallBack;
        if (hasPopped && offer->row->Eat() == EatType::BeEaten) continue;
        GetEventComp().Send(GameEvents::PopQueryPrevent::Create([offer] { offer->prevented = true; }));
        if (offer->prevented) {
            QLog("pop dialog prevented");
            continue;
        }
        auto trigger = [self, offer](engine::Ref<QGameDialogBase> dialog) {
            if (self) self->Trigger(offer, std::move(dialog));
        };
        auto hold = [offer] { offer->hasHandler = true; };
        GetEventComp().Send(
            GameEvents::TryPopDialog::Create(condition, offer->row->Event(), i, trigger, hold));
        // An answer during the send carries the run on; so does a held owner, later.
        if (offer->hasHandler || !self) return;
    }
}

void QPopDialogLogic::Trigger(const std::shared_ptr<Offer>& offer, engine::Ref<QGameDialogBase> dialog) {
    // A second answer to one offer would run the rest of the queue twice.
    if (offer->triggered) {
        base::Log::Warningf("pop dialog {} answered twice; the second answer is ignored",
                            base::EnumName(offer->row->Event()));
        return;
    }
    offer->triggered = true;
    offer->hasHandler = true;
    _showingPopDialog = true;
    const PopCondition condition = offer->condition;
    const int next = offer->index + 1;
    QGameDialogBase* shown = dialog.Get();
    if (!shown) {
        PopDialogs(condition, next, offer->hasPopped, offer->endCallBack);
        return;
    }
    engine::Ref<QPopDialogLogic> self(this);
    if (offer->row->Eat() != EatType::Eat) {
        shown->ClosedEvent.Add([self, condition, next, end = offer->endCallBack] {
            if (self) self->PopDialogs(condition, next, true, end);
        });
        return;
    }
    shown->DisappearEvent.Add([self, condition] {
        if (self) self->PopQueueEnd(condition);
    });
    if (offer->endCallBack) offer->endCallBack();
}

void QPopDialogLogic::PopQueueEnd(PopCondition condition) {
    _showingPopDialog = false;
    if (!Rows(condition).empty()) GetEventComp().Send(GameEvents::PopDialogsFinish::Create(condition));
}

POMVALE_COMPONENT(QPopDialogLogic, "QPopDialogLogic", QLogicBase)
