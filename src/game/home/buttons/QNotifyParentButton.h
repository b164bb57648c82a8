#pragma once

#include <memory>

#include "base/Connection.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Template;
}

// A button that groups others: it lights its red dot or its new-feature mark whenever one of its
// children lights one, and clears both when it is clicked.
class QNotifyParentButton : public engine::Component {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("goRedmark", &QNotifyParentButton::goRedmark);
        c.Field("newFeatureScale", &QNotifyParentButton::newFeatureScale);
    }

    void SetNotify(bool notify);
    void SetNewFeature(bool show, const std::shared_ptr<const engine::Template>& mark);
    void OnButtonClick();

    engine::Ref<engine::GameObject> goRedmark;
    float newFeatureScale = 1.0f;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _newFeatureObj;
    base::Connection _click;
};
