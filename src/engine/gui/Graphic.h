#pragma once

#include "engine/anim/Animatable.h"
#include "engine/gui/UiMesh.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of everything a canvas draws: images and text labels. A graphic has a colour, may catch
// pointer input (ray-cast target) and adds its triangles, in world units, when its canvas draws.
// Clips tint it; on an object with a canvas group the clip's alpha fades the group instead, so
// that the whole subtree fades and not this graphic alone.
class Graphic : public Component, public Animatable {
public:
    static void Describe(ClassBuilder<Graphic>& c);

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // A material copy tints the graphic ("_Color", "_TintColor"); shared until one asks for its own.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    RectTransform& Rect() const;
    // The nearest canvas above (or on) this graphic's object.
    Canvas* GetCanvas() const;

    // The texture its triangles sample; null draws flat colour.
    virtual const Texture* MainTexture() const { return nullptr; }
    // Adds this graphic's triangles. Called only while it is active and enabled.
    virtual void Populate(UiMesh& mesh) const {}
    // Whether a point inside the rectangle (in the graphic's own space) catches input; images
    // with an alpha threshold refuse their transparent parts.
    virtual bool HitsLocalPoint(glm::vec2 local) const { return true; }
    // The colour vertices are drawn with: own colour times the material's tint. The alpha of the
    // canvas groups above is applied by the canvas as it draws.
    Color DrawColor() const;

    Color AnimatedColor() const override { return color_; }
    void SetAnimatedColor(const Color& color) override;
    // Images find the sprite by name; labels have none to swap and log it.
    void SetAnimatedSprite(std::string_view spriteName) override;

protected:
    Color color_;
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
