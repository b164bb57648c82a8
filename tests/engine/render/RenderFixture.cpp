/*
 * Gives each test a window, a world, a render system and a camera, and turns drawn frames into
 * colours that can be checked. DrawFrame stores its screenshot in frame_, and At looks into that
 * stored picture through the camera as it stands at the time of the call. A test therefore draws
 * again after changing the scene or the camera, before it probes.
 */
#include "engine/render/RenderFixture.h"

#include <cmath>
#include <cstdlib>

namespace rendertest {

void RenderFixture::SetUp() {
    engine::sdl::SdlWindow::Options options;
    options.size = windowSize_;
    options.resizable = false;
    window_ = engine::sdl::SdlWindow::Open(options);
    // A fatal failure leaves SetUp here; GoogleTest then skips the test body but still runs
    // TearDown, where resetting empty pointers does nothing.
    ASSERT_TRUE(window_) << "SDL_VIDEODRIVER=offscreen is needed for pixel tests";
    engine::RenderDevice::SetCurrent(&window_->Device());
    world_ = std::make_unique<engine::World>();
    world_->MakeCurrent();
    render_ = std::make_unique<engine::RenderSystem>(window_->Device());
    render_->Attach(*world_);
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    camera_->SetClear(true, {0.0f, 0.0f, 0.0f, 1.0f});
}

void RenderFixture::TearDown() {
    // Undoes SetUp backwards: the render system goes before the world it is attached to, and the
    // window last, because its device serves both.
    render_.reset();
    world_.reset();
    engine::RenderDevice::SetCurrent(nullptr);
    window_.reset();
}

void RenderFixture::DrawFrame() {
    // The capture is requested before the frame runs, so that this very frame is the one kept.
    render_->CaptureNextFrame();
    world_->RunFrame(1.0 / 60.0);
    frame_ = render_->Screenshot();
    ASSERT_GT(frame_.width, 0);
}

Rgba RenderFixture::At(float x, float y) const {
    // Only the matrix's scale and offset are used, which suits a camera that is not rotated. With
    // 1920 units over 960 pixels, a point 100 units right of the centre lies 50 pixels right of
    // it.
    const glm::mat3 m = camera_->WorldToViewport(window_->Device().Viewport());
    const int px = static_cast<int>(std::floor(m[0][0] * x + m[2][0]));
    const int py = static_cast<int>(std::floor(m[1][1] * y + m[2][1]));
    if (px < 0 || py < 0 || px >= frame_.width || py >= frame_.height) return {-1, -1, -1, -1};
    const std::size_t i = (static_cast<std::size_t>(py) * frame_.width + px) * 4;
    return {frame_.pixels[i], frame_.pixels[i + 1], frame_.pixels[i + 2], frame_.pixels[i + 3]};
}

std::shared_ptr<engine::Sprite> RenderFixture::Solid(const Rgba& color, float size) {
    engine::Image image;
    image.width = image.height = 16;
    image.pixels.resize(16 * 16 * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        for (int c = 0; c < 4; ++c) image.pixels[i + c] = static_cast<std::uint8_t>(color[c]);
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "solid";
    sprite->texture = engine::Texture::Create(image, "solid");
    sprite->rect = {0, 0, 16, 16};
    // Spreads 16 texels over the wanted width: size 200 gives 0.08 pixels per unit.
    sprite->pixelsPerUnit = 16.0f / size;
    return sprite;
}

engine::SpriteRenderer& RenderFixture::AddSprite(const std::string& name, const Rgba& color, glm::vec2 at,
                                                 engine::GameObject* parent, float size) {
    auto& object = engine::GameObject::Create(name, parent);
    object.GetTransform().SetPosition(at);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(Solid(color, size));
    return renderer;
}

::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance) {
    // Compares red, green and blue only; alpha is ignored.
    for (int c = 0; c < 3; ++c) {
        if (std::abs(actual[c] - expected[c]) > tolerance) {
            return ::testing::AssertionFailure() << "got (" << actual[0] << ", " << actual[1] << ", " << actual[2] << "), expected ("
                                                 << expected[0] << ", " << expected[1] << ", " << expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
