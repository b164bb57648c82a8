#pragma once

#include "engine/sdl/SdlEvents.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlRenderDevice;

// The game's window and its SDL renderer. Under SDL_VIDEODRIVER=offscreen it is a window without
// a display, which still renders real pixels (screenshots and tests). The screen covers the whole
// window, whatever its shape (see ScreenFit); its events come as one touch in screen points.
class SdlWindow {
public:
    struct Options {
        std::string title = "Pomvale";
        glm::ivec2 size{540, 960};
        bool resizable = true;
        bool vsync = false;
    };
    // Opens the window; null (with the reason logged) when SDL cannot.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderDevice& Device() { return *device_; }
    // The window's events, read against its size.
    SdlEvents& Events() { return events_; }
    void ToggleFullscreen();
    // Resizes the window as a player dragging its edge would (a desktop window only).
    void Resize(glm::ivec2 size);
    // Turns text input (the on-screen keyboard on phones) on for an input field, off after.
    void SetTextInput(bool on);

    glm::ivec2 WindowSize() const;
    SDL_Window* Handle() const { return window_; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    SdlEvents events_;
};

}  // namespace engine::sdl
