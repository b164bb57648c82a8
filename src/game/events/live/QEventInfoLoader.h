#pragma once

#include <string>

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/EventName.h"

namespace engine {
class GameObject;
}

// Places a live event's info widget into a level dialog while that event is open: the candy
// shop's for a player without a failed play in a row, the garden's whenever it runs. It loads at
// most once and gives its bundle back when it goes.
class QEventInfoLoader : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("eventName", &QEventInfoLoader::eventName);
    }

    void Disable() { _disable = true; }
    // Loads now, for dialogs that need the widget before it would start.
    engine::GameObject* ManualLoad() { return LoadInfo(); }
    // The widget, or null when it is not wanted, cannot load or was loaded already.
    engine::GameObject* LoadInfo();

    EventName eventName = EventName::DaviShop;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _disable = false;
    bool _isInited = false;
    std::string _bundleName;
};
