#pragma once

#include <memory>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/gui/Button.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/core/base/QComponentBase.h"

// One booster of the level start dialog that can be taken into the next play: its icon, how many
// the player holds (or the unlimited time left), a buy badge at none, a lock until its level, and
// the frame of a chosen booster. It follows count changes and refreshes twice a second.
class QPreBoosterItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("button", &QPreBoosterItem::button);
        c.Field("icon", &QPreBoosterItem::icon);
        c.Field("num", &QPreBoosterItem::num);
        c.Field("buy", &QPreBoosterItem::buy);
        c.Field("locked", &QPreBoosterItem::locked);
        c.Field("choose", &QPreBoosterItem::choose);
        c.Field("chooseBg", &QPreBoosterItem::chooseBg);
        c.Field("ani", &QPreBoosterItem::ani);
        c.Field("numRoot", &QPreBoosterItem::numRoot);
        c.Field("unlimited", &QPreBoosterItem::unlimited);
        c.Field("unlimitedTimeLabel", &QPreBoosterItem::unlimitedTimeLabel);
        c.Field("numImageBg", &QPreBoosterItem::numImageBg);
    }

    static constexpr const char* kUnlockClip = "Start_daoju_unlock";
    static constexpr float kUnlockSeconds = 1.6f;
    static constexpr float kRefreshSeconds = 0.5f;

    void Init(std::string levelId) { _levelId = std::move(levelId); }
    // isRepeat: a refresh of the timer or of a count change, which sends no tutorial events.
    void UpdateUI(const QTableM3Booster::Entry& row, bool isRepeat);
    void UpdateBoosterUI();
    // Blocks the button for that long.
    void DoAnimation(float seconds);

    // The preference that remembers a booster was shown unlocked, per player.
    static std::string SeenKey(const std::string& boosterId);
    // Owned plus temporary boosters of that id.
    static int BoosterCount(const std::string& boosterId);

    std::string boosterId;
    bool selected = false;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> num;
    engine::Ref<engine::GameObject> buy;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> choose;
    engine::Ref<engine::GameObject> chooseBg;
    engine::Ref<engine::ClipAnimation> ani;
    engine::Ref<engine::GameObject> numRoot;
    engine::Ref<engine::GameObject> unlimited;
    engine::Ref<engine::UiText> unlimitedTimeLabel;
    engine::Ref<engine::UiImage> numImageBg;

protected:
    void Start() override;

private:
    std::string _levelId;
};
