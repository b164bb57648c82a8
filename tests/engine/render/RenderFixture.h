#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace rendertest {

using Rgba = std::array<int, 4>;

// An offscreen window with a world, a UI camera (orthographic size 960) and the render system:
// what is drawn can be read back and probed at world points.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one frame and reads the picture back.
    void DrawFrame();
    // The colour at a world point of the last frame.
    Rgba At(float x, float y) const;
    // A square sprite of one colour, `size` units wide.
    std::shared_ptr<engine::Sprite> Solid(const Rgba& color, float size = 200.0f);
    engine::SpriteRenderer& AddSprite(const std::string& name, const Rgba& color, glm::vec2 at, engine::GameObject* parent = nullptr,
                                      float size = 200.0f);

    glm::ivec2 windowSize_{540, 960};
    std::unique_ptr<engine::sdl::SdlWindow> window_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::RenderSystem> render_;
    engine::Camera* camera_ = nullptr;
    engine::Image frame_;
};

// Asserts a probed colour matches within a few levels per channel (filtering rounds).
::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance = 6);

}  // namespace rendertest
