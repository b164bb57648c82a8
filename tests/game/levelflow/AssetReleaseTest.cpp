// A level's start and the way home drop the loaded assets that nothing holds any more, in the
// bundles the cache keeps open; the first level starts without it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/levelflow/QEraseLogic.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// The level flow with a stand-in loading overlay that covers the screen at once: its fade-in
// runs when the test says so.
class LevelFlowAssetRelease : public gametoolstest::GameToolsFixture {
protected:
    LevelFlowAssetRelease() {
        engine::GameObject::Create("erase").AddComponent<QMatch3::QEraseLogic>();
        overlay_ = QEventManager::Instance()->Listen<GameEvents::LoadingFade>(
            [this](GameEvents::LoadingFade* e) { fadeIn_ = e->fadeIn; });
        RunFrames(1);
    }
    ~LevelFlowAssetRelease() override { QEventManager::Instance()->RemoveListener(overlay_); }

    // A table the home screen reads, loaded and let go at once: only the cached bundle holds it.
    std::weak_ptr<const engine::TextAsset> LoadUnheld() {
        return QNewResourceManager::Instance()->LoadFromAssetBundle<engine::TextAsset>("common", "DR_Black");
    }
    void CoverScreen() {
        ASSERT_TRUE(fadeIn_) << "the flow asked for the loading overlay";
        auto fadeIn = std::move(fadeIn_);
        fadeIn_ = nullptr;
        fadeIn([] {});
    }
    void StartLevel(int levelId) {
        QEventManager::Instance()->Send(
            GameEvents::EraseStartGame::Create(levelId, {}, nullptr, {}, QGameMode::NORMAL, false));
        CoverScreen();
    }

    std::function<void(std::function<void()>)> fadeIn_;
    QEventManager::ListenerPtr overlay_;
};

TEST_F(LevelFlowAssetRelease, ALevelStartDropsUnheldAssetsExceptForTheFirstLevel) {
    auto unheld = LoadUnheld();
    ASSERT_FALSE(unheld.expired());
    auto held = QNewResourceManager::Instance()->LoadFromAssetBundle<engine::TextAsset>("common", "GodoB");
    ASSERT_TRUE(held);

    StartLevel(1);
    EXPECT_FALSE(unheld.expired()) << "the first level keeps what is loaded";

    StartLevel(17);
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(QNewResourceManager::Instance()->LoadFromAssetBundle<engine::TextAsset>("common", "GodoB"), held)
        << "what something still holds stays";
}

TEST_F(LevelFlowAssetRelease, TheWayHomeDropsUnheldAssetsAMomentAfterTheOverlayCovers) {
    auto unheld = LoadUnheld();
    ASSERT_FALSE(unheld.expired());
    QEventManager::Instance()->Send(GameEvents::ExitMatch::Create(QGameMode::NORMAL, true, 0));
    CoverScreen();
    EXPECT_FALSE(unheld.expired()) << "not yet: the play's objects go at the frame's end";
    RunFrames(1, 0.02);
    EXPECT_FALSE(unheld.expired());
    RunFrames(4, 0.02);
    EXPECT_TRUE(unheld.expired());
}

}  // namespace
