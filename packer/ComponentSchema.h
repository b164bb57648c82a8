#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packer {

// What components exist, with their fields and button methods, as the game declares them next to
// each class and `pomvale schema` prints them. Without a schema file, templates are checked for
// their own structure only and component contents pass unchecked.
class ComponentSchema {
public:
    struct Field {
        std::string kind;    // "float", "asset", "enum", ... as the game names field kinds
        std::string detail;  // "sprite" for a sprite, "method" for a button method, enum names, ...
        bool IsSprite() const { return kind == "asset" && detail == "sprite"; }
        bool IsMethod() const { return detail == "method"; }
    };
    struct Component {
        std::map<std::string, Field> fields;  // the class's own fields and those of its bases
        std::vector<std::string> methods;     // methods a button may call, bases' included
    };

    // A schema that knows nothing and accepts every component.
    ComponentSchema() = default;
    // Reads {"classes": {"Full.Name": {"short", "base", "fields": {"f": {"kind", "detail"}},
    // "methods": ["M"]}}}; PackError when it cannot.
    static ComponentSchema FromFile(const std::filesystem::path& file);
    static ComponentSchema FromText(const std::string& text, const std::string& file);

    bool Active() const { return active_; }
    // A class by its full name, or by its short name when only one class has it.
    const Component* Find(const std::string& name) const;
    // The schema's bytes, so that a changed schema rebuilds the bundles it checked.
    const std::string& Source() const { return source_; }

private:
    bool active_ = false;
    std::map<std::string, Component> components_;
    std::map<std::string, std::vector<std::string>> byShortName_;
    std::string source_;
};

}  // namespace packer
