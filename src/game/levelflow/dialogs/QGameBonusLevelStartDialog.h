/*
 * Declares a start dialog that keeps the level and the time of the last energy refill until the
 * player starts, and offers its label and start action by name through Describe.
 */
#pragma once

#include <memory>

#include "engine/gui/UiText.h"
#include "game/config/QTableManager.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The start dialog of a bonus level: only its title and play.
class QGameBonusLevelStartDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("levelStr", &QGameBonusLevelStartDialog::levelStr);
        c.Method("OnStart", &QGameBonusLevelStartDialog::OnStart);
    }

    void Init(int levelId);
    void OnStart();

    engine::Ref<engine::UiText> levelStr;

protected:
    void Start() override;

private:
    int _levelId = 0;
    std::shared_ptr<const QTableLevel::Entry> _levelEntry;
    // Stays at this value until a FillEnergy event replaces it with StartGate::Now().
    double _lastFillEnergyTime = -1000.0;
    bool _isStart = false;
};
