#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/config/tables/QTablePopDialog.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/PopCondition.h"
#include "game/core/types/PopEvent.h"

// Runs the queue of optional pop-ups that follows each arrival on the home screen (game start, a
// lost level, a won level). The "pop_dialog" table gives each queue's rows and their precedence;
// the feature that owns a row's kind decides, through the callbacks of TryPopDialog, whether it
// shows a dialog. The queue knows no feature: it offers rows one at a time, waits for a shown
// dialog to close and ends the run.
class QPopDialogLogic : public QLogicBase {
public:
    using PopCondition = ::PopCondition;
    using PopEvent = ::PopEvent;
    using Row = std::shared_ptr<const QTablePopDialog::Entry>;

    // A row's precedence.
    struct EatType {
        static constexpr int NoEat = 0;    // a shown dialog does not end the queue
        static constexpr int Eat = 1;      // a shown dialog ends the queue
        static constexpr int BeEaten = 2;  // skipped once a dialog of this run has shown and closed
    };

    static constexpr std::size_t kConditionCount = 4;

    // True from an owner's answer until the next run starts or a run ends.
    static bool ShowingPopDialog() { return _showingPopDialog; }

    void registerEvents() override;

    // Groups the table's rows by condition, each list by order with ties in table order. A row
    // whose condition is none of the four is logged and left out.
    void Init();
    // The rows of a condition as grouped; empty for a value outside the four.
    const std::vector<Row>& Rows(PopCondition condition) const;

    // Offers the rows of `condition` from `index` on; see the run's rules in the source.
    void PopDialogs(PopCondition condition, int index, bool hasPopped, std::function<void()> endCallBack);
    // Ends a run: clears the flag and, when the condition has rows, sends PopDialogsFinish.
    void PopQueueEnd(PopCondition condition);

private:
    struct Offer;
    void OnPopCondition(PopCondition condition);
    void Trigger(const std::shared_ptr<Offer>& offer, engine::Ref<class QGameDialogBase> dialog);

    std::array<std::vector<Row>, kConditionCount> _popEvents;
    inline static bool _showingPopDialog = false;
};
