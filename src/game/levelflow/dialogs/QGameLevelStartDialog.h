#pragma once

#include <vector>

#include "engine/gui/UiText.h"
#include "game/core/types/BoosterItem.h"
#include "game/levelflow/dialogs/QStartDialogBase.h"

// The start dialog of normal and master levels: the title, the targets (or the candy gift that an
// open offer puts in their place), the pre-level boosters, and play, which checks energy first.
// Opened after a lost play it offers the retry, and closing it then goes home.
class QGameLevelStartDialog : public QStartDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("levelStr", &QGameLevelStartDialog::levelStr);
        c.Field("toolBtnRoot", &QGameLevelStartDialog::toolBtnRoot);
        c.Field("targetRoot", &QGameLevelStartDialog::targetRoot);
        c.Field("candyGiftInfo", &QGameLevelStartDialog::candyGiftInfo);
        c.Field("candyGiftClosed", &QGameLevelStartDialog::candyGiftClosed);
        c.Method("OnStart", &QGameLevelStartDialog::OnStart);
        c.Method("OnClickBooster", &QGameLevelStartDialog::OnClickBooster);
        c.Method("OnShowTool", &QGameLevelStartDialog::OnShowTool);
        c.Method("OnHideTool", &QGameLevelStartDialog::OnHideTool);
    }

    // A tap on play within this long of an energy refill does nothing.
    static constexpr double kRefillGuardSeconds = 1.0;

    void Init(QGameMode gameMode, int levelId, bool fromGame);
    void OnStart();
    void OnClose() override;
    void OnClickBooster();
    void OnShowTool();
    void OnHideTool();
    std::vector<BoosterItem> GetUsedBoosters() const;
    std::vector<std::string> GetLevelFileNames(bool withBooster) override;

    bool isStart() const { return _isStart; }

    engine::Ref<engine::UiText> levelStr;
    engine::Ref<engine::GameObject> toolBtnRoot;
    engine::Ref<engine::GameObject> targetRoot;
    engine::Ref<engine::GameObject> candyGiftInfo;
    engine::Ref<engine::GameObject> candyGiftClosed;

protected:
    void Start() override;

private:
    void ShowCandyGift();
    void OpenEnergyDialog();

    std::shared_ptr<const QTableLevel::Entry> _levelEntry;
    bool _isFromGame = false;
    double _lastFillEnergyTime = -1000.0;
    bool _isStart = false;
};
