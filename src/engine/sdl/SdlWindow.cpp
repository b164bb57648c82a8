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
    // Fingers arrive as themselves (the events read them as the one touch), not as a mouse too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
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
    SdlWindow* self = window.get();
    window->events_.SetGeometry({[self] { return self->WindowSize(); }, [self] { return self->device_->OutputSize(); }});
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

void SdlWindow::Resize(glm::ivec2 size) {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, size.x, size.y);
}

}  // namespace engine::sdl
