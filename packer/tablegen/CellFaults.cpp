/*
 * Finds faults at two levels. TextFaults goes through the raw bytes of a whole file and needs no
 * parsing, while RowCellFaults takes one scanned row and judges number literals and escapes as
 * they were written. Both collect faults instead of stopping at the first, and an empty result
 * means none were found.
 */
#include "tablegen/CellFaults.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <limits>

namespace tablegen {
namespace {

// The length of the UTF-8 sequence that starts at text[at], or 0 when it is not a valid one
// (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF, cut sequences).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    // Leads from 0x80 to 0xC1 give 0: they are continuation bytes, or C0 and C1, which could only
    // begin overlong forms. A lead of 0xE2 gives 3.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // The length must be checked against the end of the text before the loop below reads the
    // continuation bytes.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Only lengths of 2 and more get this far, so a second byte exists.
    unsigned char second = byte(at + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
    return length;
}

// Parsing into 64 bits lets 2147483648 be read and then refused by the range; a literal too long
// even for that fails with an error from from_chars.
bool FitsInt32(std::string_view literal) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    return error == std::errc() && end == literal.data() + literal.size() &&
           value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Whether a text's escapes hold a \uD800-\uDFFF that is not the first half of a pair followed by
// its second half: the loader shows such a one as a replacement character.
bool HasLoneSurrogate(std::string_view raw) {
    auto unitAt = [&raw](std::size_t at) -> long {
        if (at + 6 > raw.size() || raw[at] != '\\' || raw[at + 1] != 'u') return -1;
        long unit = 0;
        for (std::size_t i = at + 2; i < at + 6; ++i) {
            const char c = raw[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return -1;
            unit = unit * 16 + digit;
        }
        return unit;
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') continue;
        const long unit = unitAt(i);
        if (unit < 0) {
            ++i;  // another escape: its character is no backslash of a \u
            continue;
        }
        // A second half met here had no first half before it, since a proper pair is skipped as
        // one.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return true;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const long low = unitAt(i + 6);
            if (low < 0xDC00 || low > 0xDFFF) return true;
            i += 6;
        }
        i += 5;
    }
    return false;
}

}  // namespace

std::vector<CellFault> TextFaults(std::string_view text) {
    std::vector<CellFault> faults;
    int line = 1;
    bool badUtf8 = false;
    bool nul = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\n') ++line;
        // NUL bytes and bad UTF-8 are each reported once, at their first place, so a binary file
        // does not flood the report.
        if (text[at] == '\0' && !nul) {
            nul = true;
            faults.push_back({"", line, "the file holds a NUL byte"});
        }
        std::size_t length = Utf8Length(text, at);
        if (length == 0) {
            if (!badUtf8) faults.push_back({"", line, fmt::format("byte {} is not valid UTF-8", at)});
            badUtf8 = true;
            // One byte forward after a bad one, so that the scan can pick up at the next valid
            // sequence. No line is missed by the longer steps, as a valid multi-byte sequence
            // holds no newline.
            length = 1;
        }
        at += length;
    }
    return faults;
}

std::vector<CellFault> RowCellFaults(const ColumnList& list, const config::JsonValue& row) {
    std::vector<CellFault> faults;
    // Returning here keeps an empty row from being reported a second time for its missing id.
    if (row.members.empty()) {
        faults.push_back({"", row.line, "the row is empty"});
        return faults;
    }
    if (!row.Find("id")) faults.push_back({"id", row.line, "the row has no id"});
    for (const auto& column : list.columns) {
        for (const auto& key : column.FileKeys()) {
            const config::JsonValue* cell = row.Find(key);
            if (!cell) continue;
            // Literals with a point or an exponent are left out: CheckCell in CheckTables reports
            // those as not being whole numbers.
            if (column.type == CellType::Int && cell->kind == config::JsonKind::Number &&
                cell->text.find_first_of(".eE") == std::string_view::npos && !FitsInt32(cell->text))
                faults.push_back({key, cell->line,
                                  fmt::format("{} does not fit an int column's 32 bits", cell->text)});
        }
    }
    // Goes over the row's own members, so texts under keys that no column knows are covered too.
    for (const auto& member : row.members) {
        if (member.value.kind != config::JsonKind::String) continue;
        if (config::ResolveEscapes(member.value.text).find('\0') != std::string::npos)
            faults.push_back({member.key, member.value.line, "the text holds a NUL character"});
        if (HasLoneSurrogate(member.value.text))
            faults.push_back({member.key, member.value.line,
                              "an escaped surrogate without its pair stands for no character"});
    }
    return faults;
}

}  // namespace tablegen
