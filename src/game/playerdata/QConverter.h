#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Values to bytes and back in the device's own byte order, and lengths between screen pixels,
// inches and centimetres. A read that would run past the bytes, and a screen conversion before the
// screen's density is known, throw instead of answering a made-up value.
class QConverter {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteSpan = std::span<const std::uint8_t>;

    // Dots per inch of the screen; 0 until the platform tells.
    inline static float ScreenDpi = 0.0f;
    static constexpr float InchesToCentimeters = 2.54f;
    static constexpr float CentimetersToInches = 0.39370078f;

    static bool IsLittleEndian();

    static Bytes GetBytes(bool value);
    static Bytes GetBytes(char16_t value);
    static Bytes GetBytes(std::int16_t value);
    static Bytes GetBytes(std::uint16_t value);
    static Bytes GetBytes(std::int32_t value);
    static Bytes GetBytes(std::uint32_t value);
    static Bytes GetBytes(std::int64_t value);
    static Bytes GetBytes(std::uint64_t value);
    static Bytes GetBytes(float value);
    static Bytes GetBytes(double value);
    // The text's UTF-8 bytes.
    static Bytes GetBytes(std::string_view value);
    static Bytes GetBytes(const char* value) { return GetBytes(std::string_view(value)); }
    static Bytes GetBytes(const std::string& value) { return GetBytes(std::string_view(value)); }

    // Each reads its value from the bytes at startIndex; std::out_of_range when they end first.
    static bool GetBoolean(ByteSpan bytes, std::size_t startIndex = 0);
    static char16_t GetChar(ByteSpan bytes, std::size_t startIndex = 0);
    static std::int16_t GetInt16(ByteSpan bytes, std::size_t startIndex = 0);
    static std::uint16_t GetUInt16(ByteSpan bytes, std::size_t startIndex = 0);
    static std::int32_t GetInt32(ByteSpan bytes, std::size_t startIndex = 0);
    static std::uint32_t GetUInt32(ByteSpan bytes, std::size_t startIndex = 0);
    static std::int64_t GetInt64(ByteSpan bytes, std::size_t startIndex = 0);
    static std::uint64_t GetUInt64(ByteSpan bytes, std::size_t startIndex = 0);
    static float GetSingle(ByteSpan bytes, std::size_t startIndex = 0);
    static double GetDouble(ByteSpan bytes, std::size_t startIndex = 0);
    // The UTF-8 text of the bytes from startIndex on, a broken sequence read as U+FFFD;
    // std::invalid_argument "Value is invalid." when there are no bytes.
    static std::string GetString(ByteSpan bytes, std::size_t startIndex = 0);

    // Each throws std::logic_error "You must set screen DPI first." while ScreenDpi <= 0.
    static float GetCentimetersFromPixels(float pixels);
    static float GetPixelsFromCentimeters(float centimeters);
    static float GetInchesFromPixels(float pixels);
    static float GetPixelsFromInches(float inches);
};
