/*
 * Raises the std::invalid_argument errors of the enum parsers, outside their templates, so only
 * the unknown-name message carries the text.
 */
#include "game/core/utils/CommonUtilsEnums.h"

namespace CommonUtils::detail {

void ThrowAbsentEnumText() { throw std::invalid_argument("enum name: the text is absent"); }

void ThrowUnknownEnumName(std::string_view text) {
    throw std::invalid_argument("enum name: no value is named \"" + std::string(text) + "\"");
}

}  // namespace CommonUtils::detail
