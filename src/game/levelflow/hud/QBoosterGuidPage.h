#pragma once

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/core/base/QComponentBase.h"

namespace QMatch3 {

// The page over the HUD that explains the armed in-level booster: its name, what it does, its icon.
class QBoosterGuidPage : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QBoosterGuidPage>& c) {
        c.Field("boosterName", &QBoosterGuidPage::boosterName);
        c.Field("boosterDesc", &QBoosterGuidPage::boosterDesc);
        c.Field("icon", &QBoosterGuidPage::icon);
    }

    // Name and description from the booster's item row, the icon from its booster row; nothing
    // without an item row.
    void Init(const QTableM3Booster::Entry& entry);

    engine::Ref<engine::UiText> boosterName;
    engine::Ref<engine::UiText> boosterDesc;
    engine::Ref<engine::UiImage> icon;
};

}  // namespace QMatch3
