#pragma once

#include <map>
#include <memory>

#include "base/EnumNames.h"
#include "engine/scene/Ref.h"

namespace engine {
class Template;
}
class QNotifyButton;

// The states of the home screen's feature buttons (shown, red dot, new-feature mark), kept per
// button for the whole run whether or not the button is on screen, and handed to the button of
// that id while one is registered.
class QMenuButtonManager {
public:
    POMVALE_NESTED_ENUM(MenuButtonId, int, Daily_Bonus = 0, RewardVedio_Gem = 1, Level_Chest = 2, Theme = 3,
                        RewardVideo_Energy = 4, DailyTask = 5, DaviShop = 6, MiniGarden = 7, Tournament = 8,
                        EndlessTreasure = 9, Avatar_Page = 10, Invite = 11, Setting = 12, Avatar = 13,
                        Update = 14, SuperSale = 15)

    struct ButtonState {
        bool visible = false;
        bool notify = false;
        bool newFeature = false;
        engine::Ref<QNotifyButton> button;
    };

    static QMenuButtonManager& Instance();
    // Forgets every state (a new run, or a test).
    static void Reset();

    ButtonState& GetState(MenuButtonId id);
    ButtonState& SetVisible(MenuButtonId id, bool visible);
    ButtonState& SetNotify(MenuButtonId id, bool notify);
    ButtonState& SetNewFeature(MenuButtonId id, bool newFeature);
    void RegisterButton(MenuButtonId id, QNotifyButton& button);
    void UnregisterButton(MenuButtonId id, const QNotifyButton& button);

private:
    std::map<MenuButtonId, ButtonState> _menuStateMap;
    std::shared_ptr<const engine::Template> _newFeatureObj;
    static std::unique_ptr<QMenuButtonManager> _instance;
};

using MenuButtonId = QMenuButtonManager::MenuButtonId;
