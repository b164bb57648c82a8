/*
 * Draws four reward views through a real SDL device and checks pixels of the resulting picture.
 * SetUp opens the window, makes its device current, installs text layout and sprite lookup, and
 * attaches a render system to the world. The test builds a canvas with a panel, runs two frames,
 * captures the second and reads it back through At().
 */
#include "GameToolsFixture.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RenderTextLayouter.h"
#include "engine/gui/SpriteName.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/widgets/QCommonItem.h"
#include "game/ui/resources/QNewResourceManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace gametoolstest {
namespace {

// Reward views drawn for real in an offscreen window: the picture is written to
// build/shots/show_normal_item.png and probed where the icons and counts must be.
class GameTools_ItemsShot : public GameToolsFixture {
protected:
    void SetUp() override {
        engine::sdl::SdlWindow::Options options;
        // Half the canvas of 1080 by 1920 in each direction, so one pixel covers two canvas units.
        options.size = {540, 960};
        options.resizable = false;
        window_ = engine::sdl::SdlWindow::Open(options);
        // The lines below dereference the window, so SetUp must stop here without one; the test
        // body is then not run.
        ASSERT_TRUE(window_) << "SDL_VIDEODRIVER=offscreen is needed for pictures";
        engine::RenderDevice::SetCurrent(&window_->Device());
        engine::RenderTextLayouter::InstallShared();
        // Sprite names may carry their bundle before a colon. Without one the bundle is "common",
        // so "panel_cream" and "common:panel_cream" lead to the same sprite.
        engine::SpriteLookup::Install([](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
            const std::size_t colon = name.find(':');
            const std::string_view bundle =
                colon == std::string_view::npos ? "common" : name.substr(0, colon);
            const std::string_view sprite = colon == std::string_view::npos ? name : name.substr(colon + 1);
            return QNewResourceManager::Instance()->LoadFromAssetBundle<engine::Sprite>(bundle, sprite);
        });
        render_ = std::make_unique<engine::RenderSystem>(window_->Device());
        render_->Attach(World());
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        // Half of the canvas height of 1920, which makes one world unit one canvas unit.
        camera.SetOrthographicSize(960.0f);
        camera.SetClear(true, {0.08f, 0.1f, 0.12f, 1.0f});
    }
    void TearDown() override {
        // The render system was built on the window's device, so it goes first and the window
        // last, after the device is no longer current.
        render_.reset();
        engine::SpriteLookup::Install({});
        engine::RenderDevice::SetCurrent(nullptr);
        window_.reset();
    }

    // The colour at a canvas point (origin at the centre, y up) of the last frame.
    std::array<int, 3> At(float x, float y) const {
        // In a frame of 540 by 960, the point (-240, 170) becomes x = 300 * 540 / 1080 = 150 and y
        // = 790 * 960 / 1920 = 395. Points must lie inside the canvas: x = 540 or y = -960 would
        // already fall one past the last column or row. Each pixel takes four bytes, of which the
        // first three are returned.
        const int px = static_cast<int>((x + 540.0f) * frame_.width / 1080.0f);
        const int py = static_cast<int>((960.0f - y) * frame_.height / 1920.0f);
        const std::size_t i = (static_cast<std::size_t>(py) * frame_.width + px) * 4;
        return {frame_.pixels[i], frame_.pixels[i + 1], frame_.pixels[i + 2]};
    }
    static int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    std::unique_ptr<engine::sdl::SdlWindow> window_;
    std::unique_ptr<engine::RenderSystem> render_;
    engine::Image frame_;
};

TEST_F(GameTools_ItemsShot, FourRewardsInAPanel) {
    auto& screen = engine::GameObject::Create("ShotCanvas");
    screen.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
    screen.AddComponent<engine::Canvas>();
    auto& panel = engine::GameObject::Create("panel", &screen);
    panel.AddComponent<engine::RectTransform>().SetSize({1000.0f, 420.0f});
    auto& back = panel.AddComponent<engine::UiImage>();
    back.SetSprite(
        QNewResourceManager::Instance()->LoadFromAssetBundle<engine::Sprite>("common", "panel_cream"));
    back.SetType(engine::UiImage::Type::Sliced);

    const DropItem rewards[] = {{1, 500}, {2, 30}, {22, 2}, {33, 1, 1, 3}};
    const float xs[] = {-360.0f, -120.0f, 120.0f, 360.0f};
    for (int i = 0; i < 4; ++i) {
        auto& slot = engine::GameObject::Create("slot", &panel);
        slot.AddComponent<engine::RectTransform>().SetAnchoredPosition({xs[i], 0.0f});
        ASSERT_NE(QGameTools::ShowNormalItem(slot.GetTransform(), rewards[i], 1.15f, true), nullptr)
            << "reward " << i;
    }

    for (int i = 0; i < 2; ++i) {
        // The capture has to be requested before the frame it is meant for. The first frame runs
        // without it, so the picture shows views that have already been through a whole frame.
        if (i == 1) render_->CaptureNextFrame();
        RunFrames(1);
    }
    frame_ = render_->Screenshot();
    // At() indexes straight into the pixels, so an empty picture must end the test here.
    ASSERT_GT(frame_.width, 0);
    const std::filesystem::path shots = std::filesystem::path(POMVALE_BINARY_DIR) / "shots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(frame_.SavePng((shots / "show_normal_item.png").string()));

    // The panel shows between the items; each icon and each count differs from it.
    const auto cream = At(-240.0f, 170.0f);
    for (float x : xs) {
        EXPECT_GT(Distance(At(x, 21.0f), cream), 60) << "icon at " << x;
    }
    int countPixels = 0;
    // Samples 31 points, 4 units apart, along one row through the second slot's count. Strokes of
    // text cover just part of such a row, so five clearly different points are enough.
    for (float dx = -60.0f; dx <= 60.0f; dx += 4.0f)
        countPixels += Distance(At(xs[1] + dx, -80.0f), cream) > 120;
    EXPECT_GT(countPixels, 4) << "the gem count is drawn";
}

}  // namespace
}  // namespace gametoolstest
