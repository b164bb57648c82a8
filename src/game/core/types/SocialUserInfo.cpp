#include "game/core/types/SocialUserInfo.h"

#include <cstddef>

namespace QSocial {

namespace {

// The byte length of a UTF-8 sequence from its lead byte; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string GetNameDescription(const std::string& name, int len) {
    if (name.empty() || len < 3) return name;
    // Walk by UTF-16 units: a character beyond the basic plane counts as two.
    std::size_t units = 0;
    std::size_t keepBytes = std::string::npos;
    const std::size_t keepUnits = static_cast<std::size_t>(len - 3);
    for (std::size_t at = 0; at < name.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(name[at]));
        if (at + length > name.size()) length = name.size() - at;
        std::size_t width = length == 4 ? 2 : 1;
        if (units + width > keepUnits && keepBytes == std::string::npos) keepBytes = at;
        units += width;
        at += length;
    }
    if (units < static_cast<std::size_t>(len)) return name;
    return name.substr(0, keepBytes == std::string::npos ? name.size() : keepBytes) + "...";
}

}  // namespace QSocial
