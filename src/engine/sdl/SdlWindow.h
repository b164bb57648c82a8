#pragma once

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
// a display, which still renders real pixels (screenshots and tests). Pointer input is reported
// as one touch in canvas units (1080 x 1920, origin bottom left, y up) whatever the window size.
class SdlWindow {
public:
    struct Options {
        std::string title = "Pomvale";
        glm::ivec2 size{540, 960};
        bool resizable = true;
        bool vsync = false;
    };
    enum class TouchPhase { Began, Moved, Ended };
    // What the platform reports; the app wires these to the input system.
    struct Listeners {
        std::function<void(TouchPhase, glm::vec2 canvasPoint)> touch;
        std::function<void()> back;  // Escape, or the Android back key
        std::function<void(std::string_view utf8)> text;
        std::function<void()> quit;
        std::function<void(bool paused)> pause;  // focus lost / minimised and back
    };

    // Opens the window; null (with the reason logged) when SDL cannot.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderDevice& Device() { return *device_; }
    void SetListeners(Listeners listeners) { listeners_ = std::move(listeners); }
    // Handles every pending event: resize, F11 full screen, pointer, keys, text, quit.
    void PollEvents();
    void ToggleFullscreen();
    // Turns text input (the on-screen keyboard on phones) on for an input field, off after.
    void SetTextInput(bool on);

    // A window point in screen coordinates to a canvas point, through the letterbox.
    glm::vec2 WindowToCanvas(glm::vec2 windowPoint) const;
    glm::ivec2 WindowSize() const;
    SDL_Window* Handle() const { return window_; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    Listeners listeners_;
    bool pressed_ = false;
};

}  // namespace engine::sdl
