/*
 * Expands one YAML particle recipe into JSON templates, one for each family member, or a single
 * one when there is no family. Expand reads the defaults, lays each member's values over them, and
 * has Expander walk the same system node once per member with that member's parameters. Lesser
 * problems are added to the shared diagnostics and the walk goes on, so one run can report
 * several. A structural error throws PackError, which ends the recipe and is recorded by Expand.
 */
#include "packer/ParticleRecipe.h"

#include "packer/Diagnostics.h"
#include "packer/Yaml.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <map>

namespace packer {

using nlohmann::ordered_json;

namespace {

using Params = std::map<std::string, ordered_json>;

// Fields of one particle system as the game's ParticleSystem component reads them, and the
// keys of its object: name, at, turn (degrees about z, which aims a cone) and children.
const std::initializer_list<std::string_view> kSystemKeys = {
    "name", "at", "turn", "order", "duration", "loop", "start_delay", "lifetime", "speed", "size", "rotation",
    "angular_speed", "color", "gravity", "rate", "bursts", "shape", "radius", "cone_angle", "max_particles", "space",
    "scale_with_transform", "seed", "sprite", "blend", "size_over_life", "color_over_life",
    "alpha_over_life", "speed_over_life", "trail", "play_on_awake", "ribbon", "children"};

// Fields of the ribbon a system's object may leave behind it (the game's TrailRenderer).
const std::initializer_list<std::string_view> kRibbonKeys = {
    "time", "width", "end_width", "color", "end_color", "min_vertex_distance", "emitting", "sprite", "blend"};

// Strings are taken as they are because dump() would put JSON quotes around them; the number 3
// becomes "3".
std::string Text(const ordered_json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Fills parameters into YAML nodes while turning them into JSON. It keeps references to the path,
// the diagnostics and the sprite names, so all three must outlive it. Parameters are passed with
// each call, which lets one expander serve a whole family.
class Expander {
public:
    Expander(const std::string& file, Diagnostics& diagnostics, const std::set<std::string>& sprites)
        : file_(file), diagnostics_(diagnostics), sprites_(sprites) {}

    // "$name" takes a parameter's value with its type; "{name}" inside text takes its text.
    ordered_json Value(const YAML::Node& node, const Params& params) {
        // Lists and mappings are walked to the bottom, so a parameter may stand at any depth.
        // Mapping keys are copied as written; only values are substituted.
        if (node.IsSequence()) {
            ordered_json array = ordered_json::array();
            for (const auto& item : node) array.push_back(Value(item, params));
            return array;
        }
        if (node.IsMap()) {
            ordered_json object = ordered_json::object();
            for (const auto& entry : node) object[entry.first.Scalar()] = Value(entry.second, params);
            return object;
        }
        const std::string& text = node.IsScalar() ? node.Scalar() : std::string();
        // With size = 0.4, "$size" gives the number 0.4 and "{size}" gives the text "0.4". A lone
        // "$" stays plain text. An unknown name is reported and gives null, so that the walk can
        // go on.
        if (text.size() > 1 && text[0] == '$') {
            auto found = params.find(text.substr(1));
            if (found != params.end()) return found->second;
            diagnostics_.Add(file_, yaml::Line(node), fmt::format("unknown parameter '{}'", text));
            return nullptr;
        }
        if (text.find('{') != std::string::npos && node.IsScalar()) return Interpolate(text, params, yaml::Line(node));
        return yaml::ToJson(node);
    }

    // With color = red, "shard_{color}" becomes "shard_red". A "{" with no "}" after it is kept as
    // an ordinary character, and an unknown name is reported and adds nothing. Inserted text is
    // not scanned again, so braces inside a value start no further substitution.
    std::string Interpolate(const std::string& text, const Params& params, int line) {
        std::string result;
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
            if (close == std::string::npos) {
                result += text[i];
                continue;
            }
            const std::string name = text.substr(i + 1, close - i - 1);
            auto found = params.find(name);
            if (found == params.end()) diagnostics_.Add(file_, line, fmt::format("unknown parameter '{{{}}}'", name));
            else result += Text(found->second);
            i = close;
        }
        return result;
    }

    // Builds the object for one system and, by recursion, its children. Keys that name or place
    // the object stay on the object; the rest become fields of its ParticleSystem component. The
    // name argument is the fallback for a system without its own.
    ordered_json System(const YAML::Node& node, const Params& params, const std::string& name) {
        yaml::CheckKeys(node, kSystemKeys, file_, diagnostics_);
        ordered_json object = ordered_json::object();
        object["name"] = node["name"] ? Text(Value(node["name"], params)) : name;
        if (node["at"]) object["at"] = Value(node["at"], params);
        // The object's "rotation" comes from "turn". The recipe's own "rotation" key is a separate
        // value that ends up among the component's fields.
        if (node["turn"]) object["rotation"] = Value(node["turn"], params);
        if (node["order"]) object["order"] = Value(node["order"], params);
        ordered_json fields = ordered_json::object();
        for (const auto& entry : node) {
            const std::string key = entry.first.Scalar();
            if (key == "name" || key == "at" || key == "turn" || key == "order" || key == "children" || key == "ribbon")
                continue;
            fields[key] = Value(entry.second, params);
            // Looked up after substitution, so a sprite given as a parameter is tested with each
            // member's value.
            if (key == "sprite" && fields[key].is_string() && !sprites_.count(fields[key].get<std::string>()))
                diagnostics_.Add(file_, yaml::Line(entry.second), fmt::format("unknown sprite '{}'", fields[key].get<std::string>()));
        }
        object["components"] = {{"ParticleSystem", std::move(fields)}};
        if (const YAML::Node ribbon = node["ribbon"]) object["components"]["TrailRenderer"] = Ribbon(ribbon, params);
        if (const YAML::Node children = node["children"]) {
            if (!children.IsSequence()) throw PackError(file_, yaml::Line(children), "children must be a list of systems");
            ordered_json list = ordered_json::array();
            int index = 0;
            for (const auto& child : children) {
                if (!child.IsMap()) throw PackError(file_, yaml::Line(child), "a system is a mapping of fields");
                // The index counts named children too: an unnamed second child is "system2" even
                // when the first has a name.
                list.push_back(System(child, params, fmt::format("system{}", ++index)));
            }
            object["children"] = std::move(list);
        }
        return object;
    }

private:
    // The ribbon's fields, checked as the system's are; it draws on its object's sorting order.
    ordered_json Ribbon(const YAML::Node& node, const Params& params) {
        if (!node.IsMap()) throw PackError(file_, yaml::Line(node), "a ribbon is a mapping of fields");
        yaml::CheckKeys(node, kRibbonKeys, file_, diagnostics_);
        ordered_json fields = ordered_json::object();
        for (const auto& entry : node) {
            const std::string key = entry.first.Scalar();
            fields[key] = Value(entry.second, params);
            if (key == "sprite" && fields[key].is_string() && !sprites_.count(fields[key].get<std::string>()))
                diagnostics_.Add(file_, yaml::Line(entry.second), fmt::format("unknown sprite '{}'", fields[key].get<std::string>()));
        }
        return fields;
    }

    const std::string& file_;
    Diagnostics& diagnostics_;
    const std::set<std::string>& sprites_;
};

}  // namespace

// Compares problem counts because the diagnostics may already hold problems from before this call.
// Templates appended before a problem was found stay in `out`, so the caller must check the result
// before using them.
bool ParticleRecipe::Expand(const std::filesystem::path& file, const std::string& stem, std::vector<ordered_json>& out) {
    const std::string path = file.string();
    const size_t before = diagnostics_.Count();
    try {
        const YAML::Node root = yaml::Load(file);
        if (!root.IsMap()) throw PackError(path, yaml::Line(root), "a particle recipe is a mapping of keys");
        yaml::CheckKeys(root, {"name", "params", "family", "system"}, path, diagnostics_);
        const YAML::Node system = root["system"];
        if (!system || !system.IsMap()) throw PackError(path, yaml::Line(root), "a particle recipe needs a system: {...}");
        Expander expander(path, diagnostics_, sprites_);
        Params defaults;
        if (const YAML::Node params = root["params"]) {
            if (!params.IsMap()) throw PackError(path, yaml::Line(params), "params must map names to defaults");
            // Defaults are expanded against an empty parameter set, so a default that refers to
            // another parameter is reported as unknown. Members' values follow the same rule.
            for (const auto& entry : params) defaults[entry.first.Scalar()] = expander.Value(entry.second, {});
        }
        std::vector<std::pair<Params, int>> members;
        if (const YAML::Node family = root["family"]) {
            if (!family.IsSequence() || family.size() == 0)
                throw PackError(path, yaml::Line(family), "family must list its members' parameters");
            for (const auto& member : family) {
                if (!member.IsMap()) throw PackError(path, yaml::Line(member), "a member maps parameters to values");
                // A member lists only what differs from the defaults. A key without a default is
                // reported but still stored, so that later mistakes are reported in the same run.
                Params params = defaults;
                for (const auto& entry : member) {
                    if (!defaults.count(entry.first.Scalar()))
                        diagnostics_.Add(path, yaml::Line(entry.first), fmt::format("unknown key '{}': not in params", entry.first.Scalar()));
                    params[entry.first.Scalar()] = expander.Value(entry.second, {});
                }
                members.emplace_back(std::move(params), yaml::Line(member));
            }
        } else {
            members.emplace_back(defaults, yaml::Line(root));
        }
        const std::string pattern = root["name"] ? yaml::Text(root["name"], path, "name") : stem;
        // Stops before any template is made, since a fixed name would be shared by all members. A
        // brace alone does not make names differ: under "shard_{color}", red and blue give two
        // names, but two red members of different size collide, and the set below reports the
        // second at its own line.
        if (members.size() > 1 && pattern.find('{') == std::string::npos)
            throw PackError(path, yaml::Line(root["name"]), "a family needs a name with a {parameter}, so that its effects differ");
        std::set<std::string> names;
        for (const auto& [params, line] : members) {
            const std::string name = expander.Interpolate(pattern, params, yaml::Line(root["name"]));
            if (!names.insert(name).second) diagnostics_.Add(path, line, fmt::format("effect '{}' is made twice", name));
            out.push_back(expander.System(system, params, name));
        }
    } catch (const PackError& error) {
        diagnostics_.Add(error.problem());
    }
    return diagnostics_.Count() == before;
}

}  // namespace packer
