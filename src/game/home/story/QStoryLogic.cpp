/*
 * Picks the story row to show and drives its dialog through game events. A trigger is matched
 * against the story table and a match opens the dialog; each request for the next row looks for
 * one triggered by the current row. When there is none, or the scene is skipped, FinishStory
 * records the scene and closes the dialog. QStoryHelper::currentStoryId follows the row being
 * shown and goes back to -1 at the end or when the push throws.
 */
#include "game/home/story/QStoryLogic.h"

#include <exception>
#include <string>
#include <utility>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/StoryEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/home/story/QStoryDialog.h"
#include "game/home/story/QStoryHelper.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QStoryData.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

// Null without a runtime or player. No row then counts as finished, and FinishStory records
// nothing.
QStoryData* StoryRecord() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    return player ? &player->storyData() : nullptr;
}

}  // namespace

void QStoryLogic::registerEvents() {
    // The listeners capture a Ref and test it, so an event that arrives after this logic is gone
    // does nothing.
    engine::Ref<QStoryLogic> self(this);
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::EraseStartAnimationDone>([self](GameEvents::EraseStartAnimationDone* event) {
        if (!self || !event) return;
        // A level's start becomes an ordinary trigger with no callbacks and no delay, and so takes
        // the same path as the others.
        self->GetEventComp().Send(
            GameEvents::TryTriggerStory::Create(QStoryTrigger::Level(event->levelId), {}, 0.0f, {}));
    });
    events.Listen<GameEvents::TryTriggerStory>([self](GameEvents::TryTriggerStory* event) {
        if (self && event)
            self->OnTryTriggerStory(event->trigger, event->callback, event->delay,
                                    event->storyFinishCallback);
    });
    events.Listen<GameEvents::TryNextStory>([self](GameEvents::TryNextStory* event) {
        if (self && event) self->OnTryNextStory(event->mainId, event->thisStepId);
    });
    events.Listen<GameEvents::SkipStory>([self](GameEvents::SkipStory* event) {
        if (self && event) self->FinishStory(event->mainStoryId);
    });
    events.Listen<GameEvents::DebugTriggerStory>([self](GameEvents::DebugTriggerStory* event) {
        if (self && event) self->OnDebugTriggerStory(event->storyId);
    });
}

// Returns the first row in table order that fits the trigger, or -1. While the account data is
// unstable nothing fits, not even a debug trigger.
int QStoryLogic::TriggerOneStory(const QStoryTrigger& trigger) const {
    if (QAccountManager* accounts = QAccountManager::Existing(); accounts && accounts->IsDataUnstable())
        return -1;
    // The enum constant's name is compared with the row's type text, so renaming a constant would
    // cut its rows off.
    const std::string_view name = base::EnumName(trigger.type);
    const QStoryData* record = StoryRecord();
    for (const auto& row : QTableManager::Instance().GetStory().entries()) {
        // A debug trigger names the row by its id and is handled before the finished check, so a
        // finished story can be shown again.
        if (trigger.type == StoryTriggerType::debug) {
            if (std::to_string(row->Id()) == trigger.param) return row->Id();
            continue;
        }
        if (record && record->IsStoryFinished(row->Id())) continue;
        if (row->Type() == name && row->TypeParam() == trigger.param) return row->Id();
    }
    return -1;
}

void QStoryLogic::OnTryTriggerStory(std::shared_ptr<const QStoryTrigger> trigger,
                                    std::function<void(bool)> callback, float delay,
                                    std::function<void()> storyFinishCallback) {
    const int storyId = trigger ? TriggerOneStory(*trigger) : -1;
    if (storyId >= 0) {
        if (delay > 0.0f)
            StartRoutine(ShowLater(storyId, delay, storyFinishCallback));
        else
            ShowStory(storyId, storyFinishCallback);
    }
    // The answer says whether a row matched, not whether its dialog opened; with a delay it comes
    // before the story is shown.
    if (callback) callback(storyId >= 0);
}

// The callback is taken by value so that the routine keeps its own copy through the wait; a
// reference could outlive the caller's function.
engine::Routine QStoryLogic::ShowLater(int storyId, float delay, std::function<void()> storyFinishCallback) {
    co_await engine::WaitSeconds(delay);
    ShowStory(storyId, storyFinishCallback);
}

void QStoryLogic::ShowStory(int storyId, const std::function<void()>& storyFinishCallback) {
    GetEventComp().Send(GameEvents::StartStory::Create(storyId));
    // Set before the push, so that whatever runs while the dialog opens already sees a story as
    // shown.
    QStoryHelper::currentStoryId = storyId;
    QUIManager* manager = QUIManager::Instance();
    QGameDialogBase* pushed = nullptr;
    try {
        if (manager) pushed = manager->PushDialog(kDialogBundle, kDialogName);
    } catch (const std::exception& error) {
        // Without its dialog nothing would ever end the story and the back key would stay held.
        base::Log::Exception("story dialog", error);
        QStoryHelper::currentStoryId = -1;
        return;
    }
    auto* dialog = dynamic_cast<QStoryDialog*>(pushed);
    if (!dialog) return;
    dialog->Init(storyId);
    // Tied to the dialog's closing, so it does not depend on whether the scene was read to its end
    // or skipped.
    if (storyFinishCallback) dialog->ClosedEvent.Add(storyFinishCallback);
}

void QStoryLogic::OnTryNextStory(int mainId, int thisStepId) {
    // The row on screen is itself the trigger, so a scene is a chain: if row 11 is set to follow
    // row 10, finishing 10 brings up 11.
    const int storyId = TriggerOneStory(*QStoryTrigger::Story(thisStepId));
    if (storyId < 0) {
        FinishStory(mainId);
        return;
    }
    // The open dialog is reused. The shared id moves along with the row because the dialog's
    // OnDestroy compares it with the row it shows.
    QStoryHelper::currentStoryId = storyId;
    QUIManager* manager = QUIManager::Existing();
    if (auto* dialog =
            dynamic_cast<QStoryDialog*>(manager ? manager->FindDialogByName(kDialogName) : nullptr))
        dialog->Init(storyId);
}

// Ends a scene that was read through or skipped. Only the id of the scene's first row goes into
// the record, not those of the rows that followed.
void QStoryLogic::FinishStory(int mainStory) {
    GetEventComp().Send(GameEvents::EndStory::Create(mainStory));
    QStoryHelper::currentStoryId = -1;
    if (QStoryData* record = StoryRecord()) record->FinishStory(mainStory);
    if (QUIManager* manager = QUIManager::Existing()) manager->PopDialog(kDialogName);
}

// Opens the dialog directly, without the StartStory event or a finish callback; from there the
// taps and the skip take the usual path.
void QStoryLogic::OnDebugTriggerStory(int storyId) {
    const int shown = TriggerOneStory(*QStoryTrigger::Debug(storyId));
    if (shown < 0) return;
    QStoryHelper::currentStoryId = shown;
    QUIManager* manager = QUIManager::Instance();
    try {
        if (auto* dialog = dynamic_cast<QStoryDialog*>(
                manager ? manager->PushDialog(kDialogBundle, kDialogName) : nullptr))
            dialog->Init(shown);
    } catch (const std::exception& error) {
        base::Log::Exception("story dialog", error);
        // With no dialog to end the story, the id set above is taken back here.
        QStoryHelper::currentStoryId = -1;
    }
}

POMVALE_COMPONENT(QStoryLogic, "QStoryLogic", QLogicBase)
