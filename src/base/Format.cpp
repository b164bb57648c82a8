#include "base/Format.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace base {
namespace {

// A non-negative number as decimal digits: value = 0.digits x 10^point, so point counts the digits
// before the decimal point (it may be negative or run past the digits). Zero has no digits.
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;
};

void Trim(Decimal& d) {
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Parses fmt's output, "123.45", "1e+20" or "1.5e-05".
Decimal ParseDigits(std::string_view text) {
    Decimal d;
    std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = e == std::string_view::npos ? 0 : std::stoi(std::string(text.substr(e + 1)));
    std::size_t dot = mantissa.find('.');
    d.point = static_cast<int>(dot == std::string_view::npos ? mantissa.size() : dot) + exponent;
    for (char c : mantissa) {
        if (c != '.') d.digits += c;
    }
    Trim(d);
    return d;
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d{fmt::format("{}", magnitude), 0, negative};
    d.point = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Forty significant digits of the exact binary value: enough that rounding them half-up rounds
// the value itself away from zero at every midpoint that a double can hold.
Decimal LongDigits(double value) {
    Decimal d = ParseDigits(fmt::format("{:.40e}", std::fabs(value)));
    d.negative = std::signbit(value);
    return d;
}

Decimal ShortestDigits(double value, bool isFloat) {
    std::string text = isFloat ? fmt::format("{}", static_cast<float>(std::fabs(value))) : fmt::format("{}", std::fabs(value));
    Decimal d = ParseDigits(text);
    d.negative = std::signbit(value);
    return d;
}

// Keeps the first keep digits, rounding half away from zero.
void RoundTo(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    Trim(d);
}

char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string Sign(const Decimal& d) { return d.negative && !d.digits.empty() ? "-" : ""; }

std::string IntegerPart(const Decimal& d, std::string_view group) {
    std::string whole;
    for (int i = 0; i < std::max(d.point, 1); ++i) whole += d.point <= 0 ? '0' : DigitAt(d, i);
    if (group.empty()) return whole;
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += group;
        out += whole[i];
    }
    return out;
}

std::string Fixed(Decimal d, int decimals, const Culture& culture, bool grouped) {
    RoundTo(d, d.point + decimals);
    std::string out = Sign(d) + IntegerPart(d, grouped ? culture.groupSeparator : std::string_view{});
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.point + i);
    }
    return out;
}

std::string General(Decimal d, int maxDigits, bool upperE, const Culture& culture) {
    if (d.digits.empty()) return "0";
    std::string out = Sign(d);
    int size = static_cast<int>(d.digits.size());
    if (d.point > maxDigits || d.point < -3) {
        out += d.digits[0];
        if (size > 1) out += std::string(culture.decimalSeparator) + d.digits.substr(1);
        int exponent = d.point - 1;
        out += fmt::format("{}{}{:02}", upperE ? 'E' : 'e', exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    out += IntegerPart(d, {});
    if (size > d.point) {
        out += culture.decimalSeparator;
        for (int i = d.point; i < size; ++i) out += DigitAt(d, i);
    }
    return out;
}

struct Specifier {
    char letter = 'G';
    int precision = -1;  // none given
};

std::optional<Specifier> ParseSpecifier(std::string_view text) {
    Specifier format;
    if (text.empty()) return format;
    format.letter = text[0];
    if (text.size() > 3) return std::nullopt;
    if (text.size() > 1) {
        format.precision = 0;
        for (char c : text.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            format.precision = format.precision * 10 + (c - '0');
        }
    }
    return format;
}

}  // namespace

std::optional<std::string> FormatNumber(const Culture& culture, const FormatArg& value, std::string_view specifier) {
    auto format = ParseSpecifier(specifier);
    if (!format) return std::nullopt;
    using Kind = FormatArg::Kind;
    bool integral = value.kind() == Kind::Int || value.kind() == Kind::UInt;
    bool isFloat = value.kind() == Kind::Float;
    if (!integral && !isFloat && value.kind() != Kind::Double) return std::nullopt;
    char upper = static_cast<char>(ToUpperCodePoint(static_cast<unsigned char>(format->letter)));

    if (!integral) {
        double v = value.AsDouble();
        if (upper == 'D') return std::nullopt;
        if (upper != 'F' && upper != 'N' && upper != 'G') return std::nullopt;
        if (std::isnan(v)) return std::string("NaN");
        if (std::isinf(v)) return std::string(v < 0 ? "-\u221E" : "\u221E");
    }

    Decimal exact = integral ? (value.kind() == Kind::Int
                                    ? FromInteger(value.AsInt() < 0 ? 0 - static_cast<std::uint64_t>(value.AsInt())
                                                                    : static_cast<std::uint64_t>(value.AsInt()),
                                                  value.AsInt() < 0)
                                    : FromInteger(value.AsUInt(), false))
                             : LongDigits(value.AsDouble());
    switch (upper) {
        case 'D': {
            std::string digits = IntegerPart(exact, {});
            int width = std::max(format->precision, 0);
            if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
            return Sign(exact) + digits;
        }
        case 'F':
        case 'N':
            return Fixed(exact, format->precision < 0 ? 2 : format->precision, culture, upper == 'N');
        case 'G': {
            bool upperE = format->letter == 'G';
            if (format->precision > 0) {
                RoundTo(exact, format->precision);
                return General(exact, format->precision, upperE, culture);
            }
            if (integral) return General(exact, std::max(static_cast<int>(exact.digits.size()), 20), upperE, culture);
            Decimal shortest = ShortestDigits(value.AsDouble(), isFloat);
            int defaultDigits = isFloat ? 7 : 15;
            return General(shortest, std::max(static_cast<int>(shortest.digits.size()), defaultDigits), upperE, culture);
        }
        default:
            return std::nullopt;
    }
}

namespace {

std::optional<std::string> FormatItem(const Culture& culture, const FormatArg& value, std::string_view specifier) {
    switch (value.kind()) {
        case FormatArg::Kind::Text: return std::string(value.AsText());
        case FormatArg::Kind::Bool: return std::string(value.AsInt() ? "True" : "False");
        default: return FormatNumber(culture, value, specifier);
    }
}

bool ReadNumber(std::string_view format, std::size_t& pos, int& out) {
    std::size_t start = pos;
    out = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        if (out > 99999) return false;
        out = out * 10 + (format[pos++] - '0');
    }
    return pos > start;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
    while (pos < format.size() && format[pos] == ' ') ++pos;
}

}  // namespace

std::optional<std::string> TryFormat(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t pos = 0;
    while (pos < format.size()) {
        char c = format[pos];
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        ++pos;
        int index = 0;
        if (!ReadNumber(format, pos, index) || index >= static_cast<int>(args.size())) return std::nullopt;
        SkipSpaces(format, pos);
        int width = 0;
        bool left = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < format.size() && format[pos] == '-') left = true, ++pos;
            if (!ReadNumber(format, pos, width)) return std::nullopt;
            SkipSpaces(format, pos);
        }
        std::string_view specifier;
        if (pos < format.size() && format[pos] == ':') {
            std::size_t end = format.find_first_of("{}", pos + 1);
            if (end == std::string_view::npos || format[end] == '{') return std::nullopt;
            specifier = format.substr(pos + 1, end - pos - 1);
            pos = end;
        }
        if (pos >= format.size() || format[pos] != '}') return std::nullopt;
        ++pos;
        auto text = FormatItem(culture, args[index], specifier);
        if (!text) return std::nullopt;
        std::size_t length = CodePointCount(*text);
        std::string padding(length < static_cast<std::size_t>(width) ? width - length : 0, ' ');
        out += left ? *text + padding : padding + *text;
    }
    return out;
}

std::string FormatWith(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    auto result = TryFormat(culture, format, args);
    return result ? std::move(*result) : std::string(format);
}

}  // namespace base
