/*
 * Loads YAML text and converts its nodes to JSON or to single typed values. ScalarToJson alone
 * decides what type a plain scalar has, and ToJson, Number and Bool share it, so a value is read
 * alike in a tree and as a required setting. Load, Number, Text and Bool throw a PackError at the
 * first problem, whereas CheckKeys adds to the diagnostics and goes on.
 */
#include "packer/Yaml.h"

#include "packer/Diagnostics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace packer::yaml {

YAML::Node Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file.string(), 0, "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return YAML::Load(text.str());
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0, messages from 1.
        throw PackError(file.string(), error.mark.line + 1, "YAML syntax: " + error.msg);
    }
}

int Line(const YAML::Node& node) {
    // Tested first because asking an invalid node, such as a failed lookup, for its mark throws.
    if (!node.IsDefined()) return 0;
    const YAML::Mark mark = node.Mark();
    return mark.is_null() ? 0 : mark.line + 1;
}

// yaml-cpp tags a quoted or block scalar without a tag of its own as "!", which is how a quoted
// "12" is told from a plain 12.
bool IsPlainScalar(const YAML::Node& node) { return node.IsScalar() && node.Tag() != "!"; }

namespace {

nlohmann::ordered_json ScalarToJson(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    if (!IsPlainScalar(node)) return text;
    // Just these spellings count: yes, on or TRUE stay text.
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    if (text == "null" || text == "~" || text.empty()) return nullptr;
    const char* begin = text.data();
    const char* end = begin + text.size();
    long long whole = 0;
    // The integer comes first so that 12 does not turn into 12.0. Each attempt must use up the
    // whole text: 1.5 stops at the dot and is read as a real, 1.5x fits neither and stays text. A
    // whole number too large for 64 bits also falls through to the real.
    auto [wholeEnd, wholeError] = std::from_chars(begin, end, whole);
    if (wholeError == std::errc() && wholeEnd == end) return whole;
    double real = 0;
    auto [realEnd, realError] = std::from_chars(begin, end, real);
    if (realError == std::errc() && realEnd == end) return real;
    return text;
}

}  // namespace

nlohmann::ordered_json ToJson(const YAML::Node& node) {
    switch (node.Type()) {
    case YAML::NodeType::Scalar:
        return ScalarToJson(node);
    case YAML::NodeType::Sequence: {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& item : node) array.push_back(ToJson(item));
        return array;
    }
    case YAML::NodeType::Map: {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // If a key is repeated, the later value replaces the earlier one.
        for (const auto& entry : node) object[entry.first.Scalar()] = ToJson(entry.second);
        return object;
    }
    default:
        return nullptr;
    }
}

int CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> allowed, const std::string& file,
              Diagnostics& diagnostics, std::string_view what) {
    // Anything but a mapping passes with 0, so the caller has to check the shape itself.
    if (!map.IsMap()) return 0;
    int unknown = 0;
    for (const auto& entry : map) {
        const std::string& key = entry.first.Scalar();
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            diagnostics.Add(file, Line(entry.first), fmt::format("unknown {} '{}'", what, key));
            ++unknown;
        }
    }
    return unknown;
}

double Number(const YAML::Node& node, const std::string& file, std::string_view what) {
    // A list or a mapping becomes null here and fails the test below, as does a quoted "3", which
    // is text.
    const nlohmann::ordered_json value = node.IsScalar() ? ScalarToJson(node) : nlohmann::ordered_json();
    if (!value.is_number()) throw PackError(file, Line(node), fmt::format("{} must be a number", what));
    return value.get<double>();
}

// Takes the scalar as written, so a plain 12 is accepted and gives "12".
std::string Text(const YAML::Node& node, const std::string& file, std::string_view what) {
    if (!node.IsScalar()) throw PackError(file, Line(node), fmt::format("{} must be text", what));
    return node.Scalar();
}

bool Bool(const YAML::Node& node, const std::string& file, std::string_view what) {
    const nlohmann::ordered_json value = node.IsScalar() ? ScalarToJson(node) : nlohmann::ordered_json();
    if (!value.is_boolean()) throw PackError(file, Line(node), fmt::format("{} must be true or false", what));
    return value.get<bool>();
}

}  // namespace packer::yaml
