/*
 * Checks names before they are used as paths or lookup keys, against one shared set of plain ASCII
 * characters. Bundle also folds capitals to lower case and can report why it refused; IsSafeAsset
 * only answers yes or no and leaves the name as it is.
 */
#include "engine/assets/AssetName.h"

#include <fmt/format.h>

namespace engine {
namespace {

bool Plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == '/';
}

}  // namespace

std::optional<std::string> AssetName::Bundle(std::string_view name, std::string* why) {
    auto refuse = [&](std::string_view reason) -> std::optional<std::string> {
        if (why) *why = fmt::format("bundle name '{}' refused: {}", name, reason);
        return std::nullopt;
    };
    if (name.empty()) return refuse("empty");
    // The colon test catches drive prefixes such as "C:".
    if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) return refuse("absolute path");
    if (name.find("..") != std::string_view::npos) return refuse("contains \"..\"");
    std::string lower;
    lower.reserve(name.size());
    for (char c : name) {
        if (!Plain(c)) return refuse(c == '\\' ? std::string("contains \"\\\"") : fmt::format("odd character '{}'", c));
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // The name is not empty here, so back() is valid, and a leading "/" has already been refused.
    if (lower.back() == '/' || lower.find("//") != std::string::npos) return refuse("empty folder");
    // The added slashes let one search find a "." folder at either end: "./a" becomes "/./a/" and
    // "a/." becomes "/a/./".
    if (("/" + lower + "/").find("/./") != std::string::npos) return refuse("folder \".\"");
    return lower;
}

bool AssetName::IsSafeAsset(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (!Plain(c) && c != ' ') return false;
    return true;
}

}  // namespace engine
