/*
 * Checks composite templates, single-number specifiers and the separators of different cultures,
 * mostly through tables of input and expected text. Most calls pass their culture explicitly; the
 * last test sets the process-wide device culture that Format uses, and must put it back. The two
 * entry points treat bad input differently: FormatWith returns the template unchanged, while
 * TryFormat and FormatNumber return no value.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using base::Culture;
using base::FormatArg;

struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(Format, CompositeFormats) {
    // Rounding comes before padding: 2.25 with F1 is "2.3", then three spaces fill it to six. The
    // digit count in D3 leaves out the sign, so -5 becomes "-005".
    const FormatCase cases[] = {
        {"{0}:{1}", {5, "a"}, "5:a"},
        {"{1}{0}{1}", {1, 2}, "212"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,3}]", {"\u00E9t\u00E9"}, "[\u00E9t\u00E9]"},  // width counts characters, not bytes
        {"{0:D2}:{1:D2}", {7, 5}, "07:05"},
        {"{0:D2}", {123}, "123"},
        {"{0:d3}", {-5}, "-005"},
        {"{0,6:F1}", {2.25}, "   2.3"},
        {"{{0}} is {0}", {3}, "{0} is 3"},
        {"}}{{", {}, "}{"},
        {"{0:D2}", {"text"}, "text"},  // a text ignores its specifier
        {"{0}", {true}, "True"},
        {"{0 }", {1}, "1"},
        {"no items", {}, "no items"},
        // Malformed: the unformatted text stands.
        {"{1}", {1}, "{1}"},
        {"{0", {1}, "{0"},
        {"a}b", {1}, "a}b"},
        {"{x}", {1}, "{x}"},
        {"{-1}", {1}, "{-1}"},
        {"{0,}", {1}, "{0,}"},
        {"{0:D2}", {1.5}, "{0:D2}"},
        {"{0:Q}", {1}, "{0:Q}"},
        {"{0:F{1}}", {1, 2}, "{0:F{1}}"},
        {"{0} {", {1}, "{0} {"},
    };
    for (const auto& c : cases) {
        // One bad item voids the whole template: "{0} {" comes back as it was, not as "1 {".
        EXPECT_EQ(base::FormatWith(Culture::Invariant(), c.format, c.args), c.expected) << c.format;
    }
}

TEST(Format, TryFormatReportsMalformed) {
    // With a single argument, index 2 is out of range.
    const FormatArg one[] = {1};
    EXPECT_FALSE(base::TryFormat(Culture::Invariant(), "{2}", one));
    EXPECT_EQ(base::TryFormat(Culture::Invariant(), "{0}", one), "1");
}

struct NumberCase {
    FormatArg value;
    const char* specifier;
    const char* expected;
};

TEST(Format, NumericSpecifiersInvariant) {
    // N without a count means two decimals. A value that rounds to zero loses its sign, so -0.001
    // gives "0.00". G prints the shortest digits for the argument's own type, so 0.1f stays "0.1".
    // Size alone doesn't decide on an exponent: 1e7f gets one, while the larger 16777216.0f keeps
    // its digits.
    const NumberCase cases[] = {
        {1234, "F0", "1234"},
        {1234, "F2", "1234.00"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "N", "-1,234,567.00"},
        {999, "N0", "999"},
        {2.5, "F0", "3"},       // midpoints away from zero
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},  // the double lies below 1.005
        {-0.001, "F2", "0.00"},
        {9.999, "F2", "10.00"},
        {0.1f, "F2", "0.10"},
        {1234.5678, "N2", "1,234.57"},
        {0.1f, "G", "0.1"},
        {0.1, "", "0.1"},
        {1e15, "G", "1E+15"},
        {1e14, "G", "100000000000000"},
        {1e7f, "G", "1E+07"},
        {16777216.0f, "G", "16777216"},
        {0.0001, "G", "0.0001"},
        {0.00001, "G", "1E-05"},
        {0.00001, "g", "1e-05"},
        {123456.0, "G3", "1.23E+05"},
        {1.25, "G2", "1.3"},
        {-0.5, "G", "-0.5"},
        {0.0, "G", "0"},
        {123456789, "G", "123456789"},
        {std::uint64_t{18446744073709551615u}, "N0", "18,446,744,073,709,551,615"},
        {std::int64_t{-9223372036854775807 - 1}, "D", "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        auto text = base::FormatNumber(Culture::Invariant(), c.value, c.specifier);
        // Stops the test on an empty result, which the next line would otherwise dereference.
        ASSERT_TRUE(text) << c.expected;
        EXPECT_EQ(*text, c.expected) << c.specifier;
    }
    // D takes no fractions, X isn't supported even for an integer, and a text isn't parsed as a
    // number.
    EXPECT_FALSE(base::FormatNumber(Culture::Invariant(), 1.5, "D2"));
    EXPECT_FALSE(base::FormatNumber(Culture::Invariant(), 1, "X"));
    EXPECT_FALSE(base::FormatNumber(Culture::Invariant(), "1", "F2"));
}

TEST(Format, CulturesSetSeparators) {
    struct CultureCase {
        const char* language;
        const char* n2;  // 1234567.891 as N2
    };
    // French groups with the narrow no-break space and Russian with the ordinary no-break space,
    // which look alike in a failure message. An unknown code such as "xx" gets the English
    // separators.
    const CultureCase cases[] = {
        {"EN", "1,234,567.89"},
        {"CHS", "1,234,567.89"},  // no culture of its own: EN's
        {"DE", "1.234.567,89"},
        {"FR", "1\u202F234\u202F567,89"},
        {"RU", "1\u00A0234\u00A0567,89"},
        {"IN", "1,234,567.89"},
        {"ES", "1.234.567,89"},
        {"xx", "1,234,567.89"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::FormatNumber(Culture::ForLanguage(c.language), 1234567.891, "N2"), c.n2) << c.language;
    }
    // Lower-case codes find the same culture, and G follows its decimal comma just as F does.
    EXPECT_EQ(base::FormatNumber(Culture::ForLanguage("de"), 2.5f, "F1"), "2,5");
    EXPECT_EQ(base::FormatNumber(Culture::ForLanguage("DE"), 0.25, "G"), "0,25");
}

TEST(Format, DeviceCultureFillsTexts) {
    Culture::SetDevice(Culture::ForLanguage("DE"));
    EXPECT_EQ(base::Format("{0:F1} / {1}", 1.5, 2), "1,5 / 2");
    // Put back by hand, as there is no fixture here; the check above is an EXPECT, so a failure
    // still reaches this line.
    Culture::SetDevice(Culture::Invariant());
    EXPECT_EQ(base::Format("{0:F1}", 1.5), "1.5");
    // No argument fills item 0, so the text stands as written.
    EXPECT_EQ(base::Format("{0}%"), "{0}%");
}

}  // namespace
