#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {
class RenderDevice;
class RenderSystem;
class World;
namespace sdl {
class SdlWindow;
}
}  // namespace engine

namespace app {

// What the game draws on: a window (or an offscreen one for shots), or a null device for
// headless runs, with the render system hooked into the world and the UI camera in place.
class Screen {
public:
    enum class Mode { Window, Offscreen, Headless };
    Screen(Mode mode, glm::ivec2 size);
    ~Screen();

    bool Ok() const { return device_ != nullptr; }
    engine::World& GetWorld() { return *world_; }
    engine::RenderSystem& Render() { return *render_; }
    engine::sdl::SdlWindow* Window() { return window_.get(); }
    // Runs one frame: events (in a window), then the world's frame with drawing.
    void Frame(double seconds);
    bool QuitRequested() const { return quit_; }

private:
    std::unique_ptr<engine::sdl::SdlWindow> window_;
    std::unique_ptr<engine::RenderDevice> nullDevice_;
    engine::RenderDevice* device_ = nullptr;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::RenderSystem> render_;
    bool quit_ = false;
};

}  // namespace app
