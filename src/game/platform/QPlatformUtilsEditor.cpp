/*
 * Gives desktop answers for the platform calls: an id generated once and kept in the preferences,
 * mail and store addresses opened through the native service, and a safe area worked out from the
 * screen size. EscapeForMail prepares the text parts of the mail address, and SafeAreaFor holds
 * the sizes that GetSafeArea applies to the current screen.
 */
#include "game/platform/QPlatformUtilsEditor.h"

#include <fmt/format.h>

#include <cctype>

#include "base/Clocks.h"
#include "base/Preferences.h"

std::string QPlatformUtilsEditor::GetUUID() {
    base::Preferences& preferences = base::Preferences::Shared();
    // Read again on each call, so the preferences decide and the member only holds the last
    // answer. An empty stored id counts as none and is replaced.
    _uuid = preferences.GetString(kUdidKey);
    if (_uuid.empty()) {
        _uuid = GenUUID(4);
        preferences.SetString(kUdidKey, _uuid);
    }
    return _uuid;
}

std::string QPlatformUtilsEditor::EscapeForMail(const std::string& text) {
    // URL escaping writes a space as "+"; a mail client reads that as a plus, so it becomes "%20".
    std::string escaped;
    // Unsigned, because std::isalnum is undefined for negative values, which bytes above 127 would
    // be where char is signed.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    // A plus typed by the user is already "%2B" by now, so each '+' left stands for a space: "a+b
    // c" becomes "a%2Bb+c", then "a%2Bb%20c".
    std::string out;
    for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

void QPlatformUtilsEditor::SendEmail(const std::string& title, const std::string& body,
                                     const std::string& address) {
    sdk::NativeService::Get().OpenUrl("mailto:" + address + "?subject=" + EscapeForMail(title) +
                                      "&body=" + EscapeForMail(body));
}

void QPlatformUtilsEditor::RateApp(const std::string& url) { sdk::NativeService::Get().OpenUrl(url); }

std::int64_t QPlatformUtilsEditor::GetSystemUpTime() { return base::Clocks::WallUnixMilliseconds(); }

QPlatformUtilsEditor::SafeArea QPlatformUtilsEditor::SafeAreaFor(float width, float height) {
    // Landscape gives up 100 pixels at each side: 2436 by 1125 leaves a width of 2236 starting at
    // 100.
    if (width == 2436.0f && height == 1125.0f) return {100.0f, 0.0f, width - 200.0f, height};
    if (width == 1125.0f && height == 2436.0f) return {0.0f, 100.0f, width, height - 200.0f};
    return {0.0f, 0.0f, width, height};
}

QPlatformUtilsEditor::SafeArea QPlatformUtilsEditor::GetSafeArea() {
    const auto [width, height] = ScreenPixels();
    return SafeAreaFor(width, height);
}

bool QPlatformUtilsEditor::IsIPhoneX() {
    const auto [width, height] = ScreenPixels();
    // The same two sizes as in SafeAreaFor; a screen added there has to be added here too.
    return (width == 2436.0f && height == 1125.0f) || (width == 1125.0f && height == 2436.0f);
}
