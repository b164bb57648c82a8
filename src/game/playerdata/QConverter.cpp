/*
 * Turns numbers and text into byte vectors and back, and converts screen lengths by way of the
 * shared ScreenDpi. The numeric overloads go through two templates, ToBytes and FromBytes, which
 * copy raw memory, so the bytes follow the machine's own order and a machine of the other order
 * would read a different number from them. Text takes its own path and carries neither a length
 * nor a terminator. ScreenDpi has to be above 0 before a screen conversion, or CheckedDpi throws.
 */
#include "game/playerdata/QConverter.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/Text.h"

namespace {

template <typename T>
QConverter::Bytes ToBytes(T value) {
    // The vector is sized first because memcpy does not grow it; an int32 of 1 becomes 01 00 00 00
    // on a little-endian machine.
    QConverter::Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

template <typename T>
T FromBytes(QConverter::ByteSpan bytes, std::size_t startIndex) {
    // The start is tested before the subtraction because sizes are unsigned: with 4 bytes and
    // start 6, 4 - 6 would wrap to a huge count and pass. Start 2 leaves 2 bytes, too few for an
    // int32, and throws.
    if (startIndex > bytes.size() || bytes.size() - startIndex < sizeof(T)) {
        throw std::out_of_range("QConverter: " + std::to_string(sizeof(T)) + " bytes needed at index " +
                                std::to_string(startIndex) + " of " + std::to_string(bytes.size()));
    }
    T value;
    // Copied rather than read through a cast pointer, since startIndex need not be aligned for T.
    std::memcpy(&value, bytes.data() + startIndex, sizeof(T));
    return value;
}

float CheckedDpi() {
    if (QConverter::ScreenDpi <= 0.0f) throw std::logic_error("You must set screen DPI first.");
    return QConverter::ScreenDpi;
}

}  // namespace

bool QConverter::IsLittleEndian() { return std::endian::native == std::endian::little; }

QConverter::Bytes QConverter::GetBytes(bool value) { return {static_cast<std::uint8_t>(value ? 1 : 0)}; }
QConverter::Bytes QConverter::GetBytes(char16_t value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(std::int16_t value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(std::uint16_t value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(std::int32_t value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(std::uint32_t value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(std::int64_t value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(std::uint64_t value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(float value) { return ToBytes(value); }
QConverter::Bytes QConverter::GetBytes(double value) { return ToBytes(value); }
// Empty text gives an empty vector, which GetString refuses, so an empty string does not survive
// the round trip.
QConverter::Bytes QConverter::GetBytes(std::string_view value) { return Bytes(value.begin(), value.end()); }

// Any byte other than 0 reads as true, as a stored flag written by another writer may hold one.
bool QConverter::GetBoolean(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<std::uint8_t>(bytes, startIndex) != 0;
}
char16_t QConverter::GetChar(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<char16_t>(bytes, startIndex);
}
std::int16_t QConverter::GetInt16(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<std::int16_t>(bytes, startIndex);
}
std::uint16_t QConverter::GetUInt16(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<std::uint16_t>(bytes, startIndex);
}
std::int32_t QConverter::GetInt32(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<std::int32_t>(bytes, startIndex);
}
std::uint32_t QConverter::GetUInt32(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<std::uint32_t>(bytes, startIndex);
}
std::int64_t QConverter::GetInt64(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<std::int64_t>(bytes, startIndex);
}
std::uint64_t QConverter::GetUInt64(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<std::uint64_t>(bytes, startIndex);
}
float QConverter::GetSingle(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<float>(bytes, startIndex);
}
double QConverter::GetDouble(ByteSpan bytes, std::size_t startIndex) {
    return FromBytes<double>(bytes, startIndex);
}

std::string QConverter::GetString(ByteSpan bytes, std::size_t startIndex) {
    if (bytes.empty()) throw std::invalid_argument("Value is invalid.");
    // A start equal to the size passes and gives empty text; only a start beyond it throws.
    if (startIndex > bytes.size()) {
        throw std::out_of_range("QConverter: text start " + std::to_string(startIndex) + " past " +
                                std::to_string(bytes.size()) + " bytes");
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()) + startIndex,
                               bytes.size() - startIndex);
    std::string text;
    text.reserve(raw.size());
    // The loop has no step of its own: DecodeUtf8 moves pos past what it read. The text can
    // outgrow the reserved size, as one broken byte may become the three bytes of U+FFFD.
    for (std::size_t pos = 0; pos < raw.size();) base::AppendUtf8(text, base::DecodeUtf8(raw, pos));
    return text;
}

float QConverter::GetCentimetersFromPixels(float pixels) {
    // At 100 dots per inch, 100 pixels give 100 * 2.54 / 100 = 2.54 cm.
    return pixels * InchesToCentimeters / CheckedDpi();
}
float QConverter::GetPixelsFromCentimeters(float centimeters) {
    return centimeters * CentimetersToInches * CheckedDpi();
}
float QConverter::GetInchesFromPixels(float pixels) { return pixels / CheckedDpi(); }
float QConverter::GetPixelsFromInches(float inches) { return CheckedDpi() * inches; }
