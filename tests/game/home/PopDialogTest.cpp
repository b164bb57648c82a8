// The pop-up queue with owners that stand in for the features: each row's kind is answered with
// nothing, with a dialog, by holding the queue, or not at all, and the test reads the order of
// the queue's events.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/home/QPopDialogLogic.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"

namespace hometest {
namespace {

// How a stand-in owner answers an offer of its kind.
enum class Answer { None, Null, Dialog, ClippedDialog, Hold };

// Records the queue's events as short strings and plays the owners' part. A test loads its rows
// with Table, fills `answers`, starts a run with Run and compares `events` with the expected
// order.
class PopDialog : public uitest::UiFixture {
protected:
    PopDialog() {
        AddClip("open", 0.2f);
        AddClip("close", 0.25f);
        AddDialog("otherui", "Offer");
        AddDialog("otherui", "ClippedOffer",
                  R"("openAnim": "open", "closeAnim": "close", "dialogType": "Popup")");
        auto* bus = QEventManager::Instance();
        // The handlers write to this fixture, and the returned pointers are kept in it so that the
        // listeners last as long as the test.
        listeners_.push_back(
            bus->Listen<GameEvents::PopEnterOrExitCondition>([this](GameEvents::PopEnterOrExitCondition* e) {
                events.push_back(std::string(e->isEnter ? "enter " : "exit ") +
                                 std::string(base::EnumName(e->condition)));
            }));
        listeners_.push_back(
            bus->Listen<GameEvents::PopDialogsFinish>([this](GameEvents::PopDialogsFinish* e) {
                events.push_back("finish " + std::string(base::EnumName(e->condition)));
            }));
        listeners_.push_back(bus->Listen<GameEvents::TryPopDialog>([this](GameEvents::TryPopDialog* e) {
            // Written down before the offer is answered, so that the log keeps the order of the
            // offers even when an answer moves the queue on within the call.
            events.push_back("try " + std::string(base::EnumName(e->eventType)) + " " +
                             std::to_string(e->index));
            Answer(*e);
        }));
    }

    // Rows as the table holds them: {id, condition, event, eat, order}.
    void Table(const std::string& rows) {
        // The rows go in before the logic is created, so they are there from its first moment.
        // Call this once per test: a second call would add another logic object beside the first.
        QTableManager::Instance().FindTable("pop_dialog")->LoadTable(rows);
        logic_ = &engine::GameObject::Create("QPopDialogLogic").AddComponent<QPopDialogLogic>();
    }

    void Run(PopCondition condition) {
        QEventManager::Instance()->Send(GameEvents::PopCondition::Create(condition));
    }

    // Plays the owner of the offered kind. Calling the trigger with an empty reference means
    // "nothing to show", calling it with a dialog makes the queue wait for that dialog, and
    // returning without a call leaves the offer unanswered, which skips the row.
    void Answer(GameEvents::TryPopDialog& offer) {
        auto found = answers.find(offer.eventType);
        if (found == answers.end() || found->second == Answer::None) return;
        switch (found->second) {
            case Answer::Null:
                offer.trigger({});
                break;
            case Answer::Dialog:
            case Answer::ClippedDialog: {
                QGameDialogBase* shown = Manager().PushDialog(
                    "otherui", found->second == Answer::Dialog ? "Offer" : "ClippedOffer");
                offer.trigger(engine::Ref<QGameDialogBase>(shown));
                break;
            }
            case Answer::Hold:
                // Holding tells the queue to wait beyond this call. The trigger is copied because
                // it is called later, when the event may be gone.
                offer.holdQuene();
                heldTrigger = offer.trigger;
                break;
            default:
                break;
        }
    }

    // The ASSERT ends this helper only, not the test that called it. The frames after the pop
    // leave time for the close to finish and for the queue to go on.
    void CloseTop() {
        QGameDialogBase* top = Manager().GetTop();
        ASSERT_NE(top, nullptr);
        Manager().PopDialog(top);
        RunFrames(30);
    }

    std::vector<std::string> events;
    // Inside this class the plain name Answer finds the method, so the enum needs its namespace
    // here. In front of `::` only types and namespaces are looked up, which is why Answer::Null
    // works elsewhere.
    std::map<PopEvent, hometest::Answer> answers;
    std::function<void(engine::Ref<QGameDialogBase>)> heldTrigger;
    QPopDialogLogic* logic_ = nullptr;
    // Members are destroyed in reverse order, so the listeners are released before the containers
    // their handlers write to.
    std::vector<QEventManager::ListenerPtr> listeners_;
};

using Events = std::vector<std::string>;

// For game_start the sorted run is rate, remove_ad, daily_bonus: the first two share order 1 and
// keep their table order, and daily_bonus has order 2. The eat value 2 marks a row that is dropped
// once a dialog has shown in the run; 1 marks a row whose dialog ends the run.
const char* kStartRows = R"([
  {"id": 1, "note": "", "condition": "game_start", "event": "daily_bonus", "eat": 0, "order": 2},
  {"id": 2, "note": "", "condition": "game_start", "event": "rate", "eat": 0, "order": 1},
  {"id": 3, "note": "", "condition": "m3_pass", "event": "daily_task", "eat": 0, "order": 1},
  {"id": 4, "note": "", "condition": "game_start", "event": "remove_ad", "eat": 2, "order": 1}
])";

TEST_F(PopDialog, RowsComeByOrderWithTiesInTableOrderAndUnansweredOnesAreSkipped) {
    Table(kStartRows);
    answers = {{PopEvent::rate, Answer::Null}};
    Run(PopCondition::game_start);
    EXPECT_EQ(events, (Events{"enter game_start", "try rate 0", "try remove_ad 1", "try daily_bonus 2",
                              "exit game_start", "finish game_start"}));
    EXPECT_EQ(logic_->Rows(PopCondition::game_start).size(), 3u);
    // A condition outside the four has no list; asking for one indexes nothing.
    EXPECT_TRUE(logic_->Rows(static_cast<PopCondition>(7)).empty());
}

TEST_F(PopDialog, AConditionWithoutRowsOnlyEntersAndLeaves) {
    Table(kStartRows);
    Run(PopCondition::NULL_);
    Run(PopCondition::m3_fail);
    // Without rows there is no finish event, unlike a run that had rows and showed nothing. NULL_
    // is logged as NULL: the enumerator cannot carry the macro's name, but its text can.
    EXPECT_EQ(events, (Events{"enter NULL", "exit NULL", "enter m3_fail", "exit m3_fail"}));
}

TEST_F(PopDialog, AShownDialogHoldsTheQueueUntilItClosesAndThenEatsTheBeEatenRows) {
    Table(R"([
      {"id": 1, "note": "", "condition": "m3_pass", "event": "rate", "eat": 0, "order": 1},
      {"id": 2, "note": "", "condition": "m3_pass", "event": "daily_task", "eat": 2, "order": 2},
      {"id": 3, "note": "", "condition": "m3_pass", "event": "remove_ad", "eat": 0, "order": 3},
      {"id": 4, "note": "", "condition": "m3_pass", "event": "tournament_start", "eat": 2, "order": 4}
    ])");
    answers = {{PopEvent::daily_task, Answer::Null},
               {PopEvent::rate, Answer::Null},
               {PopEvent::remove_ad, Answer::Dialog}};
    Run(PopCondition::m3_pass);
    // Null answers leave the run's "a dialog has shown" as it was: the first BeEaten row is offered.
    EXPECT_EQ(events, (Events{"enter m3_pass", "try rate 0", "try daily_task 1", "try remove_ad 2"}));
    EXPECT_TRUE(QPopDialogLogic::ShowingPopDialog());
    CloseTop();
    // The fourth row has no answer set up, yet an offer alone would have logged "try
    // tournament_start 3". Its absence shows that the row was eaten and not merely skipped.
    EXPECT_EQ(events, (Events{"enter m3_pass", "try rate 0", "try daily_task 1", "try remove_ad 2",
                              "exit m3_pass", "finish m3_pass"}));
    EXPECT_FALSE(QPopDialogLogic::ShowingPopDialog());
}

TEST_F(PopDialog, AnEatingDialogEndsTheRunAtOnceAndFinishesWhenItsCloseClipEnds) {
    const char* rows = R"([
      {"id": 1, "note": "", "condition": "m3_fail", "event": "rate", "eat": 1, "order": 1},
      {"id": 2, "note": "", "condition": "m3_fail", "event": "remove_ad", "eat": 0, "order": 2}
    ])";
    Table(rows);
    answers = {{PopEvent::rate, Answer::ClippedDialog}, {PopEvent::remove_ad, Answer::Null}};
    Run(PopCondition::m3_fail);
    // The exit comes while the dialog is still on screen, and remove_ad is not offered. The finish
    // event waits for the dialog.
    EXPECT_EQ(events, (Events{"enter m3_fail", "try rate 0", "exit m3_fail"}));
    RunFrames(20);
    QGameDialogBase* top = Manager().GetTop();
    ASSERT_NE(top, nullptr);
    // Popped directly and not through CloseTop, whose 30 frames would run past the moment checked
    // next, when the close clip is still playing.
    Manager().PopDialog(top);
    RunFrames(3);
    EXPECT_EQ(events.size(), 3u) << "the close clip is still playing";
    RunFrames(30);
    EXPECT_EQ(events, (Events{"enter m3_fail", "try rate 0", "exit m3_fail", "finish m3_fail"}));

    // Answered with nothing, an eating row lets the run go on.
    events.clear();
    answers[PopEvent::rate] = Answer::Null;
    Run(PopCondition::m3_fail);
    EXPECT_EQ(events,
              (Events{"enter m3_fail", "try rate 0", "try remove_ad 1", "exit m3_fail", "finish m3_fail"}));
}

TEST_F(PopDialog, AHoldingOwnerContinuesTheRunWhenItAnswersAndStallsItWhenItNeverDoes) {
    Table(R"([
      {"id": 1, "note": "", "condition": "game_start", "event": "event_score", "eat": 0, "order": 1},
      {"id": 2, "note": "", "condition": "game_start", "event": "rate", "eat": 0, "order": 2}
    ])");
    answers = {{PopEvent::event_score, Answer::Hold}};
    Run(PopCondition::game_start);
    RunFrames(60);
    EXPECT_EQ(events, (Events{"enter game_start", "try event_score 0"})) << "held: nothing more";
    ASSERT_TRUE(heldTrigger);
    // A late answer with a dialog counts like one given at once: the run stays where it is until
    // that dialog has closed.
    heldTrigger(engine::Ref<QGameDialogBase>(Manager().PushDialog("otherui", "Offer")));
    EXPECT_EQ(events.size(), 2u) << "the queue waits for the dialog to close";
    CloseTop();
    // The rate row has no answer set up, so it is offered, skipped, and the run ends.
    EXPECT_EQ(events, (Events{"enter game_start", "try event_score 0", "try rate 1", "exit game_start",
                              "finish game_start"}));
    // A second answer to the same offer would run the rest of the queue twice.
    heldTrigger({});
    EXPECT_EQ(events.size(), 5u);
    EXPECT_TRUE(log_->Contains("answered twice"));

    // An owner that holds and never answers keeps the run open for good.
    events.clear();
    heldTrigger = {};
    Run(PopCondition::game_start);
    RunFrames(120);
    EXPECT_EQ(events, (Events{"enter game_start", "try event_score 0"}));
}

}  // namespace
}  // namespace hometest
