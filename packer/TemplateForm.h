#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace packer {

// Turns the readable tree that designers write (`at`, `size`, `anchor`, `pivot`, `layer`, `order`
// on objects; components as a map of names to fields) into the form the engine instantiates
// (docs/templates.md): a pose of `position`, `rotation` and `scale`, and a list of components,
// each `{"type", "fields"}`, in the order they are added.
//
// An object is a UI element when it or an object above it has a size, anchors, a pivot,
// a RectTransform, a Canvas, an Image or a Text. On a UI element `at`, `size`, `anchor`
// and `pivot` are fields of its RectTransform, added first, and `layer` and `order` make it a
// Canvas that sorts itself; elsewhere `at` is the position. Problems are messages for `file`.
class TemplateForm {
public:
    static nlohmann::ordered_json Convert(const nlohmann::ordered_json& readable, std::vector<std::string>& problems);
};

}  // namespace packer
