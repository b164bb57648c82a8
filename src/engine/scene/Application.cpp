// App control (declared in SceneManager.h): quitting, frame rate, background running and the
// platform's pause and quit notifications.

#include "base/Log.h"
#include "engine/scene/SceneManager.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// State shared by the static functions below. Both callback lists draw ids from one counter, so an
// id names a callback in one list at most.
struct AppState {
    bool quitRequested = false;
    int exitCode = 0;
    int targetFrameRate = 60;
    bool runInBackground = false;
    bool development = false;
    int nextCallbackId = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> pauseCallbacks;
    std::vector<std::pair<int, std::function<void()>>> quitCallbacks;
};

// Built on first use, so code that runs before main can already register callbacks, whatever the
// order of static initialisers.
AppState& App() {
    static AppState state;
    return state;
}

// Whether a callback is still registered: one removed by another callback of the same walk
// is not called after its removal.
template <typename Callbacks>
bool StillRegistered(const Callbacks& callbacks, int id) {
    // The search goes by id, not position, because erasing an entry shifts those after it.
    for (const auto& entry : callbacks) {
        if (entry.first == id) return true;
    }
    return false;
}

}  // namespace

// Only records the request; nothing stops here. A second call replaces the exit code, so after
// Quit(1) and Quit(0) it is 0.
void Application::Quit(int exitCode) {
    App().quitRequested = true;
    App().exitCode = exitCode;
}

bool Application::QuitRequested() { return App().quitRequested; }
int Application::ExitCode() { return App().exitCode; }
int Application::TargetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { App().targetFrameRate = framesPerSecond; }
bool Application::RunInBackground() { return App().runInBackground; }
void Application::SetRunInBackground(bool run) { App().runInBackground = run; }
bool Application::IsDevelopment() { return App().development; }
void Application::SetDevelopment(bool development) { App().development = development; }

int Application::OnPause(std::function<void(bool paused)> callback) {
    const int id = App().nextCallbackId++;
    App().pauseCallbacks.emplace_back(id, std::move(callback));
    return id;
}

int Application::OnQuit(std::function<void()> callback) {
    const int id = App().nextCallbackId++;
    App().quitCallbacks.emplace_back(id, std::move(callback));
    return id;
}

void Application::RemoveCallback(int id) {
    // The id does not tell which list it came from, so both are searched; an unknown id changes
    // nothing.
    std::erase_if(App().pauseCallbacks, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(App().quitCallbacks, [id](const auto& entry) { return entry.first == id; });
}

void Application::NotifyPause(bool paused) {
    // A copy: a callback may remove itself or others.
    const auto callbacks = App().pauseCallbacks;
    for (const auto& [id, callback] : callbacks) {
        // Asks the live list, as the copy still holds callbacks removed during this walk. One
        // added during it waits for the next notification.
        if (!StillRegistered(App().pauseCallbacks, id)) continue;
        // A callback that throws is logged and the rest still run.
        try {
            callback(paused);
        } catch (...) {
            base::Log::Exception("pause callback");
        }
    }
}

void Application::NotifyQuit() {
    // The copy also keeps a callback alive while it runs, even if it removes itself.
    const auto callbacks = App().quitCallbacks;
    for (const auto& [id, callback] : callbacks) {
        if (!StillRegistered(App().quitCallbacks, id)) continue;
        try {
            callback();
        } catch (...) {
            base::Log::Exception("quit callback");
        }
    }
}

}  // namespace engine
