#pragma once

#include <memory>

#include "base/Connection.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/buttons/QNotifyParentButton.h"

namespace engine {
class Template;
}

// A home feature button: it registers under its id while it exists and shows what the button
// manager holds for that id: shown or hidden (or locked), its red dot and its new-feature mark.
class QNotifyButton : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("id", &QNotifyButton::id);
        c.Field("parentButton", &QNotifyButton::parentButton);
        c.Field("goRedmark", &QNotifyButton::goRedmark);
        c.Field("goLock", &QNotifyButton::goLock);
    }

    void SetVisible(bool visible);
    void SetNotify(bool notify);
    void SetNewFeature(bool show, const std::shared_ptr<const engine::Template>& mark);
    void ActiveParentButtonNotify();
    void ActiveParentButtonNewFeature(const std::shared_ptr<const engine::Template>& mark);
    void OnButtonClick();

    MenuButtonId id = MenuButtonId::Daily_Bonus;
    engine::Ref<QNotifyParentButton> parentButton;
    engine::Ref<engine::GameObject> goRedmark;
    engine::Ref<engine::GameObject> goLock;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _newFeatureObj;
    base::Connection _click;
};
