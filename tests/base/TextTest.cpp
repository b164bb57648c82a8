#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, CaseInsensitiveCompareIsCultureIndependent) {
    EXPECT_TRUE(base::EqualsIgnoreCase("Ui_Button", "UI_BUTTON"));
    EXPECT_TRUE(base::EqualsIgnoreCase("\u00C9t\u00E9", "\u00E9T\u00C9"));
    EXPECT_TRUE(base::EqualsIgnoreCase("\u041F\u0440\u0438\u0432\u0435\u0442", "\u043F\u0420\u0418\u0412\u0415\u0422"));
    EXPECT_FALSE(base::EqualsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(base::EqualsIgnoreCase("abc", "ab"));
    // The dotless i belongs to one culture's rules, not to the invariant ones.
    EXPECT_FALSE(base::EqualsIgnoreCase("\u0131", "I"));
    EXPECT_LT(base::CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(base::CompareIgnoreCase("b", "A"), 0);
    EXPECT_EQ(base::CompareIgnoreCase("", ""), 0);
    EXPECT_TRUE(base::StartsWithIgnoreCase("TID_UI_AGREE", "tid_"));
    EXPECT_FALSE(base::StartsWithIgnoreCase("TI", "tid_"));
}

TEST(Text, UpperAndLower) {
    EXPECT_EQ(base::ToUpperInvariant("chs-\u00E9\u00DF\u0101"), "CHS-\u00C9\u00DF\u0100");
    EXPECT_EQ(base::ToLowerInvariant("EN \u0394\u0416\u0139"), "en \u03B4\u0436\u013A");
    EXPECT_EQ(base::ToUpperInvariant("\xFF" "a"), "\xFF" "A");  // a stray byte is kept
}

TEST(Text, CodePoints) {
    const std::string mixed = "a\u00E9\u4E2D\U0001F600";  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(base::CodePointCount(mixed), 4u);
    EXPECT_EQ(base::TruncateCodePoints(mixed, 3), "a\u00E9\u4E2D");
    EXPECT_EQ(base::TruncateCodePoints(mixed, 9), mixed);
    EXPECT_EQ(base::TruncateCodePoints(mixed, 0), "");
    // A cut multi-byte sequence and overlong forms count as one character per byte.
    EXPECT_EQ(base::CodePointCount("\xE4\xB8"), 2u);
    EXPECT_EQ(base::CodePointCount("\xC0\x80"), 2u);
    std::size_t pos = 0;
    EXPECT_EQ(base::DecodeUtf8("\xED\xA0\x80", pos), U'\uFFFD');
    EXPECT_EQ(pos, 1u);
}

}  // namespace
