#pragma once

#include "game/config/TableEnums.h"

#include <span>
#include <string_view>

namespace tablegen {

// The name table of an enum that table cells may name, by the enum's type name; null when a
// column list names an enum the game does not declare.
struct EnumInfo {
    std::string_view typeName;
    std::span<const EnumNameEntry> names;
    std::string_view header;  // the leaf header that declares it
};

const EnumInfo* FindEnum(std::string_view typeName);

}  // namespace tablegen
