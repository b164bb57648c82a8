#include "packer/ComponentSchema.h"

#include "packer/Diagnostics.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace packer {

ComponentSchema ComponentSchema::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file.string(), 0, "cannot read the schema");
    std::stringstream text;
    text << in.rdbuf();
    ComponentSchema schema;
    schema.active_ = true;
    schema.source_ = text.str();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(schema.source_);
    } catch (const nlohmann::json::parse_error& error) {
        throw PackError(file.string(), 0, std::string("schema is not JSON: ") + error.what());
    }
    if (!json.is_object() || !json.contains("components") || !json["components"].is_object())
        throw PackError(file.string(), 0, "schema needs an object \"components\"");
    for (const auto& [name, body] : json["components"].items()) {
        Component component;
        if (body.contains("fields") && body["fields"].is_object()) {
            for (const auto& [field, type] : body["fields"].items())
                component.fields[field] = type.is_string() ? type.get<std::string>() : std::string();
        }
        if (body.contains("methods") && body["methods"].is_array()) {
            for (const auto& method : body["methods"])
                if (method.is_string()) component.methods.push_back(method.get<std::string>());
        }
        schema.components_[name] = std::move(component);
    }
    return schema;
}

const ComponentSchema::Component* ComponentSchema::Find(const std::string& name) const {
    auto found = components_.find(name);
    return found == components_.end() ? nullptr : &found->second;
}

}  // namespace packer
