#pragma once

#include <memory>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace GameEvents {

// Before a save-Lily level: the level and the call to free Lily, and play. It always describes
// the player's current level.
class MainSaveLilyStartDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("titleLabel", &MainSaveLilyStartDialog::titleLabel);
        c.Field("descLabel", &MainSaveLilyStartDialog::descLabel);
        c.Method("OnStart", &MainSaveLilyStartDialog::OnStart);
    }

    void Init(int levelId);
    void OnStart();

    int levelId() const { return _levelId; }

    engine::Ref<engine::UiText> titleLabel;
    engine::Ref<engine::UiText> descLabel;

protected:
    void Start() override;

private:
    int _levelId = 0;
    std::shared_ptr<const QTableLevel::Entry> _levelEntry;
    double _lastFillEnergyTime = -1000.0;
    bool _isStart = false;
};

}  // namespace GameEvents
