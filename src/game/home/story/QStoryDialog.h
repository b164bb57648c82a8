#pragma once

#include <string>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/home/story/QStoryRole.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// Shows one scene of the story a row at a time: the two sides, the line, and a tap hint once the
// line has had its reading time. Taps are held back while the sides animate; a tap during the
// reading time only ends it, the next one asks for the next row. Skip ends the scene.
class QStoryDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("left", &QStoryDialog::left);
        c.Field("right", &QStoryDialog::right);
        c.Field("tapContinue", &QStoryDialog::tapContinue);
        c.Field("msgLabel", &QStoryDialog::msgLabel);
        c.Method("OnTapContinue", &QStoryDialog::OnTapContinue);
        c.Method("SkipStory", &QStoryDialog::SkipStory);
    }

    // Seconds a 16-bit unit of the line is given to be read.
    static constexpr float kUnitTime = 0.008f;

    // Shows a row; the first call fixes the scene's id.
    void Init(int storyId);
    void OnTapContinue();
    void SkipStory();
    // True when the line has had its reading time; a tap during it ends it and answers false.
    bool TryFinish();
    // Puts the translated line in the label and starts its reading time.
    void SetMsg(const std::string& msg);

    int mainId() const { return _mainId; }
    int thisStoryId() const { return _thisStoryId; }
    bool continueBreak() const { return _continueBreak; }
    bool IsReading() const { return _reading; }

    engine::Ref<QStoryRole> left;
    engine::Ref<QStoryRole> right;
    engine::Ref<engine::GameObject> tapContinue;
    engine::Ref<engine::UiText> msgLabel;

protected:
    void Awake() override;
    // A dialog taken down without the scene's end (a cleared stack) no longer holds the back key.
    void OnDestroy() override;

private:
    engine::Routine ShowMsgAnim(std::string text);
    engine::Routine AfterRoles(int storyId, float seconds);
    void StopReading();
    void ShowTapHint(bool shown);

    engine::RoutineHandle _currentAnim;
    bool _reading = false;  // the reading-time routine runs (it may end inside its own start)
    engine::RoutineHandle _rolesWait;
    int _thisStoryId = -1;
    int _mainId = -1;
    bool _continueBreak = false;
    bool _skipped = false;
};
