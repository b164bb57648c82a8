#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// A full-screen darkening layer with clear holes that also filters touches: a touch inside an
// allowed region passes to what lies below, any other is caught. The tutorial opens the element a
// step is about with it, and the HUD opens the board while a booster is aimed.
// TODO(feature): the holes in the image's material and the touch filter come with the tutorial;
// until then the layer keeps the rectangles it is given.
class QIntroMask : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QIntroMask>& c) {
        c.Field("IsBlockTouch", &QIntroMask::IsBlockTouch);
        c.Field("highlightBorder", &QIntroMask::highlightBorder);
    }

    engine::RectTransform* TouchableArea() const { return _touchableArea.Get(); }
    void SetTouchableArea(engine::RectTransform* area) {
        _touchableArea = engine::Ref<engine::RectTransform>(area);
    }
    engine::RectTransform* MaskTransform() const { return _maskTransform.Get(); }
    void SetMaskTransform(engine::RectTransform* area) {
        _maskTransform = engine::Ref<engine::RectTransform>(area);
    }

    bool IsBlockTouch = true;
    engine::Ref<engine::RectTransform> highlightBorder;

private:
    engine::Ref<engine::RectTransform> _touchableArea;
    engine::Ref<engine::RectTransform> _maskTransform;
};
