// The packed loading screen: the open one once it wakes, empty with its loading line shown when it
// starts, its bar filled by the fraction the start-up queue reports, and its music faded in.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "game/online/QMainLoginDialog.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"

namespace onlinetest {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LoadingScreen : public uitest::UiFixture {
protected:
    LoadingScreen() {
        // Each dialog of "otherui" is a bundle of its own.
        auto bundle = engine::AssetLibrary::OpenBundle("otherui/main_login_dialog");
        auto json = bundle ? bundle->ReadEntry("Main_Login_Dialog.prefab") : std::nullopt;
        if (json) AddTemplate("otherui/Main_Login_Dialog", "Main_Login_Dialog.prefab", *json);
        Canvas().SetActive(true);
    }

    // The loading screen pushed as the runtime pushes it, with one music source of its own.
    QMainLoginDialog& Push() {
        auto* dialog = dynamic_cast<QMainLoginDialog*>(Manager().PushDialog("otherui", "Main_Login_Dialog"));
        if (!dialog) throw std::runtime_error("no loading screen");
        auto& music =
            engine::GameObject::Create("music", &dialog->Owner()).AddComponent<engine::AudioSource>();
        dialog->music.push_back(engine::Ref<engine::AudioSource>(&music));
        return *dialog;
    }
};

TEST_F(LoadingScreen, StartsEmptyThenFillsItsBarByTheFractionGivenAndFadesItsMusicIn) {
    QMainLoginDialog& dialog = Push();
    EXPECT_EQ(QMainLoginDialog::instance(), &dialog);
    RunFrames(1, kFrame);
    ASSERT_TRUE(dialog.progressFull && dialog.progressMask && dialog.loadingNode);
    EXPECT_TRUE(dialog.loadingNode->ActiveSelf());
    const engine::RectTransform& bar = *dialog.progressFull;
    const engine::RectTransform& fill = *dialog.progressMask;
    EXPECT_FLOAT_EQ(fill.Size().x, 0.0f);
    const float height = fill.Size().y;
    for (float fraction : {0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(fraction);
        dialog.SetLoadingProgress(fraction);
        EXPECT_FLOAT_EQ(fill.Size().x, bar.Size().x * fraction);
        EXPECT_FLOAT_EQ(fill.Size().y, height);
    }

    const engine::AudioSource& music = *dialog.music.front();
    EXPECT_LT(music.Volume(), 0.1f);
    RunFrames(30, kFrame);
    EXPECT_GT(music.Volume(), 0.1f);
    EXPECT_LT(music.Volume(), 0.9f);
    RunFrames(35, kFrame);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
}

TEST_F(LoadingScreen, ItsProgressAnimationShowsEmptyToHalfOverASecond) {
    QMainLoginDialog& dialog = Push();
    RunFrames(1, kFrame);
    dialog.ProgressAnimation();
    const float bar = dialog.progressFull->Size().x;
    RunFrames(30, kFrame);
    EXPECT_GT(dialog.progressMask->Size().x, bar * 0.1f);
    EXPECT_LT(dialog.progressMask->Size().x, bar * 0.45f);
    RunFrames(35, kFrame);
    EXPECT_FLOAT_EQ(dialog.progressMask->Size().x, bar * 0.5f);
}

}  // namespace
}  // namespace onlinetest
