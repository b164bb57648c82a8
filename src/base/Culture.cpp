#include "base/Culture.h"

#include "base/Text.h"

#include <array>
#include <atomic>

namespace base {
namespace {

// Separators as the platform's locale data gives them for the culture that each language maps
// to (RU takes that of "be", IN that of "ms"); the spaces are no-break spaces.
constexpr std::array kCultures{
    Culture{"EN", ".", ","},
    Culture{"CHS", ".", ","},
    Culture{"CH", ".", ","},
    Culture{"RU", ",", "\u00A0"},
    Culture{"DE", ",", "."},
    Culture{"PT", ",", "."},
    Culture{"KR", ".", ","},
    Culture{"JP", ".", ","},
    Culture{"FR", ",", "\u202F"},
    Culture{"IT", ",", "."},
    Culture{"TR", ",", "."},
    Culture{"ES", ",", "."},
    Culture{"DU", ",", "."},
    Culture{"IN", ".", ","},
};

constexpr Culture kInvariant{"", ".", ","};

std::atomic<const Culture*> deviceCulture{&kInvariant};

}  // namespace

const Culture& Culture::Invariant() { return kInvariant; }

const Culture& Culture::ForLanguage(std::string_view code) {
    for (const Culture& culture : kCultures) {
        if (EqualsIgnoreCase(culture.language, code)) return culture;
    }
    return kCultures[0];
}

const Culture& Culture::Device() { return *deviceCulture.load(std::memory_order_acquire); }

void Culture::SetDevice(const Culture& culture) {
    // Only cultures of the table stay alive for good; a caller's copy is matched back to one.
    const Culture* stored = &kInvariant;
    if (!culture.language.empty()) stored = &ForLanguage(culture.language);
    deviceCulture.store(stored, std::memory_order_release);
}

}  // namespace base
