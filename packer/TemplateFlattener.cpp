/*
 * Turns a YAML template into one plain JSON object tree with its nested uses expanded, its
 * parameters filled in and its components checked against the schema. Flatten starts the walk.
 * Object handles a mapping written in place, and Used handles one that names another template; the
 * two recurse through children and nested uses, passing a Scope that says which file and
 * parameters a node belongs to. Scalars go through Value before SetProperty or CheckField looks at
 * them, so checks see resolved values. Problems that leave the walk able to go on are counted by
 * Report, while a PackError ends the run. Method names are collected on the way and compared at
 * the end.
 */
#include "packer/TemplateFlattener.h"

#include "packer/BundleName.h"
#include "packer/ComponentSchema.h"
#include "packer/Diagnostics.h"
#include "packer/TemplateForm.h"
#include "packer/Yaml.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace packer {

using nlohmann::ordered_json;

namespace {

// Properties of an object, in the order they appear in the output.
constexpr std::string_view kProperties[] = {"name", "at", "size", "anchor", "pivot", "rotation",
                                            "scale", "active", "layer", "order"};
// Counts the outermost template too: with 32 files in the chain, a further use is refused, which
// leaves room for 31 nested uses.
constexpr int kMaxDepth = 32;

bool IsProperty(const std::string& key) {
    return std::find(std::begin(kProperties), std::end(kProperties), key) != std::end(kProperties);
}

// ASCII letters, digits and underscore, and a digit may lead. So "$5" is read as a reference to a
// parameter named 5, while "$5.00" fails on the dot and stays text.
bool IsIdentifier(std::string_view text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Properties first in their fixed order, then components and children: easy to read and diff.
ordered_json Canonical(ordered_json object) {
    // Keys outside these two lists would be dropped here, so a new kind of key in Object or Used
    // has to be added to them as well.
    ordered_json sorted = ordered_json::object();
    for (std::string_view key : kProperties)
        if (object.contains(key)) sorted[std::string(key)] = std::move(object[std::string(key)]);
    for (const char* key : {"components", "children"})
        if (object.contains(key)) sorted[key] = std::move(object[key]);
    return sorted;
}

// Text goes in without quotes and other values as JSON: 3 becomes "3" and a list [1,2] becomes
// "[1,2]".
std::string AsText(const ordered_json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

// A parameter's value as bound where the template was used, with where that was.
struct TemplateFlattener::Param {
    // Already expanded in the scope of whoever gave it, so a '$' left in it is not expanded again
    // when the parameter is used.
    ordered_json value;
    std::string file;
    int line = 0;
};

// The context for reading nodes of one file: where to report, and what '$' names mean there. A
// node must be read with the scope of the file it is written in, not that of the template it ends
// up in.
struct TemplateFlattener::Scope {
    std::string file;
    std::map<std::string, Param> params;
    std::vector<std::filesystem::path> chain;  // the templates being used, outermost first
};

// A method name seen in a field, kept with its position until the components of the whole template
// are known.
struct TemplateFlattener::Pending {
    std::string file;
    int line = 0;
    std::string method;
};

TemplateFlattener::TemplateFlattener(std::filesystem::path assetsRoot, const ComponentSchema& schema,
                                     const std::set<std::string>& sprites, Diagnostics& diagnostics)
    : root_(std::move(assetsRoot)), schema_(schema), sprites_(sprites), diagnostics_(diagnostics) {}

// Defined here, where Pending is a complete type, because destroying the list of pending methods
// needs that.
TemplateFlattener::~TemplateFlattener() = default;

// For problems that let the walk continue, so one run can show several. The count makes Flatten
// return false even though the walk finishes.
void TemplateFlattener::Report(const std::string& file, int line, std::string message) {
    diagnostics_.Add(file, line, std::move(message));
    ++problems_;
}

// Parses a file once and keeps the result between Flatten calls. The node sits behind a pointer,
// so a reference held by Used stays good while nested uses load more files.
const YAML::Node& TemplateFlattener::Load(const std::filesystem::path& file) {
    auto found = loaded_.find(file);
    if (found != loaded_.end()) return *found->second;
    auto node = std::make_unique<YAML::Node>(yaml::Load(file));
    return *loaded_.emplace(file, std::move(node)).first->second;
}

// Returns true when nothing was reported. A PackError leaves `out` as it was, but after mere
// reports `out` is filled and must not be taken as valid without looking at the result.
bool TemplateFlattener::Flatten(const std::filesystem::path& file, ordered_json& out) {
    problems_ = 0;
    pendingMethods_.clear();
    methods_.clear();
    try {
        const YAML::Node& node = Load(file);
        if (!node.IsMap()) throw PackError(file.string(), yaml::Line(node), "a template is a mapping of keys");
        // The file itself opens the chain, so a template that uses itself is caught at the first
        // use.
        Scope scope{file.string(), {}, {file}};
        out = Object(node, scope, true);
        if (!out.contains("name")) {
            std::string stem = file.filename().string();
            stem.resize(stem.size() - std::string_view(kExtension).size());
            // The name is put into a fresh object first because ordered_json keeps insertion
            // order; adding it to `out` would place it last.
            ordered_json named = ordered_json::object();
            named["name"] = stem;
            named.update(out);
            out = std::move(named);
        }
    } catch (const PackError& error) {
        diagnostics_.Add(error.problem());
        return false;
    }
    // A button may call a method of any component of the template it lies in.
    for (const Pending& pending : pendingMethods_)
        if (!methods_.count(pending.method)) Report(pending.file, pending.line, fmt::format("unknown method '{}'", pending.method));
    std::vector<std::string> shapeProblems;
    out = TemplateForm::Convert(out, shapeProblems);
    for (std::string& problem : shapeProblems) Report(file.string(), 0, std::move(problem));
    return problems_ == 0;
}

// `root` is true for the top mapping of a template file, whether flattened directly or used by
// another. That is where `params` is accepted; on a child it is an unknown key.
ordered_json TemplateFlattener::Object(const YAML::Node& node, const Scope& scope, bool root) {
    if (!node.IsMap()) throw PackError(scope.file, yaml::Line(node), "an object is a mapping of keys");
    if (node["use"]) return Used(node, scope, root);
    ordered_json object = ordered_json::object();
    for (const auto& entry : node) {
        const std::string key = entry.first.Scalar();
        if (IsProperty(key)) {
            SetProperty(object, key, entry.second, scope);
        } else if (key == "components") {
            MergeComponents(object, entry.second, scope);
        } else if (key == "children") {
            if (!entry.second.IsSequence()) {
                Report(scope.file, yaml::Line(entry.second), "children must be a list of objects");
                continue;
            }
            ordered_json& children = object["children"] = ordered_json::array();
            for (const auto& child : entry.second) children.push_back(Object(child, scope, false));
        } else if (key == "params" && root) {
            continue;  // the template's own parameter list, read where it is used
        } else if (key == "with") {
            Report(scope.file, yaml::Line(entry.first), "'with' needs 'use'");
        } else {
            Report(scope.file, yaml::Line(entry.first), fmt::format("unknown key '{}'", key));
        }
    }
    return Canonical(std::move(object));
}

// Works in a fixed order: find the template, bind defaults, bind the given values, expand the
// template, then lay the remaining keys of this node over the result. Binding must be complete
// before the expansion, which reads the parameters.
ordered_json TemplateFlattener::Used(const YAML::Node& node, const Scope& scope, bool root) {
    const YAML::Node use = node["use"];
    const std::string name = yaml::Text(use, scope.file, "use");
    std::string why;
    if (!BundleName::Normalise(name, &why)) throw PackError(scope.file, yaml::Line(use), "use: " + why);
    const std::filesystem::path file = root_ / (name + kExtension);
    if (!std::filesystem::is_regular_file(file))
        throw PackError(scope.file, yaml::Line(use), fmt::format("unknown template '{}' (no {})", name, file.string()));
    // The chain follows one path of nesting, so two siblings may use the same template. If A uses
    // B and B uses A, the chain is A, B when A turns up again, and this throws.
    if (std::find(scope.chain.begin(), scope.chain.end(), file) != scope.chain.end())
        throw PackError(scope.file, yaml::Line(use), fmt::format("template '{}' uses itself", name));
    if (scope.chain.size() >= kMaxDepth) throw PackError(scope.file, yaml::Line(use), "templates nest too deep");

    const YAML::Node& used = Load(file);
    if (!used.IsMap()) throw PackError(file.string(), yaml::Line(used), "a template is a mapping of keys");
    // Parameters of the using template are not inherited. To hand one down it must be passed on,
    // as in `title: $title`.
    Scope inner{file.string(), {}, scope.chain};
    inner.chain.push_back(file);
    const YAML::Node declared = used["params"];
    if (declared && !declared.IsMap()) throw PackError(file.string(), yaml::Line(declared), "params must map names to defaults");
    // Defaults are read with no parameters in scope, so a default that refers to another parameter
    // is reported as unknown.
    Scope defaults{file.string(), {}, inner.chain};
    if (declared) {
        for (const auto& entry : declared)
            inner.params[entry.first.Scalar()] = Param{Value(entry.second, defaults), file.string(), yaml::Line(entry.second)};
    }
    auto bind = [&](const YAML::Node& key, const YAML::Node& value) {
        const std::string param = key.Scalar();
        if (!inner.params.count(param)) {
            Report(scope.file, yaml::Line(key), fmt::format("unknown key '{}': not a parameter of {}", param, name));
            return;
        }
        // The value is read in the caller's scope, so "$x" here means the caller's x even when the
        // used template has an x too.
        inner.params[param] = Param{Value(value, scope), scope.file, yaml::Line(value)};
    };
    if (const YAML::Node with = node["with"]) {
        if (!with.IsMap()) throw PackError(scope.file, yaml::Line(with), "with must map parameters to values");
        for (const auto& entry : with) bind(entry.first, entry.second);
    }
    // Runs after `with`, so a parameter given both ways takes the value written directly on the
    // node.
    for (const auto& entry : node) {
        const std::string key = entry.first.Scalar();
        // A parameter named like a property ("size") is the parameter: the used template says where it goes.
        if (key != "use" && key != "with" && key != "components" && key != "children" && !(root && key == "params") &&
            inner.params.count(key))
            bind(entry.first, entry.second);
    }

    // The used mapping may itself hold a `use`, in which case this leads back into Used one level
    // deeper.
    ordered_json object = Object(used, inner, true);
    // The overlay comes after the expansion so that the user's properties replace the template's,
    // component fields merge into its components, and children are appended to its children.
    for (const auto& entry : node) {
        const std::string key = entry.first.Scalar();
        if (key == "use" || key == "with" || (root && key == "params") || inner.params.count(key)) continue;
        if (IsProperty(key)) {
            SetProperty(object, key, entry.second, scope);
        } else if (key == "components") {
            MergeComponents(object, entry.second, scope);
        } else if (key == "children") {
            if (!entry.second.IsSequence()) {
                Report(scope.file, yaml::Line(entry.second), "children must be a list of objects");
                continue;
            }
            if (!object.contains("children")) object["children"] = ordered_json::array();
            for (const auto& child : entry.second) object["children"].push_back(Object(child, scope, false));
        } else {
            // A key naming a child of the used template adds objects under that child.
            ordered_json* slot = nullptr;
            // Looks at direct children, not deeper ones; when several share the name, the last is
            // taken.
            if (object.contains("children"))
                for (auto& child : object["children"])
                    if (child.value("name", "") == key) slot = &child;
            if (!slot) {
                Report(scope.file, yaml::Line(entry.first), fmt::format("unknown key '{}'", key));
                continue;
            }
            if (!entry.second.IsSequence()) {
                Report(scope.file, yaml::Line(entry.second), fmt::format("'{}' adds objects: give a list", key));
                continue;
            }
            if (!slot->contains("children")) (*slot)["children"] = ordered_json::array();
            for (const auto& child : entry.second) (*slot)["children"].push_back(Object(child, scope, false));
            *slot = Canonical(std::move(*slot));
        }
    }
    // Sorted again because the overlay may have added a property, such as `at`, behind the
    // components.
    return Canonical(std::move(object));
}

// Expands parameters in values at any depth of lists and maps; map keys are copied as written.
ordered_json TemplateFlattener::Value(const YAML::Node& node, const Scope& scope) {
    if (node.IsSequence()) {
        ordered_json array = ordered_json::array();
        for (const auto& item : node) array.push_back(Value(item, scope));
        return array;
    }
    if (node.IsMap()) {
        ordered_json object = ordered_json::object();
        for (const auto& entry : node) object[entry.first.Scalar()] = Value(entry.second, scope);
        return object;
    }
    // A null node becomes JSON null.
    if (!node.IsScalar()) return nullptr;
    const std::string& text = node.Scalar();
    if (text.find('$') == std::string::npos) return yaml::ToJson(node);
    // "$name" alone takes the parameter's value with its type; inside text, "${name}" is replaced.
    if (text.size() > 1 && text[0] == '$' && IsIdentifier(std::string_view(text).substr(1))) {
        auto found = scope.params.find(text.substr(1));
        if (found == scope.params.end()) {
            Report(scope.file, yaml::Line(node), fmt::format("unknown parameter '{}'", text));
            return nullptr;
        }
        return found->second.value;
    }
    // The mixed form gives text: with n = 3, "$n" yields the number 3 but "${n}" yields "3". "$$"
    // stands for one dollar sign, and a '$' before anything else is kept as it is.
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '$') {
            result += '$';
            ++i;
        } else if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '{') {
            // In "a${n}b" the '$' is at 1 and the brace closes at 4, so the name is the one
            // character from 3, and the loop resumes at 5.
            const size_t close = text.find('}', i);
            const std::string param = close == std::string::npos ? std::string() : text.substr(i + 2, close - i - 2);
            auto found = scope.params.find(param);
            // A missing closing brace is reported like an unknown name, with an empty one, and the
            // text comes back unexpanded.
            if (close == std::string::npos || found == scope.params.end()) {
                Report(scope.file, yaml::Line(node), fmt::format("unknown parameter '${{{}}}'", param));
                return text;
            }
            result += AsText(found->second.value);
            i = close;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Checks the converted value, so a property given as "$size" is judged by what the parameter
// holds. A wrong value is reported and still stored, replacing an earlier one.
void TemplateFlattener::SetProperty(ordered_json& object, const std::string& key, const YAML::Node& value, const Scope& scope) {
    ordered_json converted = Value(value, scope);
    if (key == "at" || key == "size" || key == "anchor" || key == "pivot" || key == "scale") {
        const bool pair = converted.is_array() && converted.size() == 2 && converted[0].is_number() && converted[1].is_number();
        // Scale may be a single number, as in 2 instead of [2, 2].
        const bool uniform = key == "scale" && converted.is_number();
        auto isPair = [](const ordered_json& v) { return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number(); };
        // An anchor may also be two corners: [0.5, 0.5] is a pair, [[0, 0], [1, 1]] a stretch.
        const bool stretch = key == "anchor" && converted.is_array() && converted.size() == 2 && isPair(converted[0]) &&
                             isPair(converted[1]);
        if (key == "anchor" && !pair && !stretch)
            Report(scope.file, yaml::Line(value), "anchor must be [x, y] or [[x0, y0], [x1, y1]]");
        else if (!pair && !uniform && !stretch) Report(scope.file, yaml::Line(value), fmt::format("{} must be [x, y]", key));
    } else if ((key == "rotation" || key == "order") && !converted.is_number()) {
        Report(scope.file, yaml::Line(value), fmt::format("{} must be a number", key));
    } else if (key == "active" && !converted.is_boolean()) {
        Report(scope.file, yaml::Line(value), "active must be true or false");
    } else if ((key == "name" || key == "layer") && !converted.is_string()) {
        Report(scope.file, yaml::Line(value), fmt::format("{} must be text", key));
    }
    object[key] = std::move(converted);
}

// Merges field by field: {text: A, size: 3} overlaid with {text: B} gives {text: B, size: 3}. A
// field that holds a list or map is replaced whole.
void TemplateFlattener::MergeComponents(ordered_json& object, const YAML::Node& components, const Scope& scope) {
    if (!components.IsMap()) {
        Report(scope.file, yaml::Line(components), "components must map component names to fields");
        return;
    }
    ordered_json& target = object["components"];
    if (!target.is_object()) target = ordered_json::object();
    for (const auto& entry : components) {
        const std::string name = entry.first.Scalar();
        const ComponentSchema::Component* declared = schema_.Find(name);
        // Without an active schema, names pass unchecked; `declared` may then be null, and
        // CheckField returns early for such a component.
        if (schema_.Active() && !declared) {
            Report(scope.file, yaml::Line(entry.first), fmt::format("unknown component '{}'", name));
            continue;
        }
        // Components from used templates add their methods to the same set, so a method may be
        // called across template boundaries.
        if (declared) methods_.insert(declared->methods.begin(), declared->methods.end());
        ordered_json& fields = target[name];
        if (!fields.is_object()) fields = ordered_json::object();
        // A component with no fields is still added, and one the template already gave keeps its
        // fields.
        if (entry.second.IsNull()) continue;
        if (!entry.second.IsMap()) {
            Report(scope.file, yaml::Line(entry.second), fmt::format("{} must map fields to values", name));
            continue;
        }
        for (const auto& field : entry.second) {
            ordered_json converted = Value(field.second, scope);
            CheckField(name, field.first.Scalar(), field.second, converted, scope);
            fields[field.first.Scalar()] = std::move(converted);
        }
    }
}

void TemplateFlattener::CheckField(const std::string& component, const std::string& field, const YAML::Node& value,
                                   const ordered_json& converted, const Scope& scope) {
    const ComponentSchema::Component* declared = schema_.Find(component);
    if (!declared) return;
    auto type = declared->fields.find(field);
    if (type == declared->fields.end()) {
        Report(scope.file, yaml::Line(value), fmt::format("unknown field '{}' of {}", field, component));
        return;
    }
    // A value that came through a parameter is blamed on the line that gave it.
    std::string file = scope.file;
    int line = yaml::Line(value);
    // Applies when the whole value is "$name". For "${name}" the lookup is for "{name}", finds
    // nothing, and the field's own line stands.
    if (value.IsScalar() && value.Scalar().size() > 1 && value.Scalar()[0] == '$') {
        auto param = scope.params.find(value.Scalar().substr(1));
        if (param != scope.params.end()) {
            file = param->second.file;
            line = param->second.line;
        }
    }
    // Sprite and method names are checked when they are non-empty text; an empty one passes, and
    // names inside a list are not looked into.
    if (!converted.is_string() || converted.get<std::string>().empty()) return;
    const std::string text = converted.get<std::string>();
    if (type->second.IsSprite() && !sprites_.count(text)) {
        Report(file, line, fmt::format("unknown sprite '{}'", text));
    } else if (type->second.IsMethod()) {
        // Put off until the end of Flatten, since the component that declares the method may come
        // later in the walk.
        pendingMethods_.push_back(Pending{file, line, text});
    }
}

}  // namespace packer
