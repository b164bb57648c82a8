#pragma once

#include "engine/gui/UiImage.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/ui/layout/AdapterStart.h"

// A background picture that covers its canvas: native size at the world origin, scaled up until
// both sides are covered.
class UIBackgroundAdapt : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<UIBackgroundAdapt>& c) {
        c.Field("image", &UIBackgroundAdapt::_image);
    }

    void Adapt();

    engine::Ref<engine::UiImage> _image;

protected:
    void Start() override;
    void Update() override;

private:
    AdapterScreen _screen;
};
