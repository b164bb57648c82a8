#pragma once

#include <string_view>

namespace base {

// How numbers are written in one of the game's languages: the decimal and group separators.
// The table covers the game's 14 languages; a language without a culture of its own (CHS) or an
// unknown code writes numbers as EN does.
struct Culture {
    std::string_view language;  // the game's language code, "EN", "DE", ...; empty for the invariant culture
    std::string_view decimalSeparator;
    std::string_view groupSeparator;

    // The culture-neutral one: "." and ",".
    static const Culture& Invariant();
    // By the game's language code, compared ignoring case.
    static const Culture& ForLanguage(std::string_view code);
    // The device's own number conventions, used where texts are filled with values. Invariant
    // until the platform layer sets it.
    static const Culture& Device();
    static void SetDevice(const Culture& culture);
};

}  // namespace base
