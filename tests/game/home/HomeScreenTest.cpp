/*
 * Drives the home screen's prefab on the dialog stack and checks how its paging view, its menu bar
 * and the shared button states move together. The fixture opens the prefab from its bundle,
 * PushHome puts it on the stack and lets it settle, and a test then acts on it through a swipe, a
 * menu event or the back key. Page dialogs have to be added before PushHome, because the tests
 * expect the pages right after it. The button states live in one static manager, so the fixture
 * resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/main/QMainDialog.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"

namespace hometest {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The shipped home screen on the dialog stack; page dialogs are served only when a test adds them.
class HomeScreen : public uitest::UiFixture {
protected:
    // A missing bundle or entry does not fail here: no template is added, and PushHome throws if
    // it gets no QMainDialog. The quit listener sits on an object of its own, so its count does
    // not depend on a home screen being on the stack.
    HomeScreen() {
        QMenuButtonManager::Reset();
        auto bundle = engine::AssetLibrary::OpenBundle("home");
        auto json = bundle ? bundle->ReadEntry("Main_Dialog.prefab") : std::nullopt;
        if (json) AddTemplate("home", "Main_Dialog.prefab", *json);
        auto& listener = engine::GameObject::Create("quit listener");
        QGameEventComponent::Create(listener, nullptr).Listen<GameEvents::GameAskForQuit>([this](auto*) {
            ++quitAsked_;
        });
    }
    ~HomeScreen() override { QMenuButtonManager::Reset(); }

    // Throws instead of using ASSERT, which needs a function that returns void. The cast also
    // turns away a dialog of another class. Half a second of frames passes before a test reads
    // pages or widths.
    QMainDialog& PushHome() {
        Canvas().SetActive(true);
        auto* dialog = dynamic_cast<QMainDialog*>(Manager().PushDialog("home", "Main_Dialog"));
        if (!dialog) throw std::runtime_error("no home screen");
        RunFrames(30, kFrame);
        return *dialog;
    }
    // A page dialog the strip can load.
    void AddPage(const std::string& bundle, const std::string& name) { AddDialog(bundle, name); }

    // A finger on the strip: pressed at the middle, moved by dx over `seconds`, released.
    void Swipe(QMainDialog& home, float dx, double seconds) {
        QScreenScrollSnap& snap = *home.scrollSnap;
        engine::PointerEventData data;
        data.pressPosition = {0.0f, 0.0f};
        // The finger is already 4 units off the press point when the drag begins, on the side it
        // will travel to, so the drag starts in the right direction.
        data.position = {dx > 0 ? 4.0f : -4.0f, 0.0f};
        snap.OnInitializePotentialDrag(data);
        snap.OnBeginDrag(data);
        // A move of -200 in 0.1 s becomes about six steps of some 33 units, one frame each, so the
        // game time between press and release comes close to `seconds`. The lower bound of one
        // step also keeps the division below valid for a time shorter than a frame.
        const int steps = std::max(1, static_cast<int>(seconds / kFrame));
        for (int i = 1; i <= steps; ++i) {
            data.position = {dx * static_cast<float>(i) / static_cast<float>(steps), 0.0f};
            snap.OnDrag(data);
            RunFrames(1, kFrame);
        }
        snap.OnEndDrag(data);
        // A second and a half for the strip to come to rest before the caller reads the page.
        RunFrames(90, kFrame);
    }

    int quitAsked_ = 0;
};

TEST_F(HomeScreen, PagesAndMenusMapBothWaysAndStrangeValuesMeanHome) {
    const std::pair<MainDialogMenu, int> pages[] = {{MainDialogMenu::IapStore, 0},
                                                    {MainDialogMenu::Theme, 1},
                                                    {MainDialogMenu::Home, 2},
                                                    {MainDialogMenu::LevelChest, 3},
                                                    {MainDialogMenu::Setting, 4}};
    for (auto [menu, index] : pages) {
        EXPECT_EQ(QMainDialog::GetMenuIndex(menu), index);
        EXPECT_EQ(QMainDialog::GetMenuByIndex(index), menu);
    }
    // None and 42 belong to no page, and -1 and 5 lie just outside the valid indices 0 to 4; they
    // fall back to home, index 2.
    EXPECT_EQ(QMainDialog::GetMenuIndex(MainDialogMenu::None), 2);
    EXPECT_EQ(QMainDialog::GetMenuIndex(static_cast<MainDialogMenu>(42)), 2);
    EXPECT_EQ(QMainDialog::GetMenuByIndex(-1), MainDialogMenu::Home);
    EXPECT_EQ(QMainDialog::GetMenuByIndex(5), MainDialogMenu::Home);
}

TEST_F(HomeScreen, OpensOnTheHomePageWithTheMissingPagesLockedInTheBar) {
    QMainDialog& home = PushHome();
    EXPECT_EQ(QMainDialog::Instance(), &home);
    EXPECT_TRUE(home.isFullScreen());
    EXPECT_EQ(home.GetCurrentMenu(), MainDialogMenu::Home);
    for (int i = 0; i < QMainDialog::kPageCount; ++i) EXPECT_EQ(home.Page(i) != nullptr, i == 2) << i;
    // Home sets its own buttons visible and the reward-video dots on.
    EXPECT_TRUE(QMenuButtonManager::Instance().GetState(MenuButtonId::Setting).visible);
    EXPECT_TRUE(QMenuButtonManager::Instance().GetState(MenuButtonId::RewardVideo_Energy).notify);
    EXPECT_FALSE(QMenuButtonManager::Instance().GetState(MenuButtonId::Daily_Bonus).visible);
    // The chosen item is twice as wide as the others, and the bar fills its width.
    float total = 0.0f;
    for (auto& item : home.grid->menus) total += engine::RectTransform::Of(item->Owner()).Size().x;
    const float cell = engine::RectTransform::Of(home.grid->menus[0]->Owner()).Size().x;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(home.grid->menus[2]->Owner()).Size().x, 2.0f * cell);
    // Four plain cells and one double cell make six, plus four gaps: a cell of 100 and a space of
    // 10 would need a width of 640. The half unit allows for rounding.
    EXPECT_NEAR(total + 4.0f * static_cast<float>(home.grid->space), home.grid->GetParentWidth(), 0.5f);

    // Choosing a page that is not there keeps the home page.
    home.GetEventComp().Send(GameEvents::SelectMainDialogMenu::Create(MainDialogMenu::Setting));
    RunFrames(30, kFrame);
    EXPECT_EQ(home.GetCurrentMenu(), MainDialogMenu::Home);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(home.grid->menus[2]->Owner()).Size().x, 2.0f * cell);
}

TEST_F(HomeScreen, AQuickFlickTurnsOnePageWhenOneIsLoadedAndNoneOtherwise) {
    {
        QMainDialog& home = PushHome();
        Swipe(home, -200.0f, 0.1);
        EXPECT_EQ(home.scrollSnap->CurrentPage(), 2);
        Swipe(home, 200.0f, 0.1);
        EXPECT_EQ(home.scrollSnap->CurrentPage(), 2);
        // The first screen is taken down before the page is added, so that the second PushHome
        // builds a new one that can load it. The braces end the old reference's scope along with
        // it.
        Manager().ClearDialogs();
        RunFrames(2, kFrame);
    }
    AddPage("home", "Main_Level_Chest_Dialog");
    QMainDialog& home = PushHome();
    ASSERT_NE(home.Page(3), nullptr);
    // A negative move goes to the higher index, here from 2 to 3. The swipes below start from the
    // page the one before left, so their order matters.
    Swipe(home, -200.0f, 0.1);
    EXPECT_EQ(home.scrollSnap->CurrentPage(), 3);
    EXPECT_EQ(home.GetCurrentMenu(), MainDialogMenu::LevelChest);
    // A quick flick towards a page that is not there stays; so does a slow drag, however long.
    Swipe(home, -200.0f, 0.1);
    EXPECT_EQ(home.scrollSnap->CurrentPage(), 3);
    Swipe(home, 700.0f, 0.8);
    EXPECT_EQ(home.scrollSnap->CurrentPage(), 3);
    // A short slow move is the paging view's own: it settles on the nearest page.
    Swipe(home, 30.0f, 0.5);
    EXPECT_EQ(home.scrollSnap->CurrentPage(), 3);
    Swipe(home, 200.0f, 0.1);
    EXPECT_EQ(home.scrollSnap->CurrentPage(), 2);
    EXPECT_EQ(home.GetCurrentMenu(), MainDialogMenu::Home);
}

TEST_F(HomeScreen, ShowingTheSettingsPageClearsItsRedDotAndShowsThePageOnce) {
    AddPage("home", "Main_Setting_Dialog");
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Setting, true);
    QMainDialog& home = PushHome();
    ASSERT_NE(home.Page(4), nullptr);
    EXPECT_FALSE(home.Page(4)->Owner().ActiveSelf());
    home.GetEventComp().Send(GameEvents::SelectMainDialogMenu::Create(MainDialogMenu::Setting));
    // No frame has run since the event was sent: the page must be shown and the dot cleared within
    // the Send itself.
    EXPECT_TRUE(home.Page(4)->Owner().ActiveSelf());
    EXPECT_FALSE(QMenuButtonManager::Instance().GetState(MenuButtonId::Setting).notify);
    // Half-way through the bar's 0.2 s the widths are between the two looks.
    RunFrames(6, kFrame);
    const float cell = home.grid->CellWidth();
    const float chosen = engine::RectTransform::Of(home.grid->menus[4]->Owner()).Size().x;
    // The margin of one unit rules out an item that has not started to grow, or one that has
    // already arrived.
    EXPECT_GT(chosen, cell + 1.0f);
    EXPECT_LT(chosen, 2.0f * cell - 1.0f);
    RunFrames(60, kFrame);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(home.grid->menus[4]->Owner()).Size().x, 2.0f * cell);
    EXPECT_EQ(home.scrollSnap->CurrentPage(), 4);
}

TEST_F(HomeScreen, TheBackKeyAsksToQuitOnlyWhenHomeIsOnTopAndUnmasked) {
    QMainDialog& home = PushHome();
    home.OnBackKey();
    EXPECT_EQ(quitAsked_, 1);
    home.SetMask(true);
    home.OnBackKey();
    EXPECT_EQ(quitAsked_, 1);
    home.SetMask(false);
    // The mask is off again by now, so the dialog on top is the one reason left for the count to
    // stay at 1.
    AddDialog("otherui", "Over_Home");
    Manager().PushDialog("otherui", "Over_Home");
    RunFrames(5, kFrame);
    home.OnBackKey();
    EXPECT_EQ(quitAsked_, 1);
}

}  // namespace
}  // namespace hometest
