/*
 * Brings up a window or a null device, then the world with input, audio, rendering and a UI camera
 * attached to it, and takes them down again in a fixed order. Both kinds of device get the same
 * listeners, so events reach the engine's input alike with or without a window. Each frame polls
 * those events first and then runs the world. A constructor that cannot get its device or event
 * queue returns early with Ok() false and no world, so callers test Ok() before anything else.
 */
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
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TtfFontFace.h"

namespace app {

namespace {

// The window's events as the game's input; F11 toggles full screen where there is a window.
engine::sdl::SdlEvents::Listeners InputListeners(Screen& screen, bool& quit) {
    // The listeners keep references to the screen and its quit flag, so they must not be called
    // once the Screen is gone.
    engine::sdl::SdlEvents::Listeners listeners;
    listeners.quit = [&quit] { quit = true; };
    listeners.pause = [](bool paused) { engine::Application::NotifyPause(paused); };
    listeners.touch = [](engine::sdl::SdlEvents::TouchPhase phase, glm::vec2 point) {
        using Phase = engine::sdl::SdlEvents::TouchPhase;
        if (phase == Phase::Began)
            engine::Input::PushPointerDown(point);
        else if (phase == Phase::Moved)
            engine::Input::PushPointerMove(point);
        else
            engine::Input::PushPointerUp(point);
    };
    listeners.key = [&screen](engine::KeyCode key, bool down) {
        // Only the press toggles, or the release would switch straight back; the key still goes on
        // to the input system either way.
        if (key == engine::KeyCode::F11 && down) screen.ToggleFullscreen();
        engine::Input::PushKey(key, down);
    };
    listeners.text = [](std::string_view utf8) { engine::Input::PushText(std::string(utf8)); };
    return listeners;
}

}  // namespace

Screen::Screen(Mode mode, glm::ivec2 size) {
    if (mode == Mode::Headless) {
        auto device = std::make_unique<engine::NullRenderDevice>(size);
        engine::NullRenderDevice* null = device.get();
        nullDevice_ = std::move(device);
        device_ = nullDevice_.get();
        // Text still lays out without a window.
        engine::sdl::TtfFontFace::Install();
        if (!engine::sdl::SdlEvents::StartAlone()) {
            device_ = nullptr;
            return;
        }
        aloneEvents_ = std::make_unique<engine::sdl::SdlEvents>();
        // Both sizes are read from the device at each call, so a later Resize() shows here too.
        // The raw pointer stays good because nullDevice_ owns the device for the Screen's whole
        // life.
        aloneEvents_->SetGeometry({[null] { return null->OutputSize(); }, [null] { return null->OutputSize(); }});
        aloneEvents_->SetListeners(InputListeners(*this, quit_));
    } else {
        engine::sdl::SdlWindow::Options options;
        options.size = size;
        options.resizable = mode == Mode::Window;
        window_ = engine::sdl::SdlWindow::Open(options);
        if (!window_) return;
        device_ = &window_->Device();
        window_->Events().SetListeners(InputListeners(*this, quit_));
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
    // The render system holds a reference to the device, so it goes before the window that owns
    // it, and the current device is cleared before that window closes.
    engine::AudioSystem::Shutdown();
    render_.reset();
    world_.reset();
    engine::RenderDevice::SetCurrent(nullptr);
    window_.reset();
    // aloneEvents_ is set only after StartAlone() succeeded, so the stop pairs with a start.
    if (aloneEvents_) engine::sdl::SdlEvents::StopAlone();
}

engine::sdl::SdlEvents& Screen::Events() { return window_ ? window_->Events() : *aloneEvents_; }

void Screen::Resize(glm::ivec2 size) {
    if (window_) {
        window_->Resize(size);
    } else if (auto* null = dynamic_cast<engine::NullRenderDevice*>(nullDevice_.get())) {
        null->SetOutputSize(size);
    }
}

glm::ivec2 Screen::WindowSize() const { return window_ ? window_->WindowSize() : device_->OutputSize(); }

void Screen::ToggleFullscreen() {
    if (window_) window_->ToggleFullscreen();
}

void Screen::Frame(double seconds) {
    // Polling before the world's frame lets that frame see the input that has just arrived.
    if (device_) Events().Poll();
    world_->RunFrame(seconds);
    if (engine::Application::QuitRequested()) quit_ = true;
}

}  // namespace app
