/*
 * Lends out scene objects and takes them back, the last one parked leaving first. Each copy the
 * pool makes is tagged with a PooledObject that points to this pool, and a returned object is
 * recognised by that tag.
 */
#include "game/core/utils/QSimpleObjectPool.h"

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/core/utils/PooledObject.h"

QSimpleObjectPool::QSimpleObjectPool(engine::GameObject& parent, std::shared_ptr<const engine::Template> source)
    : parent_(&parent), make_([source] () -> engine::GameObject& { return engine::Instantiate(*source); }) {}

// The original is copied at each call of make_, not here, so it must still exist whenever the pool
// runs out of parked objects.
QSimpleObjectPool::QSimpleObjectPool(engine::GameObject& parent, engine::GameObject& original)
    : parent_(&parent), make_([ref = engine::Ref<engine::GameObject>(&original)]() -> engine::GameObject& {
          return engine::Instantiate(*ref);
      }) {}

engine::GameObject& QSimpleObjectPool::GetObject() {
    engine::GameObject* object = nullptr;
    // A parked object destroyed with its parking parent is gone; skip it.
    while (!object && !inactive_.empty()) {
        object = inactive_.back().Get();
        inactive_.pop_back();
        // A Ref can still resolve while its object is being destroyed, so that state is checked as
        // well.
        if (object && object->IsDestroying()) object = nullptr;
    }
    if (!object) {
        object = &make_();
        // Tagged once at creation; the tag stays on through later loans.
        object->AddComponent<PooledObject>().pool = this;
    }
    object->SetParent(nullptr);
    object->SetActive(true);
    return *object;
}

void QSimpleObjectPool::ReturnObject(engine::GameObject* object) {
    if (!object) return;
    auto* pooled = object->GetComponent<PooledObject>();
    if (pooled && pooled->pool == this) {
        object->SetParent(parent_.Get());
        object->SetActive(false);
        inactive_.emplace_back(object);
        return;
    }
    base::Log::Warning(object->Name() + " was returned to a pool it wasn't spawned from! Destroying.");
    engine::Destroy(*object);
}
