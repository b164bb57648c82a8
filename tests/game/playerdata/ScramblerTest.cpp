/*
 * Checks the save-text scrambling at three levels: the key, the conversions between UTF-8 and
 * UTF-16, and the finished file bytes. Texts from RandomText are scrambled twice and must come
 * back, while a table of malformed byte strings must be refused by decoding, scrambling and file
 * writing alike. The tests share no state, and the random source has a constant seed, so a failing
 * round can be repeated.
 */
#include "game/playerdata/EncryptorDecryptor.h"
#include "game/playerdata/SaveTextCodec.h"

#include "base/Json.h"
#include "game/playerdata/SaveDataText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>

namespace {

using QXOREncryption::EncryptorDecryptor;

// A random text of code points drawn from all of Unicode but the surrogates, with a bias towards
// ASCII, the key's own range and the top of the plane so that every UTF-8 length appears.
std::string RandomText(std::mt19937& random, int length) {
    std::uniform_int_distribution<int> band(0, 4);
    std::string text;
    for (int i = 0; i < length; ++i) {
        char32_t code = 0;
        // Bands 3 and 4 both reach the default, so two code points in five need four UTF-8 bytes
        // and a surrogate pair.
        switch (band(random)) {
            case 0: code = std::uniform_int_distribution<char32_t>(0, 0x7F)(random); break;
            case 1: code = std::uniform_int_distribution<char32_t>(0x80, 0x7FF)(random); break;
            case 2: code = std::uniform_int_distribution<char32_t>(0x800, 0xFFFF)(random); break;
            default: code = std::uniform_int_distribution<char32_t>(0x10000, 0x10FFFF)(random); break;
        }
        // A lone surrogate is refused by Utf16ToUtf8, and value() below would then throw, so it
        // becomes U+FFFD.
        if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
        std::u16string unit;
        if (code >= 0x10000) {
            // For U+1F350 the offset is 0xF350: its upper bits, 0x3C, give D83C and its lower ten,
            // 0x350, give DF50.
            unit.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            unit.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            unit.push_back(static_cast<char16_t>(code));
        }
        text += playerdata::Utf16ToUtf8(unit).value();
    }
    return text;
}

TEST(Scrambler, KeyKeepsTextValidAndAsciiOutOfControlCharacters) {
    // Under an exclusive-or, a key below 0x400 leaves a unit's top six bits alone, so high and low
    // surrogates stay in their own halves and pairs stay valid. A key of at least 0x100 lifts
    // ASCII out of the control range.
    const unsigned low = EncryptorDecryptor::key & 0xFFFFu;
    EXPECT_GE(low, 0x0100u);
    EXPECT_LE(low, 0x03FFu);
    for (char16_t c = 0; c < 0x80; ++c) {
        char16_t scrambled = EncryptorDecryptor::EncryptDecrypt(std::u16string(1, c))[0];
        EXPECT_GE(scrambled, 0x0100) << int(c);
        EXPECT_LE(scrambled, 0x03FF) << int(c);
    }
    // A document opens with a brace, and reading accepts a file without the mark, so a scrambled
    // brace must not look like one.
    EXPECT_NE(EncryptorDecryptor::EncryptDecrypt(u"{")[0], 0xFEFF);
}

TEST(Scrambler, RoundTripOverAllOfUnicodeIsTheIdentityAndStaysValid) {
    std::mt19937 random(20240301);
    for (int round = 0; round < 2000; ++round) {
        std::string text = RandomText(random, round % 64);
        auto stored = playerdata::ScrambleUtf8(text);
        ASSERT_TRUE(stored) << round;
        // The stored form itself is valid UTF-8 and a different text (unless empty).
        ASSERT_TRUE(playerdata::Utf8ToUtf16(*stored)) << round;
        if (!text.empty()) {
            EXPECT_NE(*stored, text);
        }
        // The stored form is exactly the definition: each UTF-16 unit combined with the key.
        auto units = playerdata::Utf8ToUtf16(text).value();
        EXPECT_EQ(*stored, playerdata::Utf16ToUtf8(EncryptorDecryptor::EncryptDecrypt(units)).value())
            << round;
        auto back = playerdata::ScrambleUtf8(*stored);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, text) << round;
    }
    EXPECT_EQ(playerdata::ScrambleUtf8("").value(), "");
}

TEST(Scrambler, StrictDecodingRefusesMalformedUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Decoded loosely, C0 AF would give 2F, ED A0 80 would give U+D800 and F4 90 80 80 would give
    // U+110000.
    const Case cases[] = {
        {"lone continuation", "\x80"},
        {"cut two-byte", "a\xC3"},
        {"cut four-byte", "\xF0\x9F\x98"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong three-byte", "\xE0\x80\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"invalid lead", "\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(playerdata::Utf8ToUtf16(c.bytes)) << c.name;
        // Scrambling reads the same way: a damaged byte anywhere is a failed read.
        EXPECT_FALSE(playerdata::ScrambleUtf8("{\"a\": 1}" + c.bytes)) << c.name;
        // The added letter puts an ordinary byte after a cut sequence, where the checks above end
        // the text there.
        EXPECT_FALSE(playerdata::SaveFileBytes(c.bytes + "x")) << c.name;
    }
    EXPECT_FALSE(playerdata::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))));
    EXPECT_FALSE(playerdata::Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))));
    EXPECT_EQ(playerdata::Utf8ToUtf16("\xF0\x9F\x8D\x90").value(), u"\U0001F350");
}

TEST(Scrambler, SaveFileStartsWithTheMarkAndDoesNotReadAsJson) {
    const std::string document = "{\n    \"_completeBegin\": \"1\",\n    \"_coins\": \"120\"\n}";
    std::string bytes = playerdata::SaveFileBytes(document).value();
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    base::Json parsed;
    // The mark is cut off first, so the refusal comes from the scrambled text itself.
    EXPECT_FALSE(playerdata::ParseDocument(bytes.substr(3), parsed));
    EXPECT_EQ(bytes.find("_coins"), std::string::npos);
    EXPECT_EQ(playerdata::SaveFileText(bytes).value(), document);
    // The mark is optional when reading.
    EXPECT_EQ(playerdata::SaveFileText(bytes.substr(3)).value(), document);
}

}  // namespace
