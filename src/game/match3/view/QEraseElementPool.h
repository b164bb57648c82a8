#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/Singleton.h"

class QEraseMapData;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace QMatch3 {

class QEraseElementView;
class QEraseSpliceElementLayer;

// Keeps the board from making and destroying objects during play: idle element views by template
// name and idle effects by effect name, first in first out, parked inactive far off the board
// under this object. The play's start preloads both in slices over at most 20 frames.
class QEraseElementPool : public Singleton<QEraseElementPool> {
public:
    static void Describe(engine::ClassBuilder<QEraseElementPool>&) {}

    static constexpr const char* kBundle = "match3";
    static constexpr int kPreloadFrames = 20;

    // An idle view of that template, or a new one; parented, active, local scale 1.
    QEraseElementView* Get(const std::string& templateName, engine::GameObject* parent);
    // Resets the view and its push body and queues it under the name.
    void Put(QEraseElementView* view, const std::string& templateName);
    // Always a new joined layer: they live as long as their page.
    QEraseSpliceElementLayer* GetElementGroundLayer(const std::string& templateName,
                                                    engine::GameObject* parent);
    // An idle effect, or a new one; null and logged when the template is missing.
    engine::GameObject* GetFx(const std::string& fxName, engine::GameObject* parent);
    // Stops the effect's particles and queues it; null is ignored.
    void PutFx(const std::string& fxName, engine::GameObject* fx);
    // Loads the preload list and the level's erase effects into the pool over frames, then calls back.
    void Preload(const QEraseMapData& mapData, std::function<void()> callback);
    // The same with the lists given.
    void Preload(std::vector<std::string> elements, std::vector<std::string> effects,
                 std::function<void()> callback);
    // Destroys every idle view and effect.
    void Clear();

    std::size_t IdleViews(const std::string& templateName) const;
    std::size_t IdleFx(const std::string& fxName) const;
    // Where templates come from; by default the bundle through the resource manager. Tests stand in.
    void SetLoader(std::function<engine::GameObject*(const std::string&)> loader) {
        _loader = std::move(loader);
    }

private:
    engine::GameObject* Load(const std::string& name);
    void Park(engine::GameObject& object);

    std::function<engine::GameObject*(const std::string&)> _loader;
    std::vector<std::pair<std::string, std::deque<engine::Ref<QEraseElementView>>>> _elementCache;
    std::vector<std::pair<std::string, std::deque<engine::Ref<engine::GameObject>>>> _fxCache;

    template <typename Cache>
    static auto& QueueOf(Cache& cache, const std::string& name) {
        for (auto& entry : cache)
            if (entry.first == name) return entry.second;
        cache.emplace_back(name, typename Cache::value_type::second_type{});
        return cache.back().second;
    }
};

}  // namespace QMatch3
