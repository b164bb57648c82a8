/*
 * Resolves a button sound to its table resource and wraps that name in an event.
 */
#include "game/core/events/catalogue/AudioEvents.h"

#include "game/config/QTableManager.h"

namespace GameEvents {

EventPtr<PlayAudio> PlayAudio::Create(::ButtonSound soundType) {
    auto entry = QTableManager::Instance().GetAudioByID(static_cast<int>(soundType));
    // A string argument selects the by-name overload, so no recursion.
    return Create(entry ? entry->Resource() : std::string("ui_button"));
}

}  // namespace GameEvents
