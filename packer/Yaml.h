#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace YAML {
class Node;
}

namespace packer {

class Diagnostics;

// Reading the packer's YAML sources with their file and line kept for messages.
namespace yaml {

// Parses a file; a syntax error becomes a PackError at its line.
YAML::Node Load(const std::filesystem::path& file);
// 1-based line of a node, 0 when it has none (a node built in code).
int Line(const YAML::Node& node);
// A scalar as JSON: plain true/false, null and numbers keep their type, quoted text stays text.
nlohmann::ordered_json ToJson(const YAML::Node& node);
// Reports every key of a mapping that is not listed, as "unknown key 'k'"; returns how many.
int CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> allowed, const std::string& file,
              Diagnostics& diagnostics, std::string_view what = "key");
// A required scalar of a given kind, or a PackError that names the file and line.
double Number(const YAML::Node& node, const std::string& file, std::string_view what);
std::string Text(const YAML::Node& node, const std::string& file, std::string_view what);
bool Bool(const YAML::Node& node, const std::string& file, std::string_view what);
bool IsPlainScalar(const YAML::Node& node);

}  // namespace yaml
}  // namespace packer
