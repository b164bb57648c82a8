// A busy board-sized frame at 540 x 960 offscreen: 500 sprites from one atlas, 30 labels and
// three particle effects, drawn and presented each iteration.
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Scans the process status for the resident size, which Linux gives in kB. Returns 0 when the file
// can't be read or has no such line.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind from position 0 tests only the start of the line. The 6 skips "VmRSS:"; atol then
        // passes over the blanks and stops at the unit.
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// 16 round pieces of different hues on a 512 x 512 atlas.
std::shared_ptr<engine::SpriteAtlas> MakeAtlas() {
    engine::Image image;
    image.width = image.height = 512;
    image.pixels.assign(512 * 512 * 4, 0);
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    auto texture = std::shared_ptr<engine::Texture>();
    for (int cell = 0; cell < 16; ++cell) {
        // Cells run left to right, four to a row: cell 6 starts at x 256, y 128.
        const int cx = (cell % 4) * 128, cy = (cell / 4) * 128;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                // 63.5 is the middle of pixels 0 to 127, so the disc is symmetric. With radius 60,
                // columns 0 to 3 and 124 to 127 stay transparent, which keeps neighbouring pieces
                // apart in the atlas.
                const float dx = x - 63.5f, dy = y - 63.5f;
                const bool inside = dx * dx + dy * dy < 60.0f * 60.0f;
                std::uint8_t* p = &image.pixels[((cy + y) * 512 + cx + x) * 4];
                // The colours stay within a byte for all 16 cells: red reaches 240, green falls to
                // 80, blue stays below 250. A larger cell count would need new factors.
                p[0] = static_cast<std::uint8_t>(60 + cell * 12);
                p[1] = static_cast<std::uint8_t>(200 - cell * 8);
                p[2] = static_cast<std::uint8_t>(90 + (cell * 37) % 160);
                p[3] = inside ? 255 : 0;
            }
        }
    }
    // Created only once every cell is painted; all 16 sprites then share this one texture.
    texture = engine::Texture::Create(image, "pieces");
    for (int cell = 0; cell < 16; ++cell) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "piece" + std::to_string(cell);
        sprite->texture = texture;
        // Must follow the same cell arithmetic as the painting above, or a sprite would show parts
        // of other pieces.
        sprite->rect = {static_cast<float>((cell % 4) * 128), static_cast<float>((cell / 4) * 128), 128, 128};
        atlas->sprites.push_back(sprite);
    }
    return atlas;
}

void Frame500Sprites(benchmark::State& state) {
    engine::sdl::SdlWindow::Options options;
    options.size = {540, 960};
    auto window = engine::sdl::SdlWindow::Open(options);
    if (!window) {
        state.SkipWithError("no offscreen window (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    // Set before anything in the scene is created, and kept until the inner block has destroyed
    // the scene.
    engine::RenderDevice::SetCurrent(&window->Device());
    // Resident size before the scene exists, to compare with rss_mb at the end.
    state.counters["rss_window_mb"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
    {
        // The block makes the atlas handle, render system and world go, in that order, while the
        // window and its device still live.
        engine::World world;
        world.MakeCurrent();
        engine::RenderSystem render(window->Device());
        render.Attach(world);
        engine::GameObject::Create("UICamera").AddComponent<engine::Camera>().SetClear(true, {0.2f, 0.3f, 0.2f, 1});
        auto atlas = MakeAtlas();
        auto& board = engine::GameObject::Create("board");
        for (int i = 0; i < 500; ++i) {
            auto& piece = engine::GameObject::Create("piece", &board);
            // Twenty columns by 25 rows: piece 0 sits at (-500, -850), piece 499 at (488, 830).
            piece.GetTransform().SetPosition(glm::vec2((i % 20) * 52.0f - 500.0f, (i / 20) * 70.0f - 850.0f));
            auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(atlas->sprites[static_cast<std::size_t>(i % 16)]);
            renderer.SetSortingLayerName("Element");
            // Orders cycle through 500, 450 and 400, so neighbouring pieces differ in order and
            // the sorting can't simply keep creation order.
            renderer.SetSortingOrder(500 - 50 * (i % 3));
        }
        for (int i = 0; i < 30; ++i) {
            auto& label = engine::GameObject::Create("label");
            label.GetTransform().SetPosition(glm::vec2((i % 3) * 340.0f - 340.0f, (i / 3) * 170.0f - 800.0f));
            auto& text = label.AddComponent<engine::TextRenderer>();
            text.SetSortingLayerName("GameUI");
            // Each label's text is different, from "Level 1 x0" to "Level 30 x203".
            text.SetText("Level " + std::to_string(i + 1) + " x" + std::to_string(i * 7));
            text.EditSettings([](engine::TextSettings& s) {
                s.size = 44;
                s.outline = true;
            });
        }
        for (int i = 0; i < 3; ++i) {
            auto& effect = engine::GameObject::Create("effect" + std::to_string(i));
            effect.GetTransform().SetPosition(glm::vec2(i * 300.0f - 300.0f, 0.0f));
            auto& system = effect.AddComponent<engine::ParticleSystem>();
            system.sprite = atlas->sprites[static_cast<std::size_t>(i)];
            system.loop = true;
            // At 60 a second and lifetimes of 0.8 to 1.2 s, each effect holds roughly 48 to 72
            // particles.
            system.rate = 60.0f;
            system.lifetime = {0.8f, 1.2f};
            system.size = {20.0f, 40.0f};
            system.shape = engine::ParticleSystem::Shape::Circle;
            system.radius = 40.0f;
            system.SetSortingLayerName("Effect");
            // Each effect gets a material of its own, although its sprite comes from the board's
            // atlas.
            system.SetSharedMaterial(engine::Material::Create("sparkle", engine::BlendMode::Additive));
        }
        // 120 frames are 2 s of scene time, longer than the longest particle lifetime of 1.2 s.
        for (int i = 0; i < 120; ++i) world.RunFrame(1.0 / 60.0);  // glyphs rendered, particles at their steady count
        for (auto _ : state) world.RunFrame(1.0 / 60.0);
        state.counters["rss_mb"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
        // Covers the last frame run only, not a sum over the iterations.
        state.counters["batches"] = static_cast<double>(window->Device().LastFrameBatches());
    }
    // The window owns the device and is destroyed on return, so the current pointer is cleared
    // first.
    engine::RenderDevice::SetCurrent(nullptr);
}

}  // namespace

// Each repetition calls the function anew and so rebuilds window and scene. Real time also counts
// waiting and work on other threads, which the main thread's CPU time would leave out.
BENCHMARK(Frame500Sprites)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
