#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Routine.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/types/QStoryTrigger.h"

// Tells the story: finds the row of table "story" that answers a trigger (a level's start, the
// row shown before), opens the story dialog on it, walks the scene row by row as the player taps
// on, and records the scene by its first row when it ends or is skipped. The start-up list does
// not create it: the main scene carries it.
class QStoryLogic : public QLogicBase {
public:
    static constexpr const char* kDialogBundle = "otherui";
    static constexpr const char* kDialogName = "Story_Dialog";

    void registerEvents() override;

    // The id of the first row that answers the trigger, or -1; always -1 while the player record
    // is being chosen or confirmed.
    int TriggerOneStory(const QStoryTrigger& trigger) const;
    // Ends a scene: EndStory, nothing shown, the scene recorded, the dialog popped.
    void FinishStory(int mainStory);

private:
    void OnTryTriggerStory(std::shared_ptr<const QStoryTrigger> trigger, std::function<void(bool)> callback,
                           float delay, std::function<void()> storyFinishCallback);
    engine::Routine ShowLater(int storyId, float delay, std::function<void()> storyFinishCallback);
    void ShowStory(int storyId, const std::function<void()>& storyFinishCallback);
    void OnTryNextStory(int mainId, int thisStepId);
    void OnDebugTriggerStory(int storyId);
};
