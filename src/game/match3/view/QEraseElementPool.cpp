/*
 * Hands out element views, joined layers and effects made from named templates, and takes views
 * and effects back for reuse. Get and GetFx try the queue kept under the requested name and load a
 * new object only when it yields nothing live; Put and PutFx reset a returned object, switch it
 * off and append it to that queue. Preload fills the same queues ahead of time. Objects in use are
 * not tracked, so a caller has to return them under the name they were fetched with.
 */
#include "game/match3/view/QEraseElementPool.h"

#include <cmath>

#include "base/Log.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementRigidBody.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QErasePreloadConfig.h"
#include "game/match3/view/QEraseSpliceElementLayer.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

namespace {

// Idle objects wait inactive far to the side of the board.
constexpr glm::vec3 kParkedAt{10000.0f, 0.0f, 0.0f};

// Sets parent and scale but not the position, so whoever asked for the object has to place it.
void Adopt(engine::GameObject& object, engine::GameObject* parent) {
    object.SetParent(parent, false);
    object.GetTransform().SetLocalScale(1.0f);
}

}  // namespace

// An installed loader replaces the resource manager completely: its null result does not fall back
// to the bundle. With neither of them the result is null, which the callers check.
engine::GameObject* QEraseElementPool::Load(const std::string& name) {
    if (_loader) return _loader(name);
    QNewResourceManager* resources = QNewResourceManager::Instance();
    return resources ? resources->LoadFromAssetBundle(kBundle, name, true, &Owner()) : nullptr;
}

void QEraseElementPool::Park(engine::GameObject& object) {
    object.SetParent(&Owner(), false);
    object.GetTransform().SetLocalScale(1.0f);
    object.GetTransform().SetLocalPosition(kParkedAt);
    object.SetActive(false);
}

QEraseElementView* QEraseElementPool::Get(const std::string& templateName, engine::GameObject* parent) {
    // This reference points into the cache's vector, which may reallocate when a new name is
    // added. The queue is therefore not touched after the load below.
    auto& queue = QueueOf(_elementCache, templateName);
    QEraseElementView* view = nullptr;
    // A queued view destroyed meanwhile counts as missing.
    while (!view && !queue.empty()) {
        view = queue.front().Get();
        queue.pop_front();
    }
    if (!view) {
        engine::GameObject* object = Load(templateName);
        if (!object) return nullptr;
        view = object->GetComponent<QEraseElementView>();
        if (!view) {
            base::Log::Errorf("Element view template {} has no element view", templateName);
            engine::Destroy(*object);
            return nullptr;
        }
    }
    Adopt(view->Owner(), parent);
    view->Owner().SetActive(true);
    return view;
}

// The name is not checked against the view: under another template's name, a later Get would
// return the wrong kind of view. The caller must let go of the view here, since the next Get may
// hand it to someone else.
void QEraseElementPool::Put(QEraseElementView* view, const std::string& templateName) {
    if (!view) return;
    if (QEraseElementRigidBody* body = view->body()) body->Reset();
    view->Reset();
    Park(view->Owner());
    QueueOf(_elementCache, templateName).emplace_back(view);
}

QEraseSpliceElementLayer* QEraseElementPool::GetElementGroundLayer(const std::string& templateName,
                                                                   engine::GameObject* parent) {
    engine::GameObject* object = Load(templateName);
    if (!object) return nullptr;
    Adopt(*object, parent);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return object->GetComponent<QEraseSpliceElementLayer>();
}

engine::GameObject* QEraseElementPool::GetFx(const std::string& fxName, engine::GameObject* parent) {
    auto& queue = QueueOf(_fxCache, fxName);
    engine::GameObject* fx = nullptr;
    while (!fx && !queue.empty()) {
        fx = queue.front().Get();
        queue.pop_front();
    }
    if (fx) {
        fx->SetActive(true);
    } else {
        fx = Load(fxName);
    }
    if (!fx) {
        base::Log::Error("Can't Find fx " + fxName);
        return nullptr;
    }
    Adopt(*fx, parent);
    return fx;
}

void QEraseElementPool::PutFx(const std::string& fxName, engine::GameObject* fx) {
    if (!fx) return;
    // Stopped and emptied, but its emission left as the template has it: the next spawn only
    // restarts the systems, and a switched-off one would come back silent.
    if (auto* system = fx->GetComponent<engine::ParticleSystem>()) {
        system->Stop(true);
        system->Clear(true);
    }
    QueueOf(_fxCache, fxName).emplace_back(fx);
    // Unlike a parked view, an effect is not moved aside; being inactive is what hides it. Its
    // rotation is cleared as well, because GetFx restores only parent and scale.
    fx->SetParent(&Owner(), false);
    fx->GetTransform().SetLocalScale(1.0f);
    fx->GetTransform().SetLocalRotation(0.0f);
    fx->SetActive(false);
}

void QEraseElementPool::Preload(const QEraseMapData& mapData, std::function<void()> callback) {
    const QErasePreloadConfig& config = QEraseConfig::preloadConfig();
    Preload(config.GetPreloadElements(), config.GetPreloadLists(mapData), std::move(callback));
}

namespace {

// One slice of the preload per frame; the first runs inside the call that starts it.
engine::Routine PreloadSlices(std::vector<std::string> elements, std::vector<std::string> effects,
                              std::function<void()> callback,
                              std::function<void(const std::string&, bool)> loadOne) {
    const std::size_t total = elements.size() + effects.size();
    // Rounded up so that the work fits into kPreloadFrames slices: 45 names give (45 + 19) / 20 =
    // 3 per slice and 15 slices, 5 names give 1 per slice and 5 slices.
    const std::size_t step =
        (total + QEraseElementPool::kPreloadFrames - 1) / QEraseElementPool::kPreloadFrames;
    std::size_t cursor = 0;
    while (cursor < total) {
        const std::size_t end = std::min(total, cursor + step);
        for (std::size_t i = cursor; i < end; ++i) {
            // One index runs over both lists, elements first: with 3 elements and 2 effects, index
            // 3 is effects[0].
            if (i < elements.size())
                loadOne(elements[i], true);
            else
                loadOne(effects[i - elements.size()], false);
        }
        cursor += step;
        // No wait follows the last slice, so the callback runs in the same frame as the final
        // load.
        if (cursor < total) co_await engine::WaitNextFrame();
    }
    if (callback) callback();
}

}  // namespace

void QEraseElementPool::Preload(std::vector<std::string> elements, std::vector<std::string> effects,
                                std::function<void()> callback) {
    if (elements.empty() && effects.empty()) {
        if (callback) callback();
        return;
    }
    // Loaded objects go through Put or PutFx and so wait in the same state as those returned from
    // play. A name that fails to load is skipped and does not hold back the callback.
    auto loadOne = [this](const std::string& name, bool isElement) {
        engine::GameObject* object = Load(name);
        if (!object) return;
        if (!isElement) {
            PutFx(name, object);
            return;
        }
        if (auto* view = object->GetComponent<QEraseElementView>()) {
            Put(view, name);
        } else {
            base::Log::Errorf("Element view template {} has no element view", name);
            engine::Destroy(*object);
        }
    };
    StartRoutine(
        PreloadSlices(std::move(elements), std::move(effects), std::move(callback), std::move(loadOne)));
}

// Only queued objects are destroyed; those handed out live on and can still be returned, which
// starts new queues.
void QEraseElementPool::Clear() {
    for (auto& entry : _elementCache)
        for (auto& view : entry.second)
            if (view) engine::Destroy(view->Owner());
    for (auto& entry : _fxCache)
        for (auto& fx : entry.second)
            if (fx) engine::Destroy(*fx);
    _elementCache.clear();
    _fxCache.clear();
}

// Counts the queue's length, including views destroyed meanwhile that Get would skip. An unknown
// name gives 0 and adds no queue.
std::size_t QEraseElementPool::IdleViews(const std::string& templateName) const {
    for (const auto& entry : _elementCache)
        if (entry.first == templateName) return entry.second.size();
    return 0;
}

std::size_t QEraseElementPool::IdleFx(const std::string& fxName) const {
    for (const auto& entry : _fxCache)
        if (entry.first == fxName) return entry.second.size();
    return 0;
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseElementPool, "QMatch3.QEraseElementPool", QComponentBase)
