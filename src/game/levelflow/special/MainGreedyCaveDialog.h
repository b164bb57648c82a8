#pragma once

#include <memory>
#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/levelflow/special/GreedyCaveRewardItem.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// Before a level of a greedy cave: the chests of the run opened so far, the prizes of the run's
// five levels, a help panel, and play.
class MainGreedyCaveDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("chests", &MainGreedyCaveDialog::chests);
        c.Field("rewardItems", &MainGreedyCaveDialog::rewardItems);
        c.Field("tip", &MainGreedyCaveDialog::tip);
        c.Field("label", &MainGreedyCaveDialog::label);
        c.Method("OnStart", &MainGreedyCaveDialog::OnStart);
        c.Method("OnQuestion", &MainGreedyCaveDialog::OnQuestion);
        c.Method("OnMask", &MainGreedyCaveDialog::OnMask);
    }

    void Init(int levelId);
    void OnStart();
    void OnQuestion();
    void OnMask();

    std::vector<engine::Ref<engine::GameObject>> chests;
    std::vector<engine::Ref<GreedyCaveRewardItem>> rewardItems;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::UiText> label;

protected:
    void Start() override;

private:
    int _levelId = 0;
    std::shared_ptr<const QTableLevel::Entry> _levelEntry;
    double _lastFillEnergyTime = -1000.0;
    bool _isStart = false;
};

// Shows chest i exactly when i < opened.
void ShowGreedyCaveChests(const std::vector<engine::Ref<engine::GameObject>>& chests, int opened);
