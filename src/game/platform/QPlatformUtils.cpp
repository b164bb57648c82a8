/*
 * Picks the platform object once per run and supplies the answers that need no device code.
 * Instance() fills a single slot on first use, and the virtual defaults here apply where the
 * chosen subclass does not override them. The language helpers form a chain: a raw device language
 * is reduced to a platform code, which is then looked up in the language map.
 */
#include "game/platform/QPlatformUtils.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <unistd.h>

#include <random>

#include "base/Clocks.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/TimeZone.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "game/core/types/SystemLanguages.h"
#include "game/platform/QPlatformUtilsAndroid.h"
#include "game/platform/QPlatformUtilsEditor.h"

namespace {

// Handing out a reference lets Instance() fill and ResetForTests() empty the same slot. Being
// local, it is built on the first call, whatever the order of other static objects.
std::unique_ptr<QPlatformUtils>& Current() {
    static std::unique_ptr<QPlatformUtils> instance;
    return instance;
}

}  // namespace

QPlatformUtils& QPlatformUtils::Instance() {
    std::unique_ptr<QPlatformUtils>& instance = Current();
    if (!instance) {
        // Asked only while the slot is empty, so a later change of the answer has no effect until
        // a reset.
        if (engine::Application::IsDevelopment()) {
            base::Log::Info("platform utils editor");
            instance = std::make_unique<QPlatformUtilsEditor>();
        } else {
            base::Log::Info("platform utils android");
            instance = std::make_unique<QPlatformUtilsAndroid>();
        }
    }
    return *instance;
}

// References taken from Instance() before this call dangle after it.
void QPlatformUtils::ResetForTests() { Current().reset(); }

const std::vector<std::pair<std::string, std::string>>& QPlatformUtils::LangMap() {
    return SystemLanguageMap();
}

std::string QPlatformUtils::GetIpAddress() {
    try {
        char host[256] = {};
        // The buffer is zeroed and its last byte withheld, so the name ends in a null even if it
        // is cut off.
        if (gethostname(host, sizeof host - 1) != 0) throw std::runtime_error("no host name");
        addrinfo hints{};
        // IPv4 only, which is what makes the cast to sockaddr_in below valid.
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        if (int error = getaddrinfo(host, nullptr, &hints, &found); error != 0) {
            throw std::runtime_error(gai_strerror(error));
        }
        std::string last = "?";
        for (addrinfo* entry = found; entry; entry = entry->ai_next) {
            char text[INET_ADDRSTRLEN] = {};
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) last = text;
        }
        freeaddrinfo(found);
        return last;
    } catch (const std::exception& error) {
        base::Log::Error(std::string("GetIpAddress: ") + error.what());
        return "?";
    }
}

std::string QPlatformUtils::GetTimeZone() {
    const std::int64_t now = base::Clocks::WallUnixMilliseconds() / 1000;
    // Whole hours, cut toward zero: +5:30 is UTC+5.
    const std::int64_t hours = base::TimeZone::OffsetSecondsAt(now) / 3600;
    // A negative number brings its own sign: -3:30 gives UTC-3, while -0:30 is cut to 0 and gives
    // UTC+0.
    return hours < 0 ? fmt::format("UTC{}", hours) : fmt::format("UTC+{}", hours);
}

void QPlatformUtils::NeverSleep() {
    // The window keeps the screen saver off for as long as it is open; there is no timeout to set.
}

QPlatformUtils::SafeArea QPlatformUtils::GetSafeArea() {
    const auto [width, height] = ScreenPixels();
    return {0.0f, 0.0f, width, height};
}

// The callback runs before this returns and gets debugState as it is, whereas GetIosIDFAState()
// turns UnderIOS14 into Denied.
void QPlatformUtils::RequestIosIDFA(std::function<void(IOSIDFAState)> callback) {
    if (callback) callback(debugState);
    requestIDFACallback = nullptr;
}

QPlatformUtils::IOSIDFAState QPlatformUtils::GetIosIDFAState() {
    return debugState == IOSIDFAState::UnderIOS14 ? IOSIDFAState::Denied : debugState;
}

std::pair<float, float> QPlatformUtils::ScreenPixels() {
    const glm::ivec2 size = engine::RenderDevice::ScreenSizeInPixels();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

std::string QPlatformUtils::PlatformLanguageOf(std::string_view deviceLanguage) {
    // A POSIX locale carries an encoding and a modifier after the language: "zh_TW.UTF-8@x".
    deviceLanguage = deviceLanguage.substr(0, deviceLanguage.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    for (char c : deviceLanguage) {
        if (c == '-' || c == '_') {
            parts.push_back(base::ToLowerInvariant(part));
            part.clear();
        } else {
            part += c;
        }
    }
    // The last piece has no separator after it, so it is added here. Even an empty input leaves
    // one empty part, which keeps front() valid.
    parts.push_back(base::ToLowerInvariant(part));
    const std::string& language = parts.front();
    if (language != "zh") return language;
    // Chinese is written two ways: the traditional script where a tag says so or in the regions
    // that use it, the simplified one everywhere else, and for a bare "zh".
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& tag = parts[i];
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return "zh";
        // An earlier script tag outranks the region: zh-Hans-HK stops here and is simplified,
        // though zh-HK is traditional.
        if (tag == "hans") break;
    }
    return "zhs";
}

std::string QPlatformUtils::SystemLangToLanguageCode(std::string_view sysLang) {
    const std::string platform = PlatformLanguageOf(sysLang);
    for (const auto& [code, game] : LangMap()) {
        if (code == platform) return game;
    }
    return std::string(DefaultLanguage);
}

std::string QPlatformUtils::GenUUID(int len) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
    std::mt19937 source(static_cast<std::mt19937::result_type>(base::Clocks::WallUnixMilliseconds()) ^
                        std::random_device{}());
    // Both bounds are inclusive, hence 25 for 26 letters. A len of zero or less yields an empty
    // string.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string id;
    for (int i = 0; i < len; ++i) id += kLetters[pick(source)];
    return id;
}

void QPlatformUtils::OpenStoreUrl(const std::string& url) { sdk::NativeService::Get().OpenUrl(url); }
