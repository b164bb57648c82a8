#pragma once

#include "engine/scene/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

// A flattened object template as the packer writes it (docs/templates.md): a tree of objects, each
// with its pose, active flag, components and their fields. Shared by every instance made from it.
class Template {
public:
    // `bundle` is the bundle the template came from, where the bare asset names of its fields are
    // looked for.
    static std::shared_ptr<const Template> FromJson(const nlohmann::ordered_json& tree, std::string name,
                                                    std::string bundle = {});
    static std::shared_ptr<const Template> Parse(std::string_view jsonText, std::string name, std::string bundle = {});
    ~Template();

    const std::string& Name() const { return name_; }
    const std::string& Bundle() const { return bundle_; }
    const nlohmann::ordered_json& Tree() const { return *tree_; }

private:
    Template() = default;
    std::string name_;
    std::string bundle_;
    std::unique_ptr<nlohmann::ordered_json> tree_;
};

// Resolves references while a subtree is built or copied: a field naming "body/count" finds that
// object under the template's root, and a reference into a copied subtree points at the copy.
class InstantiateContext {
public:
    GameObject& Root() const { return *root_; }
    // Path relative to the root ("" is the root itself); null when nothing is there.
    GameObject* ResolvePath(std::string_view path) const;
    // For copies: the copy of `original` when it lies inside the copied subtree, else `original`.
    GameObject* Remap(GameObject* original) const;
    Component* Remap(Component* original) const;
    // The path of `object` relative to the root, or empty when it lies outside the subtree.
    std::string PathOf(const GameObject& object) const;
    // The bundle of the template being built, empty for copies and templates made in code. An
    // asset field's bare name means an asset of this bundle.
    const std::string& Bundle() const { return bundle_; }

    // Collects "file: path: message" problems while reading fields; instantiation logs them.
    void Problem(std::string message);
    void ReplaceProblem(std::size_t index, std::string message);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    friend GameObject& Instantiate(const Template&, GameObject*);
    friend GameObject& Instantiate(const GameObject&, GameObject*);
    friend class TemplateBuilder;
    GameObject* root_ = nullptr;
    std::vector<std::pair<const GameObject*, GameObject*>> copies_;
    std::vector<std::pair<const Component*, Component*>> componentCopies_;
    std::vector<std::string> problems_;
    std::string bundle_;
};

// Builds a template's tree under `parent` (root when null). Components wake as they are added
// when their object is active; fields are set before any wake runs, as if loaded from a file.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);
// Copies a live subtree, with every reference into the subtree pointing at the copy.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
