/*
 * Rewrites one readable object at a time into its engine form, recursing from the root into the
 * children. Whether an object is UI is settled before anything else, since it decides where `at`,
 * `layer` and `order` go, and the answer is handed down to its children. Messages gather in the
 * caller's list without ending the walk, so a tree comes back even when there are problems.
 */
#include "packer/TemplateForm.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace packer {

namespace {

using nlohmann::ordered_json;

// Once an object is UI, everything below it is too. Otherwise the presence of a key decides,
// whatever its value.
bool IsUi(const ordered_json& node, bool parentUi) {
    if (parentUi) return true;
    for (const char* key : {"size", "anchor", "pivot"})
        if (node.contains(key)) return true;
    if (node.contains("components") && node["components"].is_object())
        for (const char* type : {"RectTransform", "Canvas", "Image", "Text"})
            if (node["components"].contains(type)) return true;
    return false;
}

// Anchors are one point [x, y] (both corners together) or two, [[x0, y0], [x1, y1]], to stretch.
bool SetAnchors(const ordered_json& anchor, ordered_json& fields) {
    // The first element tells the two forms apart: [0.5, 0.5] becomes both corners, while [[0, 0],
    // [1, 1]] gives anchorMin [0, 0] and anchorMax [1, 1].
    if (anchor.is_array() && anchor.size() == 2 && anchor[0].is_number()) {
        fields["anchorMin"] = anchor;
        fields["anchorMax"] = anchor;
        return true;
    }
    if (anchor.is_array() && anchor.size() == 2 && anchor[0].is_array() && anchor[1].is_array()) {
        fields["anchorMin"] = anchor[0];
        fields["anchorMax"] = anchor[1];
        return true;
    }
    // `fields` is still untouched here, so the caller can report the anchor and go on with the
    // rest of the rectangle.
    return false;
}

ordered_json Node(const ordered_json& node, bool parentUi, const std::string& path, std::vector<std::string>& problems) {
    const bool ui = IsUi(node, parentUi);
    ordered_json out = ordered_json::object();
    out["name"] = node.value("name", "");
    if (node.contains("active")) out["active"] = node["active"];
    if (node.contains("at") && !ui) {
        ordered_json position = node["at"];
        // A flat position gets z 0: [3, 4] becomes [3, 4, 0]. Other lengths pass through as
        // written.
        if (position.is_array() && position.size() == 2) position.push_back(0);
        out["position"] = std::move(position);
    }
    if (node.contains("rotation")) out["rotation"] = node["rotation"];
    if (node.contains("scale")) {
        ordered_json scale = node["scale"];
        // The missing z of a scale is 1, not 0, which would flatten the object: [2, 2] becomes [2,
        // 2, 1].
        if (scale.is_array() && scale.size() == 2) scale.push_back(1);
        out["scale"] = std::move(scale);
    }

    ordered_json components = ordered_json::array();
    const ordered_json written = node.contains("components") && node["components"].is_object() ? node["components"]
                                                                                               : ordered_json::object();
    if (ui) {
        ordered_json rect = ordered_json::object();
        if (node.contains("anchor") && !SetAnchors(node["anchor"], rect))
            problems.push_back(fmt::format("{}: anchor must be [x, y] or [[x0, y0], [x1, y1]]", path));
        if (node.contains("at")) rect["anchoredPosition"] = node["at"];
        if (node.contains("size")) rect["sizeDelta"] = node["size"];
        if (node.contains("pivot")) rect["pivot"] = node["pivot"];
        // Merged last, so a field written out under RectTransform wins over the shorthand for it.
        if (written.contains("RectTransform")) rect.update(written["RectTransform"]);
        components.push_back({{"type", "RectTransform"}, {"fields", std::move(rect)}});
        if (node.contains("layer") || node.contains("order") || written.contains("Canvas")) {
            ordered_json canvas = ordered_json::object();
            if (node.contains("layer")) canvas["sortingLayer"] = node["layer"];
            if (node.contains("order")) canvas["sortingOrder"] = node["order"];
            // Set before the written Canvas is merged, so that Canvas can still turn it off. A
            // Canvas without layer or order does not get it.
            if (node.contains("layer") || node.contains("order")) canvas["overrideSorting"] = true;
            if (written.contains("Canvas")) canvas.update(written["Canvas"]);
            components.push_back({{"type", "Canvas"}, {"fields", std::move(canvas)}});
        }
    } else if (node.contains("layer") || node.contains("order")) {
        problems.push_back(fmt::format("{}: layer and order sort a canvas: give this object a size or a UI component", path));
    }
    for (const auto& [type, fields] : written.items()) {
        // Both were added above with their merged fields; passing them on here would add them
        // twice.
        if (ui && (type == "RectTransform" || type == "Canvas")) continue;
        components.push_back({{"type", type}, {"fields", fields}});
    }
    // A UI object has at least its RectTransform here; a plain object without components gets no
    // such key.
    if (!components.empty()) out["components"] = std::move(components);

    if (node.contains("children") && node["children"].is_array()) {
        ordered_json children = ordered_json::array();
        for (const ordered_json& child : node["children"]) {
            // The "?" serves only the path in messages. The root adds nothing to that path, so a
            // grandchild reads as "Panel/Icon".
            const std::string name = child.value("name", "?");
            children.push_back(Node(child, ui, path.empty() ? name : path + "/" + name, problems));
        }
        out["children"] = std::move(children);
    }
    return out;
}

}  // namespace

ordered_json TemplateForm::Convert(const ordered_json& readable, std::vector<std::string>& problems) {
    return Node(readable, false, "", problems);
}

}  // namespace packer
