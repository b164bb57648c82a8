// Reading and writing field values for templates and copies (see ComponentClass.h).

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::fieldjson {
namespace {

using Json = nlohmann::ordered_json;

// Returns false so that a reader can report the problem and fail in one statement.
bool Wrong(const Json& json, std::string_view expected, InstantiateContext& ctx) {
    ctx.Problem(fmt::format("expected {}, found {}", expected, json.dump()));
    return false;
}

// Checks every element before writing any, so a failed read leaves out untouched. The caller
// provides room for count floats.
bool ReadFloats(const Json& json, float* out, std::size_t count, InstantiateContext& ctx, std::string_view what) {
    if (!json.is_array() || json.size() != count) return Wrong(json, what, ctx);
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) return Wrong(json, what, ctx);
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = json[i].get<float>();
    return true;
}

// Gives 0 to 15 in either letter case, or -1 for other characters: 'b' is 1 + 10 = 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A reference written by a copy: {"ref": [index, generation]} of the original's handle.
Object* ReadHandle(const Json& json) {
    // at() throws when the key is absent, so callers test contains("ref") first.
    const Json& ref = json.at("ref");
    // A malformed pair, such as one with a negative number or a fraction, gives null without a
    // reported problem.
    if (!ref.is_array() || ref.size() != 2 || !ref[0].is_number_unsigned() || !ref[1].is_number_unsigned()) {
        return nullptr;
    }
    return HandleTable::Resolve({ref[0].get<std::uint32_t>(), ref[1].get<std::uint32_t>()});
}

// Writes null for no object, which ReadObject and ReadComponent turn back into a null pointer.
// Index 12 with generation 3 becomes {"ref": [12, 3]}.
void WriteHandle(const Object* object, Json& out) {
    if (!object) {
        out = nullptr;
        return;
    }
    out = Json::object();
    out["ref"] = Json::array({object->GetHandle().index, object->GetHandle().generation});
}

}  // namespace

bool ReadBool(const Json& json, bool& out, InstantiateContext& ctx) {
    // Strict on type: 0, 1 and "true" are refused, and out keeps its old value.
    if (!json.is_boolean()) return Wrong(json, "true or false", ctx);
    out = json.get<bool>();
    return true;
}

bool ReadInt(const Json& json, std::int64_t& out, InstantiateContext& ctx) {
    if (json.is_number_integer()) {
        out = json.get<std::int64_t>();
        return true;
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // Accepts a float without a fraction: 3.0 survives the round trip and gives 3, while 3.5
        // is cut to 3, differs and is refused.
        if (value == static_cast<double>(static_cast<std::int64_t>(value))) {
            out = static_cast<std::int64_t>(value);
            return true;
        }
    }
    return Wrong(json, "a whole number", ctx);
}

bool ReadDouble(const Json& json, double& out, InstantiateContext& ctx) {
    // is_number covers integers too, so a field may be written as 5 instead of 5.0.
    if (!json.is_number()) return Wrong(json, "a number", ctx);
    out = json.get<double>();
    return true;
}

bool ReadString(const Json& json, std::string& out, InstantiateContext& ctx) {
    if (!json.is_string()) return Wrong(json, "a text", ctx);
    out = json.get<std::string>();
    return true;
}

bool ReadVec2(const Json& json, glm::vec2& out, InstantiateContext& ctx) {
    // Reads into a local, so out changes only after the whole list has been accepted.
    glm::vec2 read;
    if (!ReadFloats(json, &read.x, 2, ctx, "[x, y]")) return false;
    out = read;
    return true;
}

bool ReadVec3(const Json& json, glm::vec3& out, InstantiateContext& ctx) {
    glm::vec3 read;
    if (!ReadFloats(json, &read.x, 3, ctx, "[x, y, z]")) return false;
    out = read;
    return true;
}

bool ReadColor(const Json& json, Color& out, InstantiateContext& ctx) {
    constexpr std::string_view expected = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    if (json.is_array()) {
        // Alpha starts at 1, so a list of three numbers gives an opaque colour. List values are
        // taken as they are, without scaling or clamping.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (json.size() != 3 && json.size() != 4) return Wrong(json, expected, ctx);
        if (!ReadFloats(json, channels, json.size(), ctx, expected)) return false;
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    if (!json.is_string()) return Wrong(json, expected, ctx);
    const std::string text = json.get<std::string>();
    // The two lengths are '#' plus three or four digit pairs, which keeps the loop below within
    // the four channels.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return Wrong(json, expected, ctx);
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i + 1 < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return Wrong(json, expected, ctx);
        // Maps a byte to 0..1: in "#FF8000" the pair "80" is 8 * 16 + 0 = 128, which gives about
        // 0.502. Without a fourth pair alpha stays 1.
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Accepts null, a path or a copied handle. A path that finds nothing sets out to null, reports the
// problem and returns false.
bool ReadObject(const Json& json, GameObject*& out, InstantiateContext& ctx) {
    if (json.is_null()) {
        out = nullptr;
        return true;
    }
    if (json.is_string()) {
        const std::string path = json.get<std::string>();
        out = ctx.ResolvePath(path);
        if (!out) ctx.Problem(fmt::format("no object at \"{}\"", path));
        return out != nullptr;
    }
    if (json.is_object() && json.contains("ref")) {
        // The cast gives null when the handle belongs to something other than a GameObject. This
        // branch returns true whatever Remap yields, so a null reference is not a failure here.
        out = ctx.Remap(dynamic_cast<GameObject*>(ReadHandle(json)));
        return true;
    }
    return Wrong(json, "a path to an object", ctx);
}

bool ReadComponent(const Json& json, Component*& out, InstantiateContext& ctx, bool (*matches)(const Component*),
                   std::string_view className) {
    if (json.is_null()) {
        out = nullptr;
        return true;
    }
    if (json.is_object() && json.contains("ref")) {
        Component* component = ctx.Remap(dynamic_cast<Component*>(ReadHandle(json)));
        // A copied reference to a component that doesn't match becomes null instead of failing the
        // read.
        out = component && matches(component) ? component : nullptr;
        return true;
    }
    GameObject* object = nullptr;
    // Null and handles were dealt with above, so what succeeds here is a path. ReadObject has
    // already reported its own failure.
    if (!ReadObject(json, object, ctx) || !object) return false;
    // The first match in the object's component order wins, so an object with two matching
    // components gives the earlier one.
    for (const auto& component : object->Components()) {
        if (matches(component.get())) {
            out = component.get();
            return true;
        }
    }
    ctx.Problem(fmt::format("no component of the field's class at {}", json.dump()));
    (void)className;
    return false;
}

// These writers produce forms that the readers above accept.
void WriteBool(bool value, Json& out) { out = value; }
void WriteInt(std::int64_t value, Json& out) { out = value; }
void WriteDouble(double value, Json& out) { out = value; }
void WriteString(std::string_view value, Json& out) { out = std::string(value); }
void WriteVec2(const glm::vec2& value, Json& out) { out = Json::array({value.x, value.y}); }
void WriteVec3(const glm::vec3& value, Json& out) { out = Json::array({value.x, value.y, value.z}); }
// Written as numbers and not as "#RRGGBBAA", so channels aren't rounded to 1/255 steps and values
// outside 0..1 survive.
void WriteColor(const Color& value, Json& out) { out = Json::array({value.r, value.g, value.b, value.a}); }
void WriteObject(const GameObject* value, Json& out) { WriteHandle(value, out); }
void WriteComponent(const Component* value, Json& out) { WriteHandle(value, out); }

// Returns -1 for something that isn't a list, after reporting it, which keeps it apart from an
// empty list with size 0.
std::ptrdiff_t ArraySize(const Json& json, InstantiateContext& ctx) {
    if (!json.is_array()) {
        Wrong(json, "a list", ctx);
        return -1;
    }
    return static_cast<std::ptrdiff_t>(json.size());
}

// The index must be below ArraySize: reading through a const list neither checks the bound nor
// extends it.
const Json& ArrayAt(const Json& json, std::size_t index) { return json[index]; }
// Needed even when nothing is appended, so that an empty list comes out as [] and not null.
void MakeArray(Json& out) { out = Json::array(); }
// Adds a null slot for the caller to fill. Fill it before the next Append, which may move the
// elements and leave this reference dangling.
Json& Append(Json& out) {
    out.push_back(nullptr);
    return out.back();
}

}  // namespace engine::fieldjson
