#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

// Named scenes of the game. Loading one destroys every root object not kept across loads and
// builds the scene's content over the following frames; kept objects survive.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    // Scenes are either registered builders (code) or templates of bundle "scenes".
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Starts loading; the old roots go at this frame's end and the builder runs next frame.
    static void LoadScene(std::string_view name);
    static const std::string& ActiveScene();
    static bool IsLoading();

    // Keeps a root object across scene loads.
    static void KeepAcrossLoads(GameObject& root);
};

// App control: quitting, frame rate, background running, pause and quit callbacks.
class Application {
public:
    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int ExitCode();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    // Development mode ("in editor"): debug tools and extra checks, shared by every subsystem.
    static bool IsDevelopment();
    static void SetDevelopment(bool development);

    // Pause (focus lost / window minimised) and quit notifications; returns an id for removal.
    static int OnPause(std::function<void(bool paused)> callback);
    static int OnQuit(std::function<void()> callback);
    static void RemoveCallback(int id);
    // Raised by the platform loop.
    static void NotifyPause(bool paused);
    static void NotifyQuit();
};

}  // namespace engine
