#pragma once

#include "engine/anim/Animatable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

class GameObject;

// Fades a whole UI subtree as one: its alpha multiplies into every image and label below it, so
// a pop-up's frame, panel, ribbon and words fade together. It can also let taps through the
// subtree while it is on its way out. A clip's alpha curve on its object drives the group.
class CanvasGroup : public Component, public Animatable {
public:
    static void Describe(ClassBuilder<CanvasGroup>& c);

    float Alpha() const;
    void SetAlpha(float alpha);
    // When off, nothing below catches pointer input; the pointer reaches what lies underneath.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The product of the enabled groups' alphas on an object and all its parents.
    static float AlphaAbove(const GameObject& object);
    // Whether an enabled group on the object or a parent has ray casts turned off.
    static bool LetsRaycastsThrough(const GameObject& object);

    // A clip's colour keys drive only the alpha; a group has no hue and no sprite.
    Color AnimatedColor() const override { return {1.0f, 1.0f, 1.0f, Alpha()}; }
    void SetAnimatedColor(const Color& color) override { SetAlpha(color.a); }
    void SetAnimatedSprite(std::string_view) override {}

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
