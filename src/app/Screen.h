#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {
class RenderDevice;
class RenderSystem;
class World;
namespace sdl {
class SdlEvents;
class SdlWindow;
}
}  // namespace engine

namespace app {

// What the game draws on: a window (or an offscreen one for shots), or a null device for
// headless runs, with the render system hooked into the world and the UI camera in place. Either
// way the platform's events reach the input system the same way: the pointer as one touch,
// Escape as the back key, F11 to full screen, closing the window as the quit.
class Screen {
public:
    enum class Mode { Window, Offscreen, Headless };
    Screen(Mode mode, glm::ivec2 size);
    ~Screen();

    bool Ok() const { return device_ != nullptr; }
    engine::World& GetWorld() { return *world_; }
    engine::RenderSystem& Render() { return *render_; }
    engine::sdl::SdlWindow* Window() { return window_.get(); }
    // The platform's events: the window's, or SDL's queue alone in a headless run.
    engine::sdl::SdlEvents& Events();
    // Runs one frame: the platform's events, then the world's frame with drawing.
    void Frame(double seconds);
    bool QuitRequested() const { return quit_; }
    // The window's size in its own coordinates (where SDL reports the pointer).
    glm::ivec2 WindowSize() const;
    // A new window size in pixels, as a player dragging its edge would give it.
    void Resize(glm::ivec2 size);
    void ToggleFullscreen();

private:
    std::unique_ptr<engine::sdl::SdlWindow> window_;
    std::unique_ptr<engine::RenderDevice> nullDevice_;
    std::unique_ptr<engine::sdl::SdlEvents> aloneEvents_;  // headless: SDL's queue without video
    engine::RenderDevice* device_ = nullptr;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::RenderSystem> render_;
    bool quit_ = false;
};

}  // namespace app
