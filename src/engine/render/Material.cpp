/*
 * Holds a fixed set of drawing properties and finds them by comparing names. Each getter and
 * setter knows just the names of its own value type: another name reads as a default and is
 * ignored when set. A set that is accepted raises version_, which tells a reader holding an older
 * number to fetch the values again.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string name, BlendMode blend) {
    std::shared_ptr<Material> material(new Material());
    material->name_ = std::move(name);
    material->blend_ = blend;
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy has its own colours and rectangles but shares the blurred texture with the source.
    std::shared_ptr<Material> copy(new Material(*this));
    copy->name_ = name_ + " (Instance)";
    // Counting restarts, so a version number means something only together with the material it
    // came from.
    copy->version_ = 0;
    return copy;
}

bool Material::HasProperty(std::string_view property) const {
    // Tells a colour that was set, even to white, from one never set, although GetColor returns
    // white for both.
    if (property == "_Color") return color_.has_value();
    if (property == "_TintColor") return tintColor_.has_value();
    if (property == "_MaskArea") return maskArea_.has_value();
    // Present once a blurred texture is attached, even while the size is still 0.
    if (property == "_Size") return blurred_ != nullptr || blurSize_ != 0.0f;
    if (property == "_MaskOutside") return maskOutside_;
    if (property == "_RectArr") return !rectArr_.empty();
    return false;
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color" && color_) return *color_;
    if (property == "_TintColor" && tintColor_) return *tintColor_;
    return Color{};
}

void Material::SetColor(std::string_view property, const Color& color) {
    if (property == "_Color") {
        color_ = color;
    } else if (property == "_TintColor") {
        tintColor_ = color;
    } else {
        // Leaves before the increment, so an unknown name does not look like a change.
        return;
    }
    ++version_;
}

glm::vec4 Material::GetVector(std::string_view property) const {
    if (property == "_MaskArea" && maskArea_) return *maskArea_;
    return glm::vec4(0.0f);
}

void Material::SetVector(std::string_view property, const glm::vec4& value) {
    if (property != "_MaskArea") return;
    maskArea_ = value;
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    if (property == "_Size") return blurSize_;
    if (property == "_MaskOutside") return maskOutside_ ? 1.0f : 0.0f;
    return 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == "_Size") {
        blurSize_ = value;
    } else if (property == "_MaskOutside") {
        // Any non-zero value switches it on, so 0.5 reads back as 1.
        maskOutside_ = value != 0.0f;
    } else {
        return;
    }
    ++version_;
}

const std::vector<glm::vec4>& Material::GetVectorArray(std::string_view property) const {
    // The function returns a reference, so the empty answer must outlive the call.
    static const std::vector<glm::vec4> kNone;
    return property == "_RectArr" ? rectArr_ : kNone;
}

void Material::SetVectorArray(std::string_view property, const std::vector<glm::vec4>& values) {
    // Setting an equal array is not a change, whereas the other setters raise the version even for
    // the same value.
    if (property != "_RectArr" || rectArr_ == values) return;
    rectArr_.assign(values.begin(), values.end());
    ++version_;
}

Color Material::Tint() const {
    Color tint{};
    // Starts from white and skips unset colours, so they have no effect; two reds of 0.5 combine
    // to 0.25.
    for (const auto* color : {&color_, &tintColor_}) {
        if (!*color) continue;
        tint.r *= (*color)->r;
        tint.g *= (*color)->g;
        tint.b *= (*color)->b;
        tint.a *= (*color)->a;
    }
    return tint;
}

}  // namespace engine
