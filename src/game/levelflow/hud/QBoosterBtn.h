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

// One in-level booster on the HUD's booster bar: its icon and count, a lock until its level, a
// buy badge at none. A tap arms it (the board then takes the booster's tap) or puts it down again;
// with none left it offers a pack for gems and arms the booster once bought. The first time it
// shows unlocked with boosters to hand, it plays its unlock and holds taps for that long.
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
        c.Method("OnClick", &QBoosterBtn::OnClick);
    }

    static constexpr const char* kLockClip = "UI_game_booster_lock";
    static constexpr const char* kUnlockClip = "UI_game_booster_unlock";
    static constexpr const char* kSelectClip = "UI_game_booster_select";
    static constexpr const char* kIdleClip = "UI_game_booster_idle";
    static constexpr float kUnlockSeconds = 1.9f;
    // The highlighted button draws, and takes taps, above the tutorial's mask: this many orders above
    // the canvas it sits in, or on this layer outside one.
    static constexpr const char* kHighlightLayer = "UponGameUI";
    static constexpr int kHighlightOrder = 10;

    void Init(QEraseGameDialog* dialog, std::shared_ptr<const QTableM3Booster::Entry> entry, bool isEditor);
    // Icon (loaded once), lock, count and buy badge; the first display of an unlocked booster
    // with boosters to hand plays the unlock.
    void UpdateBooster();
    void OnClick();
    // Offers a pack; once bought, the tap is taken again, which now arms the booster.
    void BuyBooster(const std::string& boosterId);
    // Arms the booster: the board takes its tap, the HUD masks everything but the board.
    void StartBooster(int itemIndex);
    // Puts an armed booster down again (also when its use has ended).
    void FinishBooster();
    void SetUsing(bool isUsing);
    void Pause(bool disableInput);
    void Resume();
    // Holds taps for that long.
    void DoAnimation(float seconds);
    // Lifts the button above the tutorial's mask, or puts it back.
    void HighLight(bool enable);
    // The label of a count: empty at 0 or less, "x1" to "x9", then the plain number.
    static std::string CountText(int count);
    // The preference that remembers a booster was shown unlocked, per player.
    static std::string SeenKey(const std::string& boosterId);

    const std::string& boosterId() const { return _boosterId; }
    bool isArmed() const { return _boosterButtonPressed; }
    bool isAnimationPlaying() const { return _isAnimationPlaying; }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> buy;
    engine::Ref<engine::UiText> num;
    engine::Ref<engine::GameObject> choose;
    engine::Ref<engine::ClipAnimation> ani;
    engine::Ref<engine::UiImage> numImageBg;

protected:
    void Start() override;

private:
    // Owned plus temporary boosters of this id.
    int BoosterCount() const;
    bool IsUnlocked() const;
    void PlayClip(const char* clip, bool stopFirst);

    std::string _boosterId;
    std::shared_ptr<const QTableM3Booster::Entry> _entry;
    std::shared_ptr<const engine::Sprite> _origin;
    QEraseGameDialog* _dialog = nullptr;
    bool _isEditor = false;
    bool _boosterButtonPressed = false;
    bool _isAnimationPlaying = false;
};

}  // namespace QMatch3
