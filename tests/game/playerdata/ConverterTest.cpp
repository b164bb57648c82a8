/*
 * Checks the converter between values and bytes in both directions: a value is written with
 * GetBytes, read back by the reader of its type and compared. Numbers, texts and bad indexes need
 * no shared state; the screen units depend on the static ScreenDpi, which the last test sets and
 * puts back to 0. Failures are told apart by exception: out_of_range for an index,
 * invalid_argument for no bytes, logic_error for a missing density.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/playerdata/QConverter.h"

namespace playerdatatest {
namespace {

template <typename T>
using Reader = T (*)(QConverter::ByteSpan, std::size_t);

// Writes each value, reads it back at index 0 and, behind three bytes of padding, at index 3,
// and checks that reading one byte short of the value fails.
template <typename T>
void ExpectRoundTrips(Reader<T> read, std::initializer_list<T> values) {
    for (T value : values) {
        // The unary plus promotes bool and char16_t to int, so the trace shows a number.
        SCOPED_TRACE(testing::Message() << "value " << +value);
        const QConverter::Bytes bytes = QConverter::GetBytes(value);
        ASSERT_EQ(bytes.size(), sizeof(T));
        QConverter::Bytes padded = {0xAA, 0xBB, 0xCC};
        padded.insert(padded.end(), bytes.begin(), bytes.end());
        // Bits are compared because NaN is not equal to itself and -0.0 equals 0.0. Widening a
        // float to double first lets one 64-bit cast serve both types.
        if constexpr (std::is_floating_point_v<T>) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(read(bytes, 0))),
                      std::bit_cast<std::uint64_t>(static_cast<double>(value)));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(read(padded, 3))),
                      std::bit_cast<std::uint64_t>(static_cast<double>(value)));
        } else {
            EXPECT_EQ(read(bytes, 0), value);
            EXPECT_EQ(read(padded, 3), value);
        }
        // The padded buffer holds 3 + n bytes, so from index 4 only n - 1 are left; for bool that
        // is none.
        EXPECT_THROW(read(padded, 4), std::out_of_range);
    }
}

TEST(Converter, EveryTypeRoundTripsItsExtremes) {
    ExpectRoundTrips<bool>(&QConverter::GetBoolean, {true, false});
    // 0xD83D is half of a surrogate pair: a char is carried as 16 raw bits and not checked as
    // text.
    ExpectRoundTrips<char16_t>(&QConverter::GetChar, {u'\0', u'A', u'\xD83D', u'\xFFFF'});
    ExpectRoundTrips<std::int16_t>(&QConverter::GetInt16, {INT16_MIN, -1, INT16_MAX});
    ExpectRoundTrips<std::uint16_t>(&QConverter::GetUInt16, {0, UINT16_MAX});
    ExpectRoundTrips<std::int32_t>(&QConverter::GetInt32, {INT32_MIN, 0, INT32_MAX});
    ExpectRoundTrips<std::uint32_t>(&QConverter::GetUInt32, {0u, UINT32_MAX});
    ExpectRoundTrips<std::int64_t>(&QConverter::GetInt64, {INT64_MIN, -1, INT64_MAX});
    ExpectRoundTrips<std::uint64_t>(&QConverter::GetUInt64, {0u, UINT64_MAX});
    using F = std::numeric_limits<float>;
    ExpectRoundTrips<float>(&QConverter::GetSingle,
                            {F::lowest(), F::max(), F::denorm_min(), -0.0f, F::infinity(), F::quiet_NaN()});
    using D = std::numeric_limits<double>;
    ExpectRoundTrips<double>(&QConverter::GetDouble,
                             {D::lowest(), D::max(), D::denorm_min(), -0.0, -D::infinity(), D::quiet_NaN()});
}

TEST(Converter, BytesFollowTheDeviceOrder) {
    ASSERT_TRUE(QConverter::IsLittleEndian()) << "the build machine is little-endian";
    EXPECT_EQ(QConverter::GetBytes(std::int32_t{0x01020304}), (QConverter::Bytes{4, 3, 2, 1}));
    EXPECT_EQ(QConverter::GetBytes(u'\x20AC'), (QConverter::Bytes{0xAC, 0x20}));
    EXPECT_EQ(QConverter::GetBytes(true), (QConverter::Bytes{1}));
    EXPECT_TRUE(QConverter::GetBoolean(QConverter::Bytes{7})) << "any byte but 0 is true";
}

TEST(Converter, AStartIndexAtOrPastTheEndFailsWithoutReading) {
    const QConverter::Bytes four = {1, 2, 3, 4};
    EXPECT_THROW(QConverter::GetInt32(four, 1), std::out_of_range);
    EXPECT_THROW(QConverter::GetBoolean(four, 4), std::out_of_range);
    EXPECT_THROW(QConverter::GetInt64(four, 0), std::out_of_range);
    // Added to the 2 bytes needed, the largest index wraps to 1, which would pass a check against
    // size 4.
    EXPECT_THROW(QConverter::GetUInt16(four, std::numeric_limits<std::size_t>::max()), std::out_of_range)
        << "an index near the top must not wrap around the size check";
    // A text may be empty, so its index may equal the size, unlike a number's; 5 is past the end.
    EXPECT_THROW(QConverter::GetString(four, 5), std::out_of_range);
    EXPECT_EQ(QConverter::GetString(four, 4), "");
}

TEST(Converter, TextsAreUtf8AndNoBytesIsAnError) {
    const std::string text = "Pomvale \"果园\" \xF0\x9F\x8D\x90";
    const QConverter::Bytes bytes = QConverter::GetBytes(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(QConverter::GetString(bytes), text);
    // Index 9 skips the name, the space and the quote, all single bytes, and lands on the start of
    // a character.
    EXPECT_EQ(QConverter::GetString(bytes, 9), text.substr(9));
    // 0xFF never occurs in UTF-8. The expected literal is split, because the hex escape before it
    // would otherwise take the b as another digit.
    EXPECT_EQ(QConverter::GetString(QConverter::Bytes{'a', 0xFF, 'b'}),
              "a\xEF\xBF\xBD"
              "b")
        << "a broken byte reads as a replacement character";
    try {
        QConverter::GetString(QConverter::Bytes{});
        FAIL() << "no bytes must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value is invalid.");
    }
}

struct DpiCase {
    const char* name;
    float (*convert)(float);
    float input;
    float expected;  // at 160 dots per inch
};

TEST(Converter, ScreenUnitsNeedTheDensityFirst) {
    // At 160 dots per inch, 2 inches are 320 pixels, and 160 pixels are one inch or 2.54 cm.
    const DpiCase cases[] = {
        {"PixelsFromInches", &QConverter::GetPixelsFromInches, 2.0f, 320.0f},
        {"InchesFromPixels", &QConverter::GetInchesFromPixels, 320.0f, 2.0f},
        {"CentimetersFromPixels", &QConverter::GetCentimetersFromPixels, 160.0f, 2.54f},
        {"PixelsFromCentimeters", &QConverter::GetPixelsFromCentimeters, 2.54f, 160.0f},
    };
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both zero and a negative density count as not set. ADD_FAILURE, unlike FAIL, lets the
        // other inputs still run.
        for (float dpi : {0.0f, -160.0f}) {
            QConverter::ScreenDpi = dpi;
            try {
                c.convert(c.input);
                ADD_FAILURE() << "no density must fail at " << dpi;
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "You must set screen DPI first.");
            }
        }
        QConverter::ScreenDpi = 160.0f;
        EXPECT_NEAR(c.convert(c.input), c.expected, 1e-4f);
    }
    QConverter::ScreenDpi = 0.0f;
}

}  // namespace
}  // namespace playerdatatest
