#include "engine/sdl/SdlWindow.h"

#include "base/Log.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/TtfFontFace.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace engine::sdl {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The GL driver is unloaded when the window closes, before the leak checker runs at exit; what it
// still held would then be reported as leaked from an unknown module. Under the sanitizers the
// driver's libraries stay loaded until exit, so the checker finds that memory still referenced.
void KeepLibrariesForLeakReports() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"/dri/", "libGL", "libEGL", "libglapi", "libgallium", "libLLVM"}) {
                if (name.find(part) != std::string_view::npos) {
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            }
            return 0;
        },
        nullptr);
}
#else
void KeepLibrariesForLeakReports() {}
#endif

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        base::Log::Errorf("no video: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A touch on a phone and a click on a desktop arrive as the same pointer events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                       options.size.y, flags);
    if (!window->window_) {
        base::Log::Errorf("the window could not open: {}", SDL_GetError());
        return nullptr;
    }
    // A player reading a level or watching a cascade keeps the screen awake.
    SDL_DisableScreenSaver();
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, rendererFlags);
    if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) {
        base::Log::Errorf("no renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer_, &info);
    KeepLibrariesForLeakReports();
    base::Log::Infof("window {} x {} on {} ({})", options.size.x, options.size.y, info.name ? info.name : "?",
                     SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?");
    window->device_ = std::make_unique<SdlRenderDevice>(window->renderer_);
    SDL_StopTextInput();
    TtfFontFace::Install();
    return window;
}

SdlWindow::~SdlWindow() {
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

glm::ivec2 SdlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::vec2 SdlWindow::WindowToCanvas(glm::vec2 point) const {
    // Window coordinates can differ from output pixels (high-density displays).
    const glm::ivec2 window = WindowSize();
    const glm::ivec2 output = device_->OutputSize();
    const glm::vec2 pixel = window.x > 0 && window.y > 0 ? point * glm::vec2(output) / glm::vec2(window) : point;
    const glm::vec4 viewport = RenderDevice::LetterboxViewport(output);
    const float pointsPerPixel = 1080.0f / viewport.z;
    return {(pixel.x - viewport.x) * pointsPerPixel, 1920.0f - (pixel.y - viewport.y) * pointsPerPixel};
}

void SdlWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlWindow::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (listeners_.quit) listeners_.quit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    if (listeners_.pause) listeners_.pause(true);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    if (listeners_.pause) listeners_.pause(false);
                }
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) {
                    ToggleFullscreen();
                } else if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    if (listeners_.back) listeners_.back();
                } else if (event.key.keysym.sym == SDLK_BACKSPACE && SDL_IsTextInputActive()) {
                    if (listeners_.text) listeners_.text("\b");
                }
                break;
            case SDL_TEXTINPUT:
                if (listeners_.text) listeners_.text(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT || pressed_) break;
                pressed_ = true;
                if (listeners_.touch) listeners_.touch(TouchPhase::Began, WindowToCanvas({event.button.x, event.button.y}));
                break;
            case SDL_MOUSEMOTION:
                if (pressed_ && listeners_.touch) listeners_.touch(TouchPhase::Moved, WindowToCanvas({event.motion.x, event.motion.y}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
                pressed_ = false;
                if (listeners_.touch) listeners_.touch(TouchPhase::Ended, WindowToCanvas({event.button.x, event.button.y}));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine::sdl
