/*
 * Decides from two neighbouring characters whether a line may end between them. Allowed first
 * applies the prohibitions, then permits a break after a space, and otherwise asks for a
 * full-width character on either side. Hangul is not in the ideographic ranges, so Korean breaks
 * at its spaces like Latin.
 */
#include "engine/render/text/LineBreak.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Sorted, for a binary search.
constexpr char32_t kClosing[] = {
    U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'»', U'’', U'”',
    U'…', U'‼', U'、', U'。', U'々', U'〉', U'》', U'」', U'』', U'】', U'〕', U'〗',
    U'〙', U'〛', U'〜', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ',
    U'ゎ', U'ゕ', U'ゖ', U'゛', U'゜', U'ゝ', U'ゞ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ',
    U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ', U'・', U'ー', U'ヽ', U'ヾ', U'ㇰ',
    U'ㇱ', U'ㇲ', U'ㇳ', U'ㇴ', U'ㇵ', U'ㇶ', U'ㇷ', U'ㇸ', U'ㇹ', U'ㇺ', U'ㇻ', U'ㇼ',
    U'ㇽ', U'ㇾ', U'ㇿ', U'！', U'％', U'）', U'，', U'．', U'：', U'；', U'？', U'］',
    U'｝', U'｡', U'｣', U'､', U'･',
};
constexpr char32_t kOpening[] = {U'(', U'[', U'{', U'«', U'‘', U'“', U'〈', U'《', U'「', U'『', U'【',
                                 U'〔', U'〖', U'〘', U'〚', U'（', U'［', U'｛', U'｢'};

// The array must be in ascending code point order; an entry out of place could be missed.
template <std::size_t N>
bool Contains(const char32_t (&sorted)[N], char32_t c) {
    return std::binary_search(std::begin(sorted), std::end(sorted), c);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

}  // namespace

bool LineBreak::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF)      // radicals
           || (c >= 0x3040 && c <= 0x30FF)   // hiragana, katakana
           || (c >= 0x31F0 && c <= 0x31FF)   // small katakana
           || (c >= 0x3400 && c <= 0x4DBF)   // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // unified ideographs
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFF61 && c <= 0xFF9F)   // half-width katakana
           || (c >= 0x20000 && c <= 0x3FFFF);
}

bool LineBreak::IsClosing(char32_t c) { return Contains(kClosing, c); }

bool LineBreak::IsOpening(char32_t c) { return Contains(kOpening, c); }

bool LineBreak::Allowed(char32_t before, char32_t after) {
    // Prohibitions come first and beat the space rule: in "a )" nothing breaks, and in a run of
    // spaces the break falls after the last one.
    if (IsSpace(after) || IsClosing(after) || IsOpening(before)) return false;
    if (IsSpace(before)) return true;
    // Full-width punctuation ends a clause as a space would.
    const bool wideBefore = IsIdeographic(before) || (IsClosing(before) && before >= 0x3000);
    // The 0x3000 limit on both sides keeps narrow marks out: "。A" and "A「" may break, "a(b" may
    // not.
    const bool wideAfter = IsIdeographic(after) || (IsOpening(after) && after >= 0x3000);
    return wideBefore || wideAfter;
}

}  // namespace engine
