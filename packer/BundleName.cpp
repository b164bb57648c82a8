/*
 * Checks a bundle name step by step, stopping at the first fault, and gives back its lower-case
 * form.
 */
#include "packer/BundleName.h"

#include <fmt/format.h>

namespace packer {

std::optional<std::string> BundleName::Normalise(std::string_view name, std::string* why) {
    auto refuse = [&](std::string_view reason) -> std::optional<std::string> {
        if (why) *why = fmt::format("bundle name '{}' refused: {}", name, reason);
        return std::nullopt;
    };
    if (name.empty()) return refuse("empty");
    if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':'))
        return refuse("absolute path");
    // Two dots are refused anywhere, so "a..b" fails as well as "../a".
    if (name.find("..") != std::string_view::npos) return refuse("contains \"..\"");
    std::string lower;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
                           c == '/' || (c >= 'A' && c <= 'Z');
        if (!plain) return refuse(fmt::format("odd character '{}'", c));
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // back() needs a character, which the check for an empty name has ensured.
    if (lower.back() == '/' || lower.find("//") != std::string::npos) return refuse("empty folder");
    // The added slashes let one search find a lone dot at either end too: "./a" is searched as
    // "/./a/".
    if (("/" + lower + "/").find("/./") != std::string::npos) return refuse("folder \".\"");
    return lower;
}

}  // namespace packer
