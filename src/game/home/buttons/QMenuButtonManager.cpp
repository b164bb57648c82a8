/*
 * Keeps one record of flags per button id and passes each change on to the button registered under
 * that id. A setter writes the record first and then calls the button, so a change made while no
 * button is registered is simply held, and RegisterButton applies it once the button appears. The
 * buttons reach the records through one shared instance, built on first use.
 */
#include "game/home/buttons/QMenuButtonManager.h"

#include "game/home/buttons/QNotifyButton.h"

std::unique_ptr<QMenuButtonManager> QMenuButtonManager::_instance;

QMenuButtonManager& QMenuButtonManager::Instance() {
    if (!_instance) _instance = std::make_unique<QMenuButtonManager>();
    return *_instance;
}

void QMenuButtonManager::Reset() { _instance.reset(); }

// An id not seen before gets a new record with every flag false and no button, so asking for a
// state also creates it.
QMenuButtonManager::ButtonState& QMenuButtonManager::GetState(MenuButtonId id) { return _menuStateMap[id]; }

QMenuButtonManager::ButtonState& QMenuButtonManager::SetVisible(MenuButtonId id, bool visible) {
    ButtonState& state = GetState(id);
    if (state.visible == visible) return state;
    state.visible = visible;
    if (QNotifyButton* button = state.button.Get()) button->SetVisible(visible);
    return state;
}

QMenuButtonManager::ButtonState& QMenuButtonManager::SetNotify(MenuButtonId id, bool notify) {
    ButtonState& state = GetState(id);
    if (state.notify == notify) return state;
    state.notify = notify;
    if (QNotifyButton* button = state.button.Get()) {
        button->SetNotify(notify);
        // Switching on goes up to the parent; switching off does not, so one child going dark
        // leaves the parent's dot as it is.
        if (notify) button->ActiveParentButtonNotify();
    }
    return state;
}

QMenuButtonManager::ButtonState& QMenuButtonManager::SetNewFeature(MenuButtonId id, bool newFeature) {
    ButtonState& state = GetState(id);
    if (state.newFeature == newFeature) return state;
    state.newFeature = newFeature;
    if (QNotifyButton* button = state.button.Get()) {
        button->SetNewFeature(newFeature, _newFeatureObj);
        if (newFeature) button->ActiveParentButtonNewFeature(_newFeatureObj);
    }
    return state;
}

void QMenuButtonManager::RegisterButton(MenuButtonId id, QNotifyButton& button) {
    ButtonState& state = GetState(id);
    state.button = engine::Ref<QNotifyButton>(&button);
    button.SetNotify(state.notify);
    button.SetVisible(state.visible);
    button.SetNewFeature(state.newFeature, _newFeatureObj);
}

void QMenuButtonManager::UnregisterButton(MenuButtonId id, const QNotifyButton& button) {
    auto found = _menuStateMap.find(id);
    if (found == _menuStateMap.end()) return;
    // If a second button has taken over the id before the first is destroyed, the comparison keeps
    // the late call of the first from dropping the second.
    if (found->second.button.Get() == &button) found->second.button = {};
}
