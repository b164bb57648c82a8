/*
 * Turns a JSON description of classes into a lookup of components. FromFile reads the bytes and
 * hands them to FromText, which works in two passes: it collects what each class declares itself,
 * then walks up the bases to fold in what is inherited. The first pass must be complete before the
 * second starts, as a base may be listed after the class that names it. Find reads the two maps
 * that the second pass fills.
 */
#include "packer/ComponentSchema.h"

#include "packer/Diagnostics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace packer {

namespace {

using nlohmann::json;

// A value of another type reads as an empty string, so a null or a number counts the same as a
// missing entry.
std::string TextOf(const json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// One class's own entry, before its bases are folded in.
struct Declared {
    std::string shortName;
    std::string base;
    ComponentSchema::Component own;
};

}  // namespace

ComponentSchema ComponentSchema::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file.string(), 0, "cannot read the schema");
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

ComponentSchema ComponentSchema::FromText(const std::string& text, const std::string& file) {
    ComponentSchema schema;
    schema.active_ = true;
    schema.source_ = text;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        throw PackError(file, 0, std::string("schema is not JSON: ") + error.what());
    }
    if (!root.is_object() || !root.contains("classes") || !root["classes"].is_object())
        throw PackError(file, 0, "schema needs an object \"classes\" (the output of `pomvale schema`)");

    std::map<std::string, Declared> declared;
    for (const auto& [name, body] : root["classes"].items()) {
        if (!body.is_object()) throw PackError(file, 0, fmt::format("schema: class '{}' is not an object", name));
        Declared entry;
        entry.shortName = body.contains("short") ? TextOf(body["short"]) : std::string();
        entry.base = body.contains("base") ? TextOf(body["base"]) : std::string();
        if (body.contains("fields") && body["fields"].is_object()) {
            for (const auto& [field, description] : body["fields"].items()) {
                // A field whose description is not an object is still recorded, with empty kind
                // and detail, so its name stays known.
                Field read;
                if (description.is_object()) {
                    read.kind = description.contains("kind") ? TextOf(description["kind"]) : std::string();
                    read.detail = description.contains("detail") ? TextOf(description["detail"]) : std::string();
                }
                entry.own.fields[field] = std::move(read);
            }
        }
        if (body.contains("methods") && body["methods"].is_array()) {
            for (const auto& method : body["methods"])
                if (method.is_string()) entry.own.methods.push_back(method.get<std::string>());
        }
        declared[name] = std::move(entry);
    }

    // A class also has every field and method of its bases.
    for (const auto& [name, entry] : declared) {
        Component merged;
        std::set<std::string> seen;
        // Goes from the class itself towards its furthest base. emplace keeps an entry that is
        // already there, so when a class and its base both describe "speed", the class's own
        // description wins. The walk stops at an empty base, at one the schema does not declare,
        // or at one met before, so bases that form a cycle cannot loop forever.
        for (const Declared* at = &entry; at;) {
            for (const auto& [field, description] : at->own.fields) merged.fields.emplace(field, description);
            merged.methods.insert(merged.methods.end(), at->own.methods.begin(), at->own.methods.end());
            auto base = declared.find(at->base);
            if (at->base.empty() || base == declared.end() || !seen.insert(at->base).second) break;
            at = &base->second;
        }
        schema.components_[name] = std::move(merged);
        if (!entry.shortName.empty() && entry.shortName != name) schema.byShortName_[entry.shortName].push_back(name);
    }
    return schema;
}

const ComponentSchema::Component* ComponentSchema::Find(const std::string& name) const {
    auto found = components_.find(name);
    if (found != components_.end()) return &found->second;
    auto shortName = byShortName_.find(name);
    // Null stands for an unknown name and for a short name that several classes share. Otherwise
    // the pointer leads into this schema's own map and is valid only while the schema lives.
    if (shortName == byShortName_.end() || shortName->second.size() != 1) return nullptr;
    return &components_.at(shortName->second.front());
}

}  // namespace packer
