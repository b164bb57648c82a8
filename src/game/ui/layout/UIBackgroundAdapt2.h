#pragma once

#include "engine/gui/UiImage.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/ui/layout/AdapterStart.h"

// A background that covers the main canvas at its picture's aspect, keeping a marked spot (a
// character, a door) on the same place of the picture.
class UIBackgroundAdapt2 : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<UIBackgroundAdapt2>& c) {
        c.Field("image", &UIBackgroundAdapt2::_image);
        c.Field("refPoint", &UIBackgroundAdapt2::refPoint);
    }

    void Adapt();

    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::GameObject> refPoint;

protected:
    void Start() override;
    void Update() override;

private:
    AdapterScreen _screen;
};
