/*
 * Fills the candy gift widgets from the win streak, which CappedStreak reads from the user data
 * and limits to 3. The two Start methods turn that streak into one visible box through ShowOnly. A
 * tap pushes the explanation dialog; in the opened widget a level start dialog on top of the stack
 * first steps aside and comes back when the explanation closes.
 */
#include "game/levelflow/candygift/QCandyGiftWidgets.h"

#include <algorithm>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QUIManager.h"

namespace GameEvents::ui::CandyGift {
namespace {

constexpr const char* kExplanation = "Main_Candy_Gift_Dialog";

// An index with no box, such as -1, hides every box. Empty references are skipped but still take
// up a position.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& boxes, int shown) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (engine::GameObject* box = boxes[i].Get()) box->SetActive(static_cast<int>(i) == shown);
}

}  // namespace

// Gives 0 while the runtime or its user data is missing. withParked takes the larger of the two
// counts: a win count of 0 with 5 parked gives 5, limited to 3.
int CappedStreak(bool withParked) {
    QGameRuntime* runtime = QGameRuntime::Existing();
    if (!runtime || !runtime->UserData()) return 0;
    const QM3UserData& data = runtime->UserData()->m3UserData();
    int streak = data.GetWinCount();
    if (withParked) streak = std::max(streak, data.tempConstantWinCount());
    return std::min(3, streak);
}

void QCandyGiftOpenedWidget::Start() {
    QComponentBase::Start();
    const int streak = CappedStreak(false);
    ShowOnly(boxArray, streak);
    if (engine::RectTransform* bar = progress.Get()) {
        bar->Owner().SetActive(streak > 0);
        // A streak of 1 reads kProgressWidths[0]; 0 has no width, so the bar is hidden instead.
        if (streak > 0) bar->SetSize({kProgressWidths[streak - 1], bar->Size().y});
    }
}

void QCandyGiftOpenedWidget::OnTip() {
    QUIManager* manager = QUIManager::Instance();
    if (!manager || manager->GetDialogCount() == 0) return;
    auto* start = dynamic_cast<QGameLevelStartDialog*>(manager->GetTop());
    if (!start) {
        manager->PushDialog("otherui", kExplanation);
        return;
    }
    // The callbacks below run later and check this reference, as the start dialog may be gone by
    // then.
    engine::Ref<QGameLevelStartDialog> self(start);
    start->Disappear(
        [self] {
            if (self) self->SetVisible(false);
        },
        false);
    QGameDialogBase* explanation = manager->PushDialog("otherui", kExplanation);
    auto showAgain = [self] {
        if (!self) return;
        self->SetVisible(true);
        self->Appear({});
    };
    // Without an explanation dialog no ClosedEvent would come and the start dialog would stay
    // hidden, so it returns at once.
    if (explanation)
        explanation->ClosedEvent.Add(showAgain);
    else
        showAgain();
}

void QCandyGiftEndedWidget::OnTip() {
    if (QUIManager* manager = QUIManager::Instance()) manager->PushDialog("otherui", kExplanation);
}

void QCandyGiftLoseTip::Start() {
    QComponentBase::Start();
    // These boxes begin at a streak of 1: a streak of 3 shows index 2, and 0 gives -1, which shows
    // none.
    ShowOnly(boxArray, CappedStreak(true) - 1);
}

}  // namespace GameEvents::ui::CandyGift

POMVALE_COMPONENT(GameEvents::ui::CandyGift::QCandyGiftOpenedWidget,
                  "GameEvents.ui.CandyGift.QCandyGiftOpenedWidget", QComponentBase)
POMVALE_COMPONENT(GameEvents::ui::CandyGift::QCandyGiftEndedWidget,
                  "GameEvents.ui.CandyGift.QCandyGiftEndedWidget", QComponentBase)
POMVALE_COMPONENT(GameEvents::ui::CandyGift::QCandyGiftLoseTip, "GameEvents.ui.CandyGift.QCandyGiftLoseTip",
                  QComponentBase)
