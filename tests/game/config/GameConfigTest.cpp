// Build settings that other parts compare against.
#include "game/config/QGameConfig.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(GameConfig, VersionFollowsTheNativeVersion) {
    EXPECT_EQ(QGameConfig::NativeVersion, 31);
    EXPECT_EQ(QGameConfig::AppVersion, "1.0.31");
}

TEST(GameConfig, LanguagesComeInTheirFixedOrder) {
    std::vector<std::string> codes;
    for (const auto& [code, name] : QGameConfig::LanguageSupported) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<std::string>{"EN", "CHS", "CH", "RU", "DE", "PT", "KR", "JP", "FR", "IT", "TR", "ES",
                                               "DU", "IN"}));
    EXPECT_TRUE(QGameConfig::IsLanguageSupported("IN"));
    EXPECT_FALSE(QGameConfig::IsLanguageSupported("TH"));
    EXPECT_FALSE(QGameConfig::IsLanguageSupported("en"));
}

TEST(GameConfig, BuildEnvironmentIsTheConfiguredOne) {
    const std::string& env = QGameConfig::BuildEnv;
    EXPECT_EQ(env, POMVALE_CONFIGURED_BUILD_ENV);
    EXPECT_TRUE(env == "alpha" || env == "beta" || env == "production") << env;
    EXPECT_EQ(QGameConfig::IsProduction(), env == "production");
    EXPECT_EQ(QGameConfig::IsAlpha(), env == "alpha");
}

TEST(GameConfig, UrlListLoadsSavesAndWraps) {
    std::vector<std::string> changes;
    URLList list("key", {"a", "b", "c"}, [&](const std::string& url) { changes.push_back(url); });
    EXPECT_EQ(list.Current(), "a");
    EXPECT_EQ(list.RetryCount(), 3);
    list.Load([](std::string_view) { return std::optional<std::string>("c"); });
    EXPECT_EQ(list.Current(), "c");
    list.Next();
    EXPECT_EQ(list.Current(), "a");
    list.Load([](std::string_view) { return std::optional<std::string>("z"); });
    EXPECT_EQ(list.Current(), "a");
    std::map<std::string, std::string> stored;
    list.Save([&](std::string_view key, std::string_view value) { stored[std::string(key)] = value; });
    EXPECT_EQ(stored["key"], "a");
    list.SetCurrent("elsewhere");
    list.Next();
    EXPECT_EQ(list.Current(), "elsewhere");
    EXPECT_EQ(changes, std::vector<std::string>{"a"});
    URLList empty("k", {});
    EXPECT_EQ(empty.RetryCount(), 1);
    EXPECT_EQ(QGameConfig::MainServer(), "local://backend");
}

}  // namespace
