/*
 * Checks how the button manager's stored states reach the buttons on screen, through their
 * visibility, lock and red dot, and through the dot of a parent button. A state is kept by id and
 * may be set before a button exists; the button takes it over when it wakes and registers, and
 * later changes go to the button registered at that time. The manager is static, so the fixture
 * resets it on both sides of a test to keep states from leaking into the next one.
 */
#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/scene/GameObject.h"
#include "game/core/CoreFixture.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/buttons/QNotifyButton.h"
#include "game/home/buttons/QNotifyParentButton.h"

namespace hometest {
namespace {

// Buttons built in code: an object with a button, a red dot and, when asked, a lock.
class MenuButton : public coretest::CoreFixture {
protected:
    MenuButton() { QMenuButtonManager::Reset(); }
    ~MenuButton() override { QMenuButtonManager::Reset(); }

    // The button wakes on return, as a template's would.
    QNotifyButton& MakeButton(MenuButtonId id, bool withLock = false, QNotifyParentButton* parent = nullptr) {
        auto& object = engine::GameObject::Create("button");
        // Inactive while it is put together: the id, dot, lock and parent have to be in place
        // before the button wakes, because waking registers it under its id and applies the stored
        // state.
        object.SetActive(false);
        object.AddComponent<engine::Button>();
        auto& button = object.AddComponent<QNotifyButton>();
        button.id = id;
        button.goRedmark = engine::Ref<engine::GameObject>(&engine::GameObject::Create("dot", &object));
        if (withLock)
            button.goLock = engine::Ref<engine::GameObject>(&engine::GameObject::Create("lock", &object));
        if (parent) button.parentButton = engine::Ref<QNotifyParentButton>(parent);
        object.SetActive(true);
        return button;
    }
    QNotifyParentButton& MakeParent() {
        auto& object = engine::GameObject::Create("parent");
        object.AddComponent<engine::Button>();
        auto& parent = object.AddComponent<QNotifyParentButton>();
        parent.goRedmark = engine::Ref<engine::GameObject>(&engine::GameObject::Create("dot", &object));
        // Switched off by hand, so that a dot seen later was lit by a child.
        parent.goRedmark->SetActive(false);
        return parent;
    }
    // Reads the dot's own flag, not whether it can be seen: a dot may count as shown on a button
    // that is hidden itself.
    static bool DotShown(const QNotifyButton& button) { return button.goRedmark->ActiveSelf(); }

    QMenuButtonManager& Buttons() { return QMenuButtonManager::Instance(); }
};

TEST_F(MenuButton, StatesSetBeforeTheButtonWakesApplyAsItRegisters) {
    // The first three flags set the case up and the last three are what it expects. lockShown is
    // read only for a button with a lock.
    struct Case {
        const char* name;
        bool setVisible;
        bool setNotify;
        bool withLock;
        bool objectShown;
        bool lockShown;
        bool dotShown;
    };
    const Case cases[] = {
        // Nobody made it visible: hidden at once, or shown locked when it has a lock.
        {"untouched", false, false, false, false, false, false},
        {"untouched with a lock", false, false, true, true, true, false},
        {"dot before the screen", true, true, false, true, false, true},
        {"dot on a hidden button", false, true, false, false, false, true},
        {"visible with a lock", true, false, true, true, false, false},
    };
    MenuButtonId id = MenuButtonId::Daily_Bonus;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setters are called for true values only, so an untouched row really leaves the
        // manager without a call for that id.
        if (c.setVisible) Buttons().SetVisible(id, true);
        if (c.setNotify) Buttons().SetNotify(id, true);
        QNotifyButton& button = MakeButton(id, c.withLock);
        EXPECT_EQ(button.Owner().ActiveSelf(), c.objectShown);
        if (c.withLock) EXPECT_EQ(button.goLock->ActiveSelf(), c.lockShown);
        EXPECT_EQ(DotShown(button), c.dotShown);
        EXPECT_EQ(Buttons().GetState(id).button.Get(), &button);
        // A fresh id for the next row, so no row sees the state of the one before. The five rows
        // use Daily_Bonus and the four values after it, so the enum has to keep enough values
        // behind it.
        id = static_cast<MenuButtonId>(static_cast<int>(id) + 1);
    }
}

TEST_F(MenuButton, LaterChangesReachOnlyTheNewestRegisteredButton) {
    Buttons().SetVisible(MenuButtonId::Setting, true);
    QNotifyButton& older = MakeButton(MenuButtonId::Setting);
    QNotifyButton& newer = MakeButton(MenuButtonId::Setting);
    Buttons().SetNotify(MenuButtonId::Setting, true);
    EXPECT_FALSE(DotShown(older));
    EXPECT_TRUE(DotShown(newer));

    // The older one going away leaves the newer registered.
    World().Destroy(older.Owner());
    RunFrames(1);
    // The older button's teardown may clear the slot only while the slot still holds that button;
    // clearing it regardless would cut off the newer one here.
    EXPECT_EQ(Buttons().GetState(MenuButtonId::Setting).button.Get(), &newer);
    Buttons().SetNotify(MenuButtonId::Setting, false);
    EXPECT_FALSE(DotShown(newer));

    World().Destroy(newer.Owner());
    RunFrames(1);
    EXPECT_EQ(Buttons().GetState(MenuButtonId::Setting).button.Get(), nullptr);
    // Without a button the state is still kept.
    Buttons().SetNotify(MenuButtonId::Setting, true);
    EXPECT_TRUE(Buttons().GetState(MenuButtonId::Setting).notify);
}

TEST_F(MenuButton, HidingAButtonWithALockKeepsItOnScreenLocked) {
    Buttons().SetVisible(MenuButtonId::Tournament, true);
    QNotifyButton& button = MakeButton(MenuButtonId::Tournament, true);
    EXPECT_FALSE(button.goLock->ActiveSelf());
    // Without a lock the same call would hide the object; with one, the object stays active and
    // the lock is switched on instead.
    Buttons().SetVisible(MenuButtonId::Tournament, false);
    EXPECT_TRUE(button.Owner().ActiveSelf());
    EXPECT_TRUE(button.goLock->ActiveSelf());
}

TEST_F(MenuButton, AChildLightsItsParentWhichStaysLitUntilClicked) {
    QNotifyParentButton& parent = MakeParent();
    Buttons().SetVisible(MenuButtonId::Theme, true);
    QNotifyButton& child = MakeButton(MenuButtonId::Theme, false, &parent);
    EXPECT_FALSE(parent.goRedmark->ActiveSelf());

    Buttons().SetNotify(MenuButtonId::Theme, true);
    // Sending the same value again must leave the parent lit.
    Buttons().SetNotify(MenuButtonId::Theme, true);
    EXPECT_TRUE(parent.goRedmark->ActiveSelf());
    Buttons().SetNotify(MenuButtonId::Theme, false);
    EXPECT_FALSE(DotShown(child));
    EXPECT_TRUE(parent.goRedmark->ActiveSelf());

    // The child's dot went out above without touching the parent, so the click is what puts the
    // parent's dot out.
    parent.Owner().GetComponent<engine::Button>()->Invoke();
    EXPECT_FALSE(parent.goRedmark->ActiveSelf());
    // A parent is lit by a change only: registering a child whose dot is already on does not.
    Buttons().SetNotify(MenuButtonId::Avatar, true);
    MakeButton(MenuButtonId::Avatar, false, &parent);
    EXPECT_FALSE(parent.goRedmark->ActiveSelf());
}

TEST_F(MenuButton, AClickClearsTheNewFeatureState) {
    Buttons().SetVisible(MenuButtonId::Update, true);
    Buttons().SetNewFeature(MenuButtonId::Update, true);
    // The new-feature state is set before the button exists, and the click has to find its way
    // back to the manager's state by the button's id.
    QNotifyButton& button = MakeButton(MenuButtonId::Update);
    button.Owner().GetComponent<engine::Button>()->Invoke();
    EXPECT_FALSE(Buttons().GetState(MenuButtonId::Update).newFeature);
}

}  // namespace
}  // namespace hometest
