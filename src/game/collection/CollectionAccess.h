#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QUserCollectionData.h"

// What the collection's screens read of the running game: the player record, its collection, and
// the objects they show and hide.
namespace collection {

inline QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

inline QUserCollectionData* Record() {
    QUserData* player = Player();
    return player ? &player->collectionData() : nullptr;
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace collection
