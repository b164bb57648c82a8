/*
 * Builds object trees, either from a JSON template or by copying an existing object, in two
 * passes. The first creates objects and components under an inactive root; the second fills in the
 * component fields, once the objects they may refer to exist, and then the root gets its active
 * state. An InstantiateContext goes through both passes with the root for path lookups, the pairs
 * of original and copy, and the list of problems. Faulty input does not abort a build: it is
 * recorded as a problem, the rest is still built, and the list is logged near the end.
 */
#include "engine/scene/Template.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A component made while building, with the fields it gets once the whole tree exists.
struct PendingFields {
    Component* component;
    const ClassInfo* info;
    // Points into the template's own JSON, which must outlive the builder; null when the entry has
    // no "fields" key.
    const Json* fields;
    std::string where;
};

// Changes out only when it returns true. A missing key gives false without a problem; a value of
// the wrong shape gives false and records one.
bool ReadVector(const Json& node, const char* key, glm::vec3& out, InstantiateContext& ctx, const std::string& where) {
    if (!node.contains(key)) return false;
    const Json& value = node[key];
    if (value.is_array() && (value.size() == 2 || value.size() == 3)) {
        bool numbers = true;
        for (const Json& element : value) numbers = numbers && element.is_number();
        if (numbers) {
            out.x = value[0].get<float>();
            out.y = value[1].get<float>();
            // With two numbers z keeps what the caller passed in: position [3, 4] over (0, 0, 5)
            // gives (3, 4, 5).
            if (value.size() == 3) out.z = value[2].get<float>();
            return true;
        }
    }
    ctx.Problem(fmt::format("{}: \"{}\" must be [x, y] or [x, y, z]", where, key));
    return false;
}

void ReadPose(const Json& node, GameObject& object, InstantiateContext& ctx, const std::string& where) {
    Transform& transform = object.GetTransform();
    glm::vec3 position = transform.LocalPosition();
    if (ReadVector(node, "position", position, ctx, where)) transform.SetLocalPosition(position);
    if (node.contains("rotation")) {
        if (node["rotation"].is_number()) {
            transform.SetLocalRotation(node["rotation"].get<float>());
        } else {
            ctx.Problem(fmt::format("{}: \"rotation\" must be a number of degrees", where));
        }
    }
    glm::vec3 scale = transform.LocalScale();
    // A single number is tried first; anything else under "scale" goes to ReadVector, which takes
    // a list or reports it.
    if (node.contains("scale") && node["scale"].is_number()) {
        transform.SetLocalScale(node["scale"].get<float>());
    } else if (ReadVector(node, "scale", scale, ctx, where)) {
        transform.SetLocalScale(scale);
    }
}

// A missing or malformed value counts as active; only the malformed one is reported.
bool ReadActive(const Json& node, InstantiateContext& ctx, const std::string& where) {
    if (!node.contains("active")) return true;
    if (node["active"].is_boolean()) return node["active"].get<bool>();
    ctx.Problem(fmt::format("{}: \"active\" must be true or false", where));
    return true;
}

constexpr std::string_view kNodeKeys[] = {"name", "active", "position", "rotation", "scale", "components", "children"};

}  // namespace

// Builds one template node and its subtree; the subtree root stays inactive until fields are set.
class TemplateBuilder {
public:
    TemplateBuilder(InstantiateContext& ctx, const std::string& templateName) : ctx_(ctx), templateName_(templateName) {}

    // Recurses depth first, parent before children, and returns null only for a node that is not
    // an object. The loop over the children ignores that result, so a bad child costs its own
    // subtree while its siblings are still built.
    GameObject* Build(const Json& node, GameObject* parent, const std::string& path) {
        if (!node.is_object()) {
            ctx_.Problem(fmt::format("{}: a node must be an object", Where(path)));
            return nullptr;
        }
        const std::string where = Where(path);
        // Unknown keys are reported so that a misspelt one, such as "postion", does not just go
        // without effect.
        for (const auto& [key, value] : node.items()) {
            bool known = false;
            for (std::string_view candidate : kNodeKeys) known = known || key == candidate;
            if (!known) ctx_.Problem(fmt::format("{}: unknown key \"{}\"", where, key));
        }
        std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
        if (name.empty()) ctx_.Problem(fmt::format("{}: a node needs a \"name\"", where));
        GameObject& object = GameObject::Create(std::move(name), parent);
        if (path.empty()) {
            object.SetActive(false);  // nothing wakes before every field is set
            rootActive_ = ReadActive(node, ctx_, where);
        } else {
            object.SetActive(ReadActive(node, ctx_, where));
        }
        ReadPose(node, object, ctx_, where);
        if (node.contains("components")) AddComponents(node["components"], object, where);
        if (node.contains("children")) {
            const Json& children = node["children"];
            if (!children.is_array()) {
                ctx_.Problem(fmt::format("{}: \"children\" must be a list", where));
            } else {
                for (const Json& child : children) {
                    // This name only builds the path for messages: a child without a usable name
                    // under "Panel" shows up as "Panel/?".
                    const std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                                      ? child["name"].get<std::string>()
                                                      : "?";
                    Build(child, &object, path.empty() ? childName : path + "/" + childName);
                }
            }
        }
        return &object;
    }

    // The second pass, to be run after Build has returned and the context has its root. Each value
    // goes to the reader registered for its key; an unknown key or a malformed "fields" is
    // reported and skipped, and the others are still read.
    void SetFields() {
        for (const PendingFields& pending : pending_) {
            if (!pending.fields) continue;
            if (!pending.fields->is_object()) {
                ctx_.Problem(fmt::format("{}: \"fields\" must be an object", pending.where));
                continue;
            }
            for (const auto& [key, value] : pending.fields->items()) {
                const FieldInfo* field = pending.info->FindField(key);
                if (!field) {
                    ctx_.Problem(fmt::format("{}: {} has no field \"{}\"", pending.where, pending.info->fullName, key));
                    continue;
                }
                // Marks where the messages of this read begin: with 2 problems so far and one
                // added by read, the loop rewrites index 2 alone, so earlier messages do not get a
                // second place in front.
                const std::size_t before = ctx_.Problems().size();
                field->read(*pending.component, value, ctx_);
                // Codec messages lack the place; add it.
                for (std::size_t i = before; i < ctx_.Problems().size(); ++i) {
                    ctx_.ReplaceProblem(i, fmt::format("{}: {}.{}: {}", pending.where, pending.info->fullName, key,
                                                       ctx_.Problems()[i]));
                }
            }
        }
    }

    bool RootActive() const { return rootActive_; }

private:
    // Template "Menu" with path "Panel/Title" gives "Menu: Panel/Title"; an empty path gives just
    // "Menu".
    std::string Where(const std::string& path) const {
        return path.empty() ? templateName_ : templateName_ + ": " + path;
    }

    void AddComponents(const Json& list, GameObject& object, const std::string& where) {
        if (!list.is_array()) {
            ctx_.Problem(fmt::format("{}: \"components\" must be a list", where));
            return;
        }
        for (const Json& entry : list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                ctx_.Problem(fmt::format("{}: a component needs a \"type\"", where));
                continue;
            }
            for (const auto& [key, value] : entry.items()) {
                if (key != "type" && key != "enabled" && key != "fields") {
                    ctx_.Problem(fmt::format("{}: unknown component key \"{}\"", where, key));
                }
            }
            const std::string type = entry["type"].get<std::string>();
            const ClassInfo* info = ComponentRegistry::Instance().Find(type);
            // A registered class without an add function cannot be created from here and is
            // treated like an unknown one.
            if (!info || !info->add) {
                ctx_.Problem(fmt::format("{}: unknown component class \"{}\"", where, type));
                continue;
            }
            Component& component = info->add(object);
            if (entry.contains("enabled")) {
                if (entry["enabled"].is_boolean()) {
                    component.SetEnabled(entry["enabled"].get<bool>());
                } else {
                    ctx_.Problem(fmt::format("{}: \"enabled\" must be true or false", where));
                }
            }
            // The fields are only noted here, since a value may refer to an object further down
            // the tree that is not built yet.
            pending_.push_back({&component, info, entry.contains("fields") ? &entry["fields"] : nullptr, where});
        }
    }

    InstantiateContext& ctx_;
    const std::string& templateName_;
    std::vector<PendingFields> pending_;
    bool rootActive_ = true;
};

// ---------------------------------------------------------------------------------------------

Template::~Template() = default;

// Checks only the type of the root; what lies below is checked by the builder at each
// instantiation.
std::shared_ptr<const Template> Template::FromJson(const nlohmann::ordered_json& tree, std::string name,
                                                   std::string bundle) {
    if (!tree.is_object()) {
        base::Log::Errorf("template {}: the root must be an object", name);
        return nullptr;
    }
    std::shared_ptr<Template> made(new Template());
    made->name_ = std::move(name);
    made->bundle_ = std::move(bundle);
    // A deep copy, so the template does not depend on the caller's JSON staying alive.
    made->tree_ = std::make_unique<nlohmann::ordered_json>(tree);
    return made;
}

std::shared_ptr<const Template> Template::Parse(std::string_view jsonText, std::string name, std::string bundle) {
    base::Json tree;
    std::string why;
    if (!base::ParseJson(jsonText, tree, &why)) {
        base::Log::Errorf("template {}: not valid JSON: {}", name, why);
        return nullptr;
    }
    return FromJson(tree, std::move(name), std::move(bundle));
}

// An empty path names the root itself. Nothing resolves before the context has a root.
GameObject* InstantiateContext::ResolvePath(std::string_view path) const {
    if (!root_) return nullptr;
    return path.empty() ? root_ : root_->Find(path);
}

// Turns a reference into the copied tree into one to the copy and leaves others alone: if A and
// its child B were copied, B maps to the new B, while an object C outside the tree stays C and
// null stays null.
GameObject* InstantiateContext::Remap(GameObject* original) const {
    for (const auto& [from, to] : copies_) {
        if (from == original) return to;
    }
    return original;
}

Component* InstantiateContext::Remap(Component* original) const {
    for (const auto& [from, to] : componentCopies_) {
        if (from == original) return to;
    }
    return original;
}

// Walks up from the object and puts each parent's name in front: "Title", then "Panel/Title",
// stopping below the root. The result is empty for the root itself and also for an object outside
// its tree.
std::string InstantiateContext::PathOf(const GameObject& object) const {
    // Without this test the walk for an outside object would never meet root_ and would run past
    // the topmost parent into null.
    if (!root_ || !object.IsChildOf(*root_)) return {};
    std::string path;
    for (const GameObject* at = &object; at != root_; at = at->Parent()) {
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
}

void InstantiateContext::Problem(std::string message) { problems_.push_back(std::move(message)); }

void InstantiateContext::ReplaceProblem(std::size_t index, std::string message) {
    if (index < problems_.size()) problems_[index] = std::move(message);
}

namespace {

void LogProblems(const InstantiateContext& ctx) {
    for (const std::string& problem : ctx.Problems()) base::Log::Error(problem);
}

}  // namespace

GameObject& Instantiate(const Template& source, GameObject* parent) {
    InstantiateContext ctx;
    ctx.bundle_ = source.Bundle();
    TemplateBuilder builder(ctx, source.Name());
    GameObject* root = builder.Build(source.Tree(), parent, "");
    // A reference has to be returned, so if no root was built, an empty object with the template's
    // name takes its place.
    if (!root) root = &GameObject::Create(source.Name(), parent);
    // Must come before SetFields, as ResolvePath and PathOf give nothing without a root.
    ctx.root_ = root;
    builder.SetFields();
    LogProblems(ctx);
    // Comes last, because activating sooner would wake components whose fields are still unset.
    root->SetActive(builder.RootActive());
    return *root;
}

namespace {

GameObject& CopyNode(const GameObject& original, GameObject* parent, bool isRoot, InstantiateContext& ctx,
                     std::vector<std::pair<const Component*, Component*>>& components,
                     std::vector<std::pair<const GameObject*, GameObject*>>& objects) {
    GameObject& copy = GameObject::Create(original.Name(), parent);
    // Only the root is forced inactive; children take their own state at once, held back by the
    // inactive root above them.
    copy.SetActive(isRoot ? false : original.ActiveSelf());
    objects.emplace_back(&original, &copy);
    Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(original.GetTransform().LocalPosition());
    transform.SetLocalRotation(original.GetTransform().LocalRotation());
    transform.SetLocalScale(original.GetTransform().LocalScale());
    for (const auto& component : original.Components()) {
        // What is already marked for destruction but still in the tree is left out, here for
        // components and below for children.
        if (component->IsDestroying()) continue;
        const ClassInfo* info = component->Class();
        if (!info || !info->add) {
            ctx.Problem(fmt::format("{}: a component of an unregistered class was not copied", original.Path()));
            continue;
        }
        Component& made = info->add(copy);
        made.SetEnabled(component->Enabled());
        components.emplace_back(component.get(), &made);
    }
    const std::vector<GameObject*> children = original.Children();
    for (const GameObject* child : children) {
        if (!child->IsDestroying()) CopyNode(*child, &copy, false, ctx, components, objects);
    }
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    InstantiateContext ctx;
    // Built at the root and moved after, so that copying into the original's own subtree ends.
    GameObject& root = CopyNode(original, nullptr, true, ctx, ctx.componentCopies_, ctx.copies_);
    if (parent) root.SetParent(parent, false);
    ctx.root_ = &root;
    // Starts once all copies exist, so Remap can find the counterpart of a target anywhere in the
    // tree.
    for (const auto& [from, to] : ctx.componentCopies_) {
        // Climbs from the component's class through its bases, so that inherited fields are copied
        // too.
        for (const ClassInfo* info = to->Class(); info; info = info->base) {
            for (const FieldInfo& field : info->fields) {
                nlohmann::ordered_json value;
                // A field travels as a JSON value, written from the original and read into the
                // copy by the same read function that templates use.
                field.write(*from, value, ctx);
                field.read(*to, value, ctx);
            }
        }
    }
    LogProblems(ctx);
    root.SetActive(original.ActiveSelf());
    return root;
}

}  // namespace engine
