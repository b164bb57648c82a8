#include "app/Screen.h"

#include "app/BundleLookups.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gui/RenderTextLayouter.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TtfFontFace.h"

namespace app {

Screen::Screen(Mode mode, glm::ivec2 size) {
    if (mode == Mode::Headless) {
        nullDevice_ = std::make_unique<engine::NullRenderDevice>(size);
        device_ = nullDevice_.get();
        // Text still lays out without a window.
        engine::sdl::TtfFontFace::Install();
    } else {
        engine::sdl::SdlWindow::Options options;
        options.size = size;
        options.resizable = mode == Mode::Window;
        window_ = engine::sdl::SdlWindow::Open(options);
        if (!window_) return;
        device_ = &window_->Device();
        engine::sdl::SdlWindow::Listeners listeners;
        listeners.quit = [this] { quit_ = true; };
        listeners.pause = [](bool paused) { engine::Application::NotifyPause(paused); };
        listeners.touch = [](engine::sdl::SdlWindow::TouchPhase phase, glm::vec2 point) {
            using Phase = engine::sdl::SdlWindow::TouchPhase;
            if (phase == Phase::Began)
                engine::Input::PushPointerDown(point);
            else if (phase == Phase::Moved)
                engine::Input::PushPointerMove(point);
            else
                engine::Input::PushPointerUp(point);
        };
        listeners.back = [] {
            engine::Input::PushKey(engine::KeyCode::Escape, true);
            engine::Input::PushKey(engine::KeyCode::Escape, false);
        };
        listeners.text = [](std::string_view utf8) { engine::Input::PushText(std::string(utf8)); };
        window_->SetListeners(std::move(listeners));
    }
    engine::RenderDevice::SetCurrent(device_);
    engine::RenderTextLayouter::InstallShared();
    InstallBundleLookups();
    world_ = std::make_unique<engine::World>();
    world_->MakeCurrent();
    engine::Input::Reset();
    engine::Input::Attach(*world_);
    // Headless runs mix nothing; a window plays through SDL_mixer (silently on a dummy driver).
    engine::AudioSystem::Start(mode == Mode::Headless ? engine::AudioSystem::Backend::Null
                                                      : engine::AudioSystem::Backend::Mixer);
    engine::AudioSystem::Attach(*world_);
    render_ = std::make_unique<engine::RenderSystem>(*device_);
    render_->Attach(*world_);
    auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
    camera.SetOrthographicSize(960.0f);
    camera.SetClear(true, {0.08f, 0.1f, 0.12f, 1.0f});
    engine::SceneManager::KeepAcrossLoads(camera.Owner());
}

Screen::~Screen() {
    engine::AudioSystem::Shutdown();
    render_.reset();
    world_.reset();
    engine::RenderDevice::SetCurrent(nullptr);
    window_.reset();
}

void Screen::Frame(double seconds) {
    if (window_) window_->PollEvents();
    world_->RunFrame(seconds);
    if (engine::Application::QuitRequested()) quit_ = true;
}

}  // namespace app
