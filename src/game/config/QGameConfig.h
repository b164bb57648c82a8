#pragma once

#include "base/EnumNames.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The build variant: an AndroidMod build gives new players 50000 gems and no ads.
POMVALE_ENUM(ApkMode, int, Normal = 0, AndroidMod = 1)

// A list of server addresses with one current address, stored under a preferences key.
class URLList {
public:
    URLList(std::string key, std::vector<std::string> urls, std::function<void(const std::string&)> onChange = {});

    const std::string& Key() const { return key_; }
    const std::string& Current() const { return current_; }
    void SetCurrent(std::string url) { current_ = std::move(url); }
    // Takes the stored address when the list holds it, else the first.
    void Load(const std::function<std::optional<std::string>(std::string_view key)>& read);
    // Stores a non-empty current address under the key.
    void Save(const std::function<void(std::string_view key, std::string_view value)>& write) const;
    // Moves to the following address, wrapping, when the list holds two or more and the current one.
    void Next();
    // How often a request may try: the number of addresses, at least 1.
    int RetryCount() const;

private:
    std::string key_;
    std::vector<std::string> urls_;
    std::string current_;
    std::function<void(const std::string&)> onChange_;
};

// The static settings of one build: environment, versions, bundle naming, languages and fonts, the
// addresses of the services (all local stand-ins here) and the default A/B group. Fixed before first
// use; only the main server's current address changes, through the debug login panel.
struct QGameConfig {
    static constexpr std::string_view BUILD_ENV_ALPHA = "alpha";
    static constexpr std::string_view BUILD_ENV_BETA = "beta";
    static constexpr std::string_view BUILD_ENV_PRODUCTION = "production";
    // Chosen when the game is configured (POMVALE_BUILD_ENV); only the exact "production" turns the
    // log off, only the exact "alpha" turns on the debug extras.
    static const std::string BuildEnv;
    static bool IsProduction() { return BuildEnv == BUILD_ENV_PRODUCTION; }
    static bool IsAlpha() { return BuildEnv == BUILD_ENV_ALPHA; }

    static constexpr int NativeVersionAndroid = 31;
    static constexpr int AndroidBuildNumber = 34;
    static constexpr int NativeVersionIos = 5;
    static constexpr int IosBuildNumber = 6;
    static constexpr int NativeVersion = NativeVersionAndroid;
    static const std::string AppVersion;  // "1.0." followed by NativeVersion
    static constexpr std::string_view Platform = "android";

    static constexpr std::string_view AssetBundleExtension = ".ab";
    static constexpr std::string_view AssetBundlePath = "AssetBundles/";
    static constexpr std::string_view TABLE_ROOT_PATH = "assets/tables";
    static constexpr std::string_view LOCALIZATION_ROOT_PATH = "Localize";
    // Font asset per language; every other language uses the default font. "DR_Black" is our
    // Comfortaa Bold asset, "GodoB" our WenQuanYi Micro Hei asset.
    static const std::vector<std::pair<std::string, std::string>> FontByLanguage;
    // The languages the game offers, in this order: code and the language's name in itself.
    static const std::vector<std::pair<std::string, std::string>> LanguageSupported;
    static bool IsLanguageSupported(std::string_view code);

    static constexpr std::string_view PACKAGE_ID = "org.pomvale.game";
    static constexpr std::string_view ANDROID_PACKAGE_ID = PACKAGE_ID;
    static constexpr std::string_view IOS_PACKAGE_ID = PACKAGE_ID;
    static constexpr std::string_view AppId = PACKAGE_ID;
    static const std::string AppStoreUrl;
    static constexpr std::string_view EDITOR_PACKAGE_ID = "org.pomvale.editor";
    static constexpr std::string_view IOS_EDITOR_ID = "org.pomvale.editor";
    static constexpr std::string_view SupportEmail = "support@pomvale.local";
    static constexpr std::string_view GDPRURL = "local://pomvale/privacy";
    static constexpr std::string_view BACKEND_STORAGE_URL = "local://backend/storage";
    static constexpr std::string_view BACKEND_DATABASE_URL = "local://backend/database";
    static constexpr std::string_view SOCIAL_APP_ID = "";  // empty in this build; nothing reads it
    static constexpr std::string_view AdNetworkAppIdAndroid = "local-ads-android";
    static constexpr std::string_view AdNetworkAppIdIos = "local-ads-ios";

    // Debug login panel entries, "name=address".
    static const std::vector<std::string> Servers;
    static const std::vector<std::string> MainServerListCfg;
    static constexpr std::string_view mainServerUrlKey = "main_server_url_pro";
    static URLList& MainServerList();
    static const std::string& MainServer() { return MainServerList().Current(); }

    static constexpr int DefaultABGroup = 1;
    static constexpr ApkMode apkMode = ApkMode::Normal;
    static const std::vector<std::string> EUR_COUNTRY;
    static const std::vector<std::pair<std::string, std::string>> appNames;
};

// Settings for downloading assets over the air; the game reads none of them.
struct QOTAConfig {
    static constexpr bool useOTA = false;
    static constexpr std::string_view OTAServer = "ASSETS_URL";
    static constexpr int OTAVersion = 1;
    static constexpr int otaVersion = 0;
    static constexpr std::string_view kPlatform = "android";
};
