// The scene "testcard": a still picture of sprites and outlined text, built in code so that it
// needs no bundle. A window and an offscreen shot of it must look the same, which is how the
// window path is checked against the offscreen one.
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

// A glossy disc: a radial shade from a highlight at the upper left, soft at the rim.
std::shared_ptr<engine::Sprite> Disc(float r, float g, float b) {
    constexpr int kSize = 128;
    engine::Image image;
    image.width = image.height = kSize;
    image.pixels.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres map to -1..1 across the disc: x = 0 gives about -0.992 and x = 127
            // about 0.992, so the shape is symmetric.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float distance = std::sqrt(dx * dx + dy * dy);
            const float hx = dx + 0.35f, hy = dy + 0.35f;
            // Brightness is 1.0 at the highlight, (-0.35, -0.35), and falls in a straight line to
            // a floor of 0.55 at a distance of 1, so the far side stays coloured instead of going
            // black.
            const float light = 0.55f + 0.45f * std::fmax(0.0f, 1.0f - std::sqrt(hx * hx + hy * hy));
            // Opaque up to a distance of about 0.937 and clear from 0.97 on: a ramp about two
            // pixels wide that smooths the edge and leaves the corners of the square transparent.
            const float alpha = std::fmin(1.0f, std::fmax(0.0f, (0.97f - distance) * 30.0f));
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::fmin(255.0f, r * light * 255.0f));
            p[1] = static_cast<std::uint8_t>(std::fmin(255.0f, g * light * 255.0f));
            p[2] = static_cast<std::uint8_t>(std::fmin(255.0f, b * light * 255.0f));
            p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "testcard_disc";
    // The image is moved from here, so the rect below takes its size from kSize.
    sprite->texture = engine::Texture::Create(std::move(image), "testcard_disc");
    sprite->rect = {0, 0, kSize, kSize};
    // 128 pixels at 128 / 150 pixels per unit make the disc 150 units wide, which leaves 20 units
    // between pieces set 170 apart.
    sprite->pixelsPerUnit = static_cast<float>(kSize) / 150.0f;
    return sprite;
}

void Label(const std::string& text, glm::vec2 at, float size) {
    auto& object = engine::GameObject::Create("label");
    object.GetTransform().SetPosition(at);
    auto& label = object.AddComponent<engine::TextRenderer>();
    label.SetSortingLayerName("UI");
    label.SetText(text);
    label.EditSettings([size](engine::TextSettings& s) {
        s.size = size;
        s.rect = {-500.0f, -size, 500.0f, size};
        s.outline = true;
        s.outlineWidth = 3.0f;
        s.color = {1.0f, 0.97f, 0.88f, 1.0f};
        s.outlineColor = {0.35f, 0.18f, 0.08f, 1.0f};
    });
}

void BuildTestCard(engine::World&) {
    for (engine::Camera* camera : engine::Camera::AllEnabled())
        camera->SetClear(true, {0.33f, 0.62f, 0.86f, 1.0f});
    const float hues[6][3] = {{0.95f, 0.25f, 0.2f},  {1.0f, 0.75f, 0.15f}, {0.35f, 0.8f, 0.25f},
                              {0.25f, 0.55f, 0.95f}, {0.65f, 0.35f, 0.9f}, {1.0f, 0.5f, 0.75f}};
    std::shared_ptr<engine::Sprite> discs[6];
    // One sprite for each hue, shared by the 25 pieces, so only six disc textures are made.
    for (int i = 0; i < 6; ++i) discs[i] = Disc(hues[i][0], hues[i][1], hues[i][2]);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            auto& piece = engine::GameObject::Create("piece");
            piece.GetTransform().SetPosition(glm::vec2(column * 170.0f - 340.0f, row * 170.0f - 600.0f));
            auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
            // Even rows take hues 0, 2 and 4 and odd rows 1, 3 and 5, so neighbours in a row or
            // column differ: row 0 gives 0, 2, 4, 0, 2 and row 1 gives 5, 1, 3, 5, 1.
            renderer.SetSprite(discs[(row * 5 + column * 2) % 6]);
            renderer.SetSortingLayerName("Element");
        }
    }
    Label("Level 12", {0.0f, 560.0f}, 110.0f);
    Label("Collect 3 x 25", {0.0f, 380.0f}, 64.0f);
    Label("Play", {0.0f, 260.0f}, 80.0f);
}

// The initialiser runs the registration during static initialisation; the value itself carries
// nothing.
const bool registered = [] {
    engine::SceneManager::RegisterScene("testcard", BuildTestCard);
    return true;
}();

}  // namespace

}  // namespace app
