/*
 * Swaps the content of a world by scene name, in two steps. LoadScene destroys the roots that are
 * not kept and adds a one-shot system to the Input phase; when that system runs, it removes
 * itself, calls the builder and makes the name active. The state is a single static, so registered
 * scenes and kept roots are shared by all worlds.
 */
#include "engine/scene/SceneManager.h"

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct SceneState {
    std::vector<std::pair<std::string, SceneManager::Builder>> scenes;  // registration order
    std::string active;
    std::string loading;
    bool isLoading = false;
    std::vector<Ref<GameObject>> kept;
};

SceneState& Scenes() {
    static SceneState state;
    return state;
}

const SceneManager::Builder* FindBuilder(std::string_view name) {
    for (const auto& [sceneName, builder] : Scenes().scenes) {
        if (sceneName == name) return &builder;
    }
    return nullptr;
}

bool IsKept(const GameObject& object) {
    for (const Ref<GameObject>& kept : Scenes().kept) {
        if (kept.Get() == &object) return true;
    }
    return false;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    auto& scenes = Scenes().scenes;
    for (auto& [sceneName, existing] : scenes) {
        if (sceneName == name) {
            // Registering a name again swaps its builder and keeps its place in the order.
            existing = std::move(builder);
            return;
        }
    }
    scenes.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) { return FindBuilder(name) != nullptr; }

void SceneManager::LoadScene(std::string_view name) {
    // Scenes are builders; a screen that is a template is instantiated by whoever shows it.
    if (!FindBuilder(name)) {
        base::Log::Errorf("no scene named \"{}\"", name);
        return;
    }
    SceneState& state = Scenes();
    World& world = World::Current();
    // Kept roots that were destroyed since are dropped here, so dead Refs do not pile up over many
    // loads.
    std::erase_if(state.kept, [](const Ref<GameObject>& kept) { return !kept; });
    // A copy, so the loop does not depend on what Destroy does to the world's own list.
    const std::vector<GameObject*> roots = world.Roots();
    for (GameObject* root : roots) {
        if (!IsKept(*root)) world.Destroy(*root);
    }
    state.loading = std::string(name);
    state.isLoading = true;
    // The new scene is built at the start of the next frame, after the old roots are gone, so
    // that its components start in that same frame.
    auto id = std::make_shared<int>(0);
    *id = world.AddSystem(FramePhase::Input, [id](World& running) {
        running.RemoveSystem(*id);
        SceneState& scenes = Scenes();
        const std::string loading = scenes.loading;
        if (const Builder* builder = FindBuilder(loading)) (*builder)(running);
        scenes.active = loading;
        scenes.isLoading = false;
    }, -1000);
}

const std::string& SceneManager::ActiveScene() { return Scenes().active; }

bool SceneManager::IsLoading() { return Scenes().isLoading; }

void SceneManager::KeepAcrossLoads(GameObject& root) {
    if (root.Parent()) {
        base::Log::Warningf("{} is not a root object; only roots are kept across scene loads", root.Path());
        return;
    }
    if (!IsKept(root)) Scenes().kept.emplace_back(&root);
}

}  // namespace engine
