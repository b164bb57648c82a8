#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace YAML {
class Node;
}

namespace packer {

class ComponentSchema;
class Diagnostics;

// Turns a YAML template that builds on others ("use: widgets/popup" with parameters) into one
// plain JSON tree of objects and components, the form the game instantiates. It checks what it
// can know itself (keys, parameters, that every used template exists) and, given a schema, that
// every component, field, method and sprite is known.
class TemplateFlattener {
public:
    // `sprites` are the sprite names of every bundle; a template may show any of them.
    TemplateFlattener(std::filesystem::path assetsRoot, const ComponentSchema& schema,
                      const std::set<std::string>& sprites, Diagnostics& diagnostics);
    ~TemplateFlattener();

    // The assets of another kind ("clip", "animator") that fields may name, each as "bundle:name".
    // A field gives "bundle:name", or a bare name of the bundle being packed, as the game reads
    // it. Kinds left unknown pass unchecked.
    void KnowAssets(const std::string& kind, const std::set<std::string>& names) { assets_[kind] = &names; }
    void SetOwnBundle(std::string bundle) { ownBundle_ = std::move(bundle); }

    // False when the template has problems; they are in the diagnostics.
    bool Flatten(const std::filesystem::path& file, nlohmann::ordered_json& out);

    // The file a "use" value names: assets/<use>.prefab.yaml.
    static constexpr const char* kExtension = ".prefab.yaml";

private:
    struct Param;
    struct Scope;
    struct Pending;

    nlohmann::ordered_json Object(const YAML::Node& node, const Scope& scope, bool root);
    nlohmann::ordered_json Used(const YAML::Node& node, const Scope& scope, bool root);
    nlohmann::ordered_json Value(const YAML::Node& node, const Scope& scope);
    void SetProperty(nlohmann::ordered_json& object, const std::string& key, const YAML::Node& value, const Scope& scope);
    void MergeComponents(nlohmann::ordered_json& object, const YAML::Node& components, const Scope& scope);
    void CheckField(const std::string& component, const std::string& field, const YAML::Node& value,
                    const nlohmann::ordered_json& converted, const Scope& scope);
    const YAML::Node& Load(const std::filesystem::path& file);
    void Report(const std::string& file, int line, std::string message);

    std::filesystem::path root_;
    const ComponentSchema& schema_;
    const std::set<std::string>& sprites_;
    std::map<std::string, const std::set<std::string>*> assets_;
    std::string ownBundle_;
    Diagnostics& diagnostics_;
    std::map<std::filesystem::path, std::unique_ptr<YAML::Node>> loaded_;
    std::vector<Pending> pendingMethods_;
    std::set<std::string> methods_;
    int problems_ = 0;
};

}  // namespace packer
