#pragma once

#include "base/EnumNames.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/ui/layout/AdapterStart.h"
#include "game/core/base/QComponentBase.h"

// Sizes a picture to its sprite and scales it to the screen's width, height or to cover it, so
// that artwork keeps its proportions on every phone.
class UIAdapter : public QComponentBase {
public:
    POMVALE_NESTED_ENUM(AdaptType, int, Width = 0, Height = 1, FullScreen = 2)

    static void Describe(engine::ClassBuilder<UIAdapter>& c) {
        c.Field("image", &UIAdapter::_image);
        c.Field("adaptType", &UIAdapter::adaptType);
        c.Field("maxScale", &UIAdapter::maxScale);
        c.Field("minScale", &UIAdapter::minScale);
    }

    void Adapt();

    engine::Ref<engine::UiImage> _image;
    AdaptType adaptType = AdaptType::Width;
    float maxScale = -1.0f;  // off unless above 0
    float minScale = -1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    AdapterScreen _screen;
};
