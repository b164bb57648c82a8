#pragma once

#include "game/config/TableScanner.h"
#include "game/config/TableEnums.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// How every kind of table column is read from a row's member (null when the row lacks the key).
// These are the file format's typing rules, shared by the game's loader and the data check.
namespace config {

// A float or enum cell that cannot be read; it ends the load of its table.
class CellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON number without a decimal point or exponent, read as 64 bits and narrowed (wrapping) to 32;
// everything else, digits in quotes included, reads 0.
std::int32_t ReadInt(const JsonValue* cell);

// The characters between the quotes exactly as written (escapes stay two characters); empty for
// anything but a JSON string.
std::string ReadString(const JsonValue* cell);

// The column text: a JSON string with its escapes resolved, empty for anything else.
std::string ColumnText(const JsonValue* cell);

// A JSON string holding a decimal number with "." as the point. Absent cells, bare numbers and
// other texts throw CellError naming the column.
float ReadFloat(const JsonValue* cell, std::string_view key);

// A JSON string naming a value (case ignored) or giving its number in digits. Anything else throws
// CellError naming the column and the enum.
int ReadEnum(const JsonValue* cell, std::string_view key, std::span<const EnumNameEntry> names,
             std::string_view typeName);

template <typename E>
E ReadEnum(const JsonValue* cell, std::string_view key) {
    return static_cast<E>(ReadEnum(cell, key, TableEnumNames<E>(), base::EnumTableOf<E>().TypeName()));
}

// Parses the whole text as an invariant decimal number; false for anything else.
bool ParseDecimalFloat(std::string_view text, float& out);

}  // namespace config
