/*
 * Gathers helpers for matching, hashing, repairing and splitting text, for stack traces, and for
 * packing and copying bytes; they are free functions that keep no state between calls. The word
 * search decodes UTF-8 to code points first, so its positions count characters and not bytes. It
 * builds its prefix table with the same character classes it later compares by, and the two must
 * stay in step. Grouping rests on the string hash, so a change to the hash moves texts between
 * groups.
 */
#include "game/core/utils/CommonUtilsData.h"

#include "base/Deflate.h"
#include "base/Text.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/core/utils/UnicodeNumbers.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace CommonUtils {
namespace {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(base::DecodeUtf8(text, pos));
    return out;
}

// One representative per class of SameCharForBadWord.
char32_t BadWordClass(char32_t c) {
    // Lowering comes first so that capitals reach the folds below: 'L', '1' and 'I' all end as
    // 'i'.
    c = base::ToLowerCodePoint(c);
    if (c == U'0') return U'o';
    if (c == U'l' || c == U'1') return U'i';
    return c;
}

// "ns::Type::Method(args)" -> type "ns::Type", function "Method".
void SplitFunctionName(const std::string& full, std::string& type, std::string& function) {
    // The arguments are cut off first, or a "::" inside a parameter type would be taken for the
    // last separator.
    std::string name = full.substr(0, full.find('('));
    std::size_t colon = name.rfind("::");
    if (colon == std::string::npos) {
        type.clear();
        function = name;
    } else {
        type = name.substr(0, colon);
        function = name.substr(colon + 2);
    }
}

}  // namespace

// Comparing representatives keeps the relation transitive, which the prefix table needs when it
// carries matched characters over.
bool SameCharForBadWord(char32_t a, char32_t b) { return BadWordClass(a) == BadWordClass(b); }

// Fills table[i] with the length of the longest proper prefix that also ends at i, so "abab" gives
// 0, 0, 1, 2. The table needs room for at least pattern.size() entries.
void LongestPrefixSuffix(std::u32string_view pattern, std::span<int> table) {
    const std::size_t m = pattern.size();
    if (m == 0) return;
    table[0] = 0;
    std::size_t i = 1;
    int k = 0;
    while (i < m) {
        if (SameCharForBadWord(pattern[i], pattern[static_cast<std::size_t>(k)])) {
            table[i++] = ++k;
        } else if (k > 0) {
            // i stays put here: the same character is tried again after the next shorter prefix.
            k = table[static_cast<std::size_t>(k - 1)];
        } else {
            table[i++] = 0;
        }
    }
}

std::vector<int> KMPSearch(std::string_view textUtf8, std::string_view patternUtf8) {
    const std::u32string text = DecodeUtf8(textUtf8);
    const std::u32string pattern = DecodeUtf8(patternUtf8);
    const std::size_t n = text.size();
    const std::size_t m = pattern.size();
    std::vector<int> found;
    if (n < m) return found;
    // Two empty texts also end here with {0}, while an empty pattern in a longer text finds
    // nothing.
    if (n == m && text == pattern) return {0};
    if (m == 0) return found;

    std::vector<int> table(m);
    LongestPrefixSuffix(pattern, table);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n) {
        if (SameCharForBadWord(text[i], pattern[j])) {
            ++i;
            ++j;
        }
        if (j == m) {
            found.push_back(static_cast<int>(i - m));
            // Resuming from the prefix table instead of 0 also finds overlapping matches: "aa" in
            // "aaa" gives 0 and 1.
            j = static_cast<std::size_t>(table[m - 1]);
        } else if (i < n && !SameCharForBadWord(text[i], pattern[j])) {
            if (j > 0)
                j = static_cast<std::size_t>(table[j - 1]);
            else
                ++i;
        }
    }
    return found;
}

// Hashes UTF-16 units from last to first, wrapping at 32 bits; "a" gives (5381 * 33) ^ 97 =
// 177604.
std::uint32_t HashString(std::string_view text) {
    std::u16string units;
    for (char32_t c : DecodeUtf8(text)) {
        if (c >= 0x10000) {
            // Beyond the basic plane a character becomes a surrogate pair: U+1F600 leaves 0xF600,
            // which splits into 0xD83D and 0xDE00.
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    std::uint32_t hash = 5381;
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) hash = (hash * 33u) ^ *unit;
    return hash;
}

int GroupByString(std::string_view text, int groupCount) {
    // No groups would divide by zero; every text then falls in the one group 0.
    if (groupCount <= 0) return 0;
    // The product is 64-bit because a large groupCount times 25 overflows 32 bits. With 4 groups
    // there are 100 slots, and remainder 60 falls in group 2.
    std::uint64_t slots = static_cast<std::uint64_t>(groupCount) * 25u;
    return static_cast<int>((static_cast<std::uint64_t>(HashString(text)) % slots) / 25u);
}

int CountChar(std::string_view text, char32_t c) {
    int count = 0;
    for (char32_t each : DecodeUtf8(text)) count += each == c;
    return count;
}

std::string CheckRichTextComplete(std::string_view text) {
    std::size_t opens = 0, closes = 0;
    for (char c : text) opens += c == '<', closes += c == '>';
    // An odd number of '<' with one left open is taken as a cut-off tag and dropped from its '<'
    // on, so "Hi<color=r" becomes "Hi".
    if (closes < opens && opens % 2 == 1) return std::string(text.substr(0, text.rfind('<')));

    const std::string_view openTag = "<color";
    const std::string_view closeTag = "</color>";
    for (std::size_t at = text.find(openTag); at != std::string_view::npos;) {
        std::size_t close = text.find(closeTag, at);
        if (close == std::string_view::npos) {
            std::string result(text);
            // Seven characters are the longest unfinished piece of the closing tag. In
            // "<color=red>Hi</col" the tail is "Hi</col", so the text is cut back to
            // "<color=red>Hi" before the whole tag is added.
            const std::size_t keep = closeTag.size() - 1;
            if (result.size() >= keep) {
                std::string_view tail = std::string_view(result).substr(result.size() - keep);
                // A lone '<' has no slash yet, so the search for "</" would miss it.
                if (tail.back() == '<') {
                    result.pop_back();
                } else if (std::size_t b = tail.find("</"); b != std::string_view::npos) {
                    result.resize(result.size() - keep + b);
                }
            }
            return result + std::string(closeTag);
        }
        at = text.find(openTag, close);
    }
    return std::string(text);
}

std::string CarveEndNum(std::string_view text) {
    // Walk back over whole characters: find where the trailing run of numbers starts.
    std::size_t keep = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = base::DecodeUtf8(text, pos);
        // Decoding has already moved pos past the character, so keep lands just after the last
        // non-number: "ab12c34" gives "ab12c", and digits alone give an empty text.
        if (!IsUnicodeNumber(c)) keep = pos;
    }
    return std::string(text.substr(0, keep));
}

std::string JoinIdsToString(std::span<const int> ids, char separator) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += separator;
        text += std::to_string(ids[i]);
    }
    return text;
}

void SplitStringToIds(std::vector<int>& ids, std::string_view text, char separator) {
    ids.clear();
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int id = 0;
        // A piece that is no number is skipped, not stored as 0, so later ids move up: "4,x,6"
        // gives {4, 6}.
        if (TryParseInt(piece, id)) ids.push_back(id);
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

void ParseHost(std::string_view host, std::string& addr, int& port) {
    std::size_t colon = host.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("host \"" + std::string(host) + "\" has no port");
    std::string_view rest = host.substr(colon + 1);
    std::string_view portText = rest.substr(0, rest.find(':'));
    int value = 0;
    if (!TryParseInt(portText, value))
        throw std::invalid_argument("host \"" + std::string(host) + "\" has no numeric port");
    // Both outputs are written after the checks, so a host that is refused leaves them as they
    // were.
    addr = std::string(host.substr(0, colon));
    port = value;
}

std::string StackTrace() {
    void* frames[64];
    int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A symbol reads "binary(mangled+0x1f) [0x...]"; the mangled name may be missing.
        std::string symbol = symbols ? symbols[i] : "";
        std::string full;
        std::size_t open = symbol.find('(');
        std::size_t plus = symbol.find('+', open == std::string::npos ? 0 : open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = symbol.substr(open + 1, plus - open - 1);
            int status = 0;
            char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            // A name that does not demangle, such as a plain C function's, is kept as it stands.
            full = status == 0 && demangled ? demangled : mangled;
            std::free(demangled);
        }
        std::string type, function;
        SplitFunctionName(full, type, function);
        text += "\r\n FileName: ";
        text += " FullName: " + type;
        text += " Function: " + function;
        text += " Line: 0";
    }
    // The symbol strings live in the same block as the array, so this one call frees them all.
    std::free(symbols);
    return text;
}

std::vector<std::uint8_t> CompressToArray(std::span<const std::uint8_t> input) {
    std::vector<std::uint8_t> packed = base::DeflateRaw(input);
    // One zero byte follows the deflate stream; DecompressToArray hands its input on whole, this
    // byte included.
    packed.push_back(0x00);
    return packed;
}

std::vector<std::uint8_t> DecompressToArray(std::span<const std::uint8_t> input) { return base::InflateRaw(input); }

void CopyToDst(std::istream& source, std::ostream& destination, int bufferLength) {
    std::vector<char> buffer(static_cast<std::size_t>(bufferLength > 0 ? bufferLength : 1024));
    for (;;) {
        source.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A short last read puts the stream in a failed state but still delivers bytes, so the
        // loop ends on the count and not on the state.
        std::streamsize got = source.gcount();
        if (got <= 0) return;
        destination.write(buffer.data(), got);
    }
}

}  // namespace CommonUtils
