/*
 * Turns table text into a tree of JsonValue by recursive descent, and resolves string escapes as a
 * separate step. One Scanner holds a cursor that its methods share: a method for a value starts on
 * that value's first character and leaves the cursor just past its last. Strings and numbers come
 * out as views into the scanned text, while member names are copied with their escapes resolved.
 * Every syntax error leaves through Fail as an exception, so a caller never receives half a tree.
 */
#include "game/config/TableScanner.h"

#include "base/JsonDepth.h"

#include <string>

namespace config {
namespace {

// Deep nesting cannot be a table; the cap keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = base::kMaxJsonDepth;

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    JsonValue ScanDocument() {
        SkipBlanks();
        if (AtEnd()) return {};
        JsonValue value = ScanValue(0);
        SkipBlanks();
        if (!AtEnd()) Fail("unexpected text after the value");
        return value;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches no JSON character, so callers can compare without a bounds test
    // of their own. A NUL byte inside the text looks the same, which is why end of text is decided
    // by AtEnd.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    [[noreturn]] void Fail(std::string_view what) const {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonScanError("JSON syntax error at line " + std::to_string(line) + ", column " +
                            std::to_string(column) + ": " + std::string(what));
    }

    // Counts the line breaks it passes, because line_ is what each value later records as its own
    // line.
    void SkipBlanks() {
        while (!AtEnd()) {
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                break;
            }
            ++pos_;
        }
        // A UTF-8 byte-order mark at the very start is an editor's, not the data's.
        if (pos_ == 0 && text_.substr(0, 3) == "\xEF\xBB\xBF") {
            // Moving the cursor first makes the position test false in the nested call, so the
            // recursion ends after one step. That call is needed for blanks that follow the mark.
            pos_ = 3;
            SkipBlanks();
        }
    }

    // The cursor moves only on a match, so a failure is reported at the offending character.
    void Expect(char c, std::string_view what) {
        if (Peek() != c) Fail(what);
        ++pos_;
    }

    // Expects blanks to be skipped already. The document's value has depth 0 and each array or
    // object adds 1; a value at exactly kMaxDepth is still read.
    JsonValue ScanValue(int depth) {
        if (depth > kMaxDepth) Fail("nested too deeply");
        JsonValue value;
        // Taken before the value is scanned, since a nested array or object moves line_ on to
        // where it ends.
        value.line = line_;
        switch (Peek()) {
            case '[': ScanArray(value, depth); break;
            case '{': ScanObject(value, depth); break;
            case '"':
                value.kind = JsonKind::String;
                value.text = ScanStringRaw();
                break;
            case 't': ScanWord("true", value, JsonKind::Bool, true); break;
            case 'f': ScanWord("false", value, JsonKind::Bool, false); break;
            case 'n': ScanWord("null", value, JsonKind::Null, false); break;
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) {
                    value.kind = JsonKind::Number;
                    value.text = ScanNumber();
                } else {
                    Fail(AtEnd() ? "the text ends where a value should be" : "expected a value");
                }
        }
        return value;
    }

    // Compares only the word's own length. In "[truex]" the word is accepted, and the x then fails
    // in ScanArray, which wants a comma or a bracket.
    void ScanWord(std::string_view word, JsonValue& value, JsonKind kind, bool boolean) {
        if (text_.substr(pos_, word.size()) != word) Fail("expected a value");
        pos_ += word.size();
        value.kind = kind;
        value.boolean = boolean;
    }

    void ScanArray(JsonValue& value, int depth) {
        value.kind = JsonKind::Array;
        ++pos_;
        SkipBlanks();
        // The empty array is settled before the loop, because the loop demands a value after the
        // opening bracket and after each comma. That also makes "[1,]" an error.
        if (Peek() == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            SkipBlanks();
            value.items.push_back(ScanValue(depth + 1));
            SkipBlanks();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect(']', "expected ',' or ']' in an array");
            return;
        }
    }

    void ScanObject(JsonValue& value, int depth) {
        value.kind = JsonKind::Object;
        ++pos_;
        SkipBlanks();
        if (Peek() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            SkipBlanks();
            // Also rejects a comma before the closing brace, as in {"a":1,}, since a name must
            // follow each comma.
            if (Peek() != '"') Fail("expected a member name in quotes");
            std::string_view rawKey = ScanStringRaw();
            SkipBlanks();
            Expect(':', "expected ':' after a member name");
            SkipBlanks();
            JsonValue::Member member;
            // Names are stored resolved so that Find can compare them with plain text. A name
            // without a backslash is copied directly.
            member.key = rawKey.find('\\') == std::string_view::npos ? std::string(rawKey) : ResolveEscapes(rawKey);
            member.value = ScanValue(depth + 1);
            value.members.push_back(std::move(member));
            SkipBlanks();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect('}', "expected ',' or '}' in an object");
            return;
        }
    }

    // The characters between the quotes, unchanged. Any escaped character is taken (the column text
    // rules say what each one means); \u must carry four hex digits.
    std::string_view ScanStringRaw() {
        // Steps over the opening quote; the returned view leaves out both quotes.
        ++pos_;
        std::size_t start = pos_;
        while (!AtEnd()) {
            char c = text_[pos_];
            if (c == '"') {
                std::string_view raw = text_.substr(start, pos_ - start);
                ++pos_;
                return raw;
            }
            if (c == '\n') ++line_;
            // Steps onto the escaped character so that the ++pos_ below passes it unseen.
            // Otherwise the quote in a\"b would end the string after the backslash.
            if (c == '\\') {
                ++pos_;
                if (AtEnd()) break;
                if (text_[pos_] == 'u') {
                    for (int i = 1; i <= 4; ++i) {
                        // Past the end of the text '\0' stands in, which is no hex digit, so a
                        // cut-off escape fails here instead of reading out of bounds.
                        char h = pos_ + i < text_.size() ? text_[pos_ + i] : '\0';
                        bool hex = (h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F');
                        if (!hex) Fail("\\u needs four hex digits");
                    }
                    // From the 'u' this lands on the last hex digit, and the shared step below
                    // moves past it.
                    pos_ += 4;
                }
            }
            ++pos_;
        }
        Fail("a text in quotes is not closed");
    }

    // Checks the form of the literal without converting it, so no range or precision is lost here:
    // "-1.50e3" is returned with exactly those characters.
    std::string_view ScanNumber() {
        std::size_t start = pos_;
        auto digits = [&] {
            std::size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
            return pos_ - from;
        };
        if (Peek() == '-') ++pos_;
        // A leading zero stands alone. For "012" only "0" is taken, and the caller then fails on
        // the "1".
        if (Peek() == '0') {
            ++pos_;
        } else if (digits() == 0) {
            Fail("expected digits");
        }
        if (Peek() == '.') {
            ++pos_;
            if (digits() == 0) Fail("expected digits after '.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (digits() == 0) Fail("expected digits in the exponent");
        }
        return text_.substr(start, pos_ - start);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits at raw[at], or -1 when they are not there.
long ReadHex4(std::string_view raw, std::size_t at) {
    // Checked first so that the loop below never reads beyond raw.
    if (at + 4 > raw.size()) return -1;
    long value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        int digit = HexValue(raw[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Appends cp as one to four bytes, six bits in each byte after the first. U+20AC takes the
// three-byte branch and gives E2 82 AC. The caller has replaced surrogates already, as UTF-8 has
// no form for them.
void AppendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// The pointer leads into this value's own members, so it holds only while they are neither changed
// nor destroyed.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& member : members)
        if (member.key == key) return &member.value;
    return nullptr;
}

// The Scanner is gone on return, but the views in the result refer to the caller's text, not to
// the Scanner.
JsonValue ScanJson(std::string_view text) { return Scanner(text).ScanDocument(); }

std::string_view JsonKindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null: return "NULL";
        case JsonKind::Bool: return "BOOL";
        case JsonKind::Number: return "NUMBER";
        case JsonKind::String: return "STRING";
        case JsonKind::Array: return "ARRAY";
        case JsonKind::Object: return "OBJECT";
    }
    return "NULL";
}

std::string ResolveEscapes(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        char e = raw[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'u': {
                long unit = ReadHex4(raw, i + 1);
                if (unit < 0) {
                    // Without four digits only the 'u' is written; the characters after it are
                    // then read as ordinary text.
                    out += 'u';
                    break;
                }
                i += 4;
                unsigned long cp = static_cast<unsigned long>(unit);
                // A high surrogate is only half a character, so the next escape is examined before
                // anything is written.
                if (cp >= 0xD800 && cp <= 0xDBFF && i + 2 < raw.size() && raw[i + 1] == '\\' && raw[i + 2] == 'u') {
                    long low = ReadHex4(raw, i + 3);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<unsigned long>(low) - 0xDC00);
                        // Skips the second escape only when it completed the pair; otherwise the
                        // loop decodes it on its own.
                        i += 6;
                    }
                }
                // Catches a high half left without its partner as well as a low half that comes
                // first.
                if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
                AppendUtf8(out, cp);
                break;
            }
            default: out += e;  // \" \\ \/ and any other character stand for themselves
        }
    }
    return out;
}

}  // namespace config
