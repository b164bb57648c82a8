/*
 * Converts scanned JSON cells into column values, with two ways of treating bad input. The integer
 * and text readers turn a missing or mistyped cell into 0 or an empty string, while the float and
 * enum readers throw CellError with the column's name. Results are values of their own, so they do
 * not depend on the scanned text staying in memory.
 */
#include "game/config/TableCells.h"

#include <charconv>
#include <cmath>

namespace config {

std::int32_t ReadInt(const JsonValue* cell) {
    if (!cell || cell->kind != JsonKind::Number) return 0;
    std::string_view text = cell->text;
    // A point or exponent makes the whole cell 0: 12.5 gives 0, not 12, and 1e3 gives 0 as well.
    if (text.find_first_of(".eE") != std::string_view::npos) return 0;
    std::int64_t wide = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    // Only positive numbers get this second try; one below -2^63 falls through to the error check
    // further down and reads 0.
    if (error == std::errc::result_out_of_range && text[0] != '-') {
        // Numbers between 2^63 and 2^64 come through as unsigned, then wrap like any other.
        std::uint64_t unsignedWide = 0;
        auto [uend, uerror] = std::from_chars(text.data(), text.data() + text.size(), unsignedWide);
        if (uerror != std::errc() || uend != text.data() + text.size()) return 0;
        // Keeps the low 32 bits: 9223372036854775813, which is 2^63 + 5, gives 5.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(unsignedWide));
    }
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    // Going through unsigned types drops the high bits: 4294967301 gives 5, and 2147483648 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

std::string ReadString(const JsonValue* cell) {
    if (!cell || cell->kind != JsonKind::String) return {};
    return std::string(cell->text);
}

std::string ColumnText(const JsonValue* cell) {
    if (!cell || cell->kind != JsonKind::String) return {};
    // Text without a backslash has nothing to resolve and is copied directly.
    if (cell->text.find('\\') == std::string_view::npos) return std::string(cell->text);
    return ResolveEscapes(cell->text);
}

bool ParseDecimalFloat(std::string_view text, float& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts no leading plus, so one is dropped here; "++1.5" still fails because
    // the second remains.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // Only digits, one sign, a point and an exponent: no "nan", "inf" or hex forms.
    for (char c : text) {
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return false;
    }
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be consumed: "1-2" passes the character filter, but parsing stops after
    // the 1 and the text is refused. A value too large for a float, such as "1e99", fails too, and
    // out is left untouched on any failure.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

float ReadFloat(const JsonValue* cell, std::string_view key) {
    std::string column(key);
    if (!cell) throw CellError("column \"" + column + "\" is missing; a float column must be present");
    // Tested before the general check so that the message can show the cell's own number in the
    // quoted form the format expects.
    if (cell->kind == JsonKind::Number)
        throw CellError("column \"" + column + "\" holds the bare number " + std::string(cell->text) +
                        "; floats are written as text, \"" + std::string(cell->text) + "\"");
    float value = 0.0f;
    if (cell->kind != JsonKind::String || !ParseDecimalFloat(cell->text, value))
        throw CellError("column \"" + column + "\" is not a decimal number in quotes");
    return value;
}

int ReadEnum(const JsonValue* cell, std::string_view key, std::span<const EnumNameEntry> names,
             std::string_view typeName) {
    std::string column(key);
    if (!cell) throw CellError("column \"" + column + "\" is missing; it must name a " + std::string(typeName));
    if (cell->kind != JsonKind::String)
        throw CellError("column \"" + column + "\" must be the text of a " + std::string(typeName) + " name");
    // The cell's text is compared as written, without resolving escapes.
    auto value = enum_names::Parse(names, cell->text);
    if (!value)
        throw CellError("column \"" + column + "\" holds \"" + std::string(cell->text) + "\", which is no " +
                        std::string(typeName) + " name");
    return *value;
}

}  // namespace config
