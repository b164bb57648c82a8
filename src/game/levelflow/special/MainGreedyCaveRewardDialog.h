#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/levelflow/special/GreedyCaveRewardItem.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// After a won level of a greedy cave: the chests opened so far, the newest prize revealed a moment
// later, and after the run's fifth level the run's treasure on the full-screen reward dialog.
class MainGreedyCaveRewardDialog : public QGameDialogBase {
public:
    using Callback = std::function<void()>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("chests", &MainGreedyCaveRewardDialog::chests);
        c.Field("rewardItems", &MainGreedyCaveRewardDialog::rewardItems);
        c.Method("OnContinue", &MainGreedyCaveRewardDialog::OnContinue);
    }

    static constexpr float kRevealSeconds = 0.3f;
    static constexpr float kContinueSeconds = 1.0f;
    static constexpr float kTreasureSeconds = 1.5f;
    static constexpr int kCaveLevels = 5;

    // granted: the treasure of the run, rolled and granted once by the caller after the fifth
    // level; it is what the full-screen dialog shows.
    void Init(Callback callback, std::shared_ptr<const QTableGreedyCave::Entry> row,
              QDropHelper::DropDict granted = {});
    void OnContinue();

    bool canContinue() const { return _canContinue; }

    std::vector<engine::Ref<engine::GameObject>> chests;
    std::vector<engine::Ref<GreedyCaveRewardItem>> rewardItems;

private:
    void RunCallback();
    void ShowTreasure();

    bool _canContinue = false;
    Callback _callback;
    std::shared_ptr<const QTableGreedyCave::Entry> _cfg;
    QDropHelper::DropDict _granted;
};
