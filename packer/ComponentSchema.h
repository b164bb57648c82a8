#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packer {

// What components exist, with their fields and button methods, as the game declares them next to
// each class. The packer reads it from a JSON file; without one, templates are checked for their
// own structure only and component contents pass unchecked.
class ComponentSchema {
public:
    struct Component {
        std::map<std::string, std::string> fields;  // field name -> type ("sprite", "method", or any other)
        std::vector<std::string> methods;           // methods a button may call
    };

    // A schema that knows nothing and accepts every component.
    ComponentSchema() = default;
    // Reads {"components": {"Name": {"fields": {"f": "type"}, "methods": ["M"]}}}; PackError when it cannot.
    static ComponentSchema FromFile(const std::filesystem::path& file);

    bool Active() const { return active_; }
    const Component* Find(const std::string& name) const;
    // The schema's bytes, so that a changed schema rebuilds the bundles it checked.
    const std::string& Source() const { return source_; }

private:
    bool active_ = false;
    std::map<std::string, Component> components_;
    std::string source_;
};

}  // namespace packer
