#pragma once

#include <memory>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/gui/Button.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/core/base/QComponentBase.h"

namespace QMatch3 {

class QEraseGameDialog;

// One in-level booster on the HUD's booster bar: the booster's icon and how many the player holds.
// TODO(feature): locking and unlocking, arming and disarming on a tap, buying a pack, the armed
// frame and the tutorial highlight come with the boosters; until then the button shows its icon
// and its count.
class QBoosterBtn : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QBoosterBtn>& c) {
        c.Field("button", &QBoosterBtn::button);
        c.Field("icon", &QBoosterBtn::icon);
        c.Field("locked", &QBoosterBtn::locked);
        c.Field("buy", &QBoosterBtn::buy);
        c.Field("num", &QBoosterBtn::num);
        c.Field("choose", &QBoosterBtn::choose);
        c.Field("ani", &QBoosterBtn::ani);
        c.Field("numImageBg", &QBoosterBtn::numImageBg);
    }

    void Init(QEraseGameDialog* dialog, std::shared_ptr<const QTableM3Booster::Entry> entry, bool isEditor);
    // Shows the icon (loaded once) and the count: empty at 0 or less, "x1" to "x9", then the number.
    void UpdateBooster();
    // TODO(feature): puts an armed booster down again.
    void FinishBooster() {}
    // TODO(feature): lifts the button above the tutorial's mask.
    void HighLight(bool enable) { (void)enable; }
    // The label of a count: empty at 0 or less, "x1" to "x9", then the plain number.
    static std::string CountText(int count);

    const std::string& boosterId() const { return _boosterId; }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> buy;
    engine::Ref<engine::UiText> num;
    engine::Ref<engine::GameObject> choose;
    engine::Ref<engine::ClipAnimation> ani;
    engine::Ref<engine::UiImage> numImageBg;

private:
    // Owned plus temporary boosters of this id.
    int BoosterCount() const;

    std::string _boosterId;
    std::shared_ptr<const QTableM3Booster::Entry> _entry;
    std::shared_ptr<const engine::Sprite> _origin;
    QEraseGameDialog* _dialog = nullptr;
    bool _isEditor = false;
};

}  // namespace QMatch3
