#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/core/types/DropItem.h"
#include "game/events/mini_garden/QMiniGardenEventInfo.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseRuntimeData;

// After a won level: the rewards the level rules granted, then (after continue) the prize screen of
// a greedy-cave or save-Lily level, and the answer to the level rules: go on to the next level at
// once (true) or return home (false). Next always goes on.
class QGameCompleteDialog : public QGameDialogBase {
public:
    using Answer = std::function<void(bool next)>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("rewardRoot", &QGameCompleteDialog::rewardRoot);
        c.Field("miniGardenInfoLoader", &QGameCompleteDialog::miniGardenInfoLoader);
        c.Field("buttonContinue", &QGameCompleteDialog::buttonContinue);
        c.Field("buttonNext", &QGameCompleteDialog::buttonNext);
        c.Method("OnContinue", &QGameCompleteDialog::OnContinue);
        c.Method("OnNext", &QGameCompleteDialog::OnNext);
    }

    // Where the continue button moves when the mini garden's panel takes its place.
    static constexpr float kContinueWithGardenY = 320.0f;

    // Pushes "Main_Level_Success" set up for a win, its buttons blocked until it has opened; null,
    // logged, when it cannot be shown.
    static QGameCompleteDialog* Open(std::shared_ptr<QEraseRuntimeData> runtime,
                                     const std::vector<DropItem>& rewards, Answer callback);
    void Init(std::shared_ptr<QEraseRuntimeData> runtime, const std::vector<DropItem>& rewards,
              Answer callback);
    // Blocks the buttons (while the dialog opens; once one was pressed).
    void SetContinueBreak(bool value) { _continueBreak = value; }
    bool continueBreak() const { return _continueBreak; }
    void OnContinue();
    void OnNext();
    // The prize screen of a greedy-cave or save-Lily win, with its prize rolled and granted once;
    // then the answer.
    void DoSpecialLevel();
    void DoCallBack();

    engine::Ref<engine::RectTransform> rewardRoot;
    engine::Ref<engine::GameObject> miniGardenInfoLoader;
    engine::Ref<engine::RectTransform> buttonContinue;
    // Hidden while the garden's panel shows: continue, which waters it, is then the way on.
    engine::Ref<engine::GameObject> buttonNext;

private:
    // Closes, then runs next once the dialog is gone.
    void CloseThen(std::function<void()> next);
    // What follows the dialog runs after it is gone, so it holds the play and the answer itself.
    static void RunSpecialLevel(const std::shared_ptr<QEraseRuntimeData>& runtime, const Answer& answer);
    static void RunCallBack(const Answer& answer);
    static QGameDialogBase* PushPrizeScreen(const std::string& name);

    Answer _callback;
    bool _continueBreak = false;
    std::shared_ptr<QEraseRuntimeData> _runtime;
    bool _miniGardenLoaded = false;
    engine::Ref<QMiniGardenEventInfo> _miniGardenEventInfo;
};
