/*
 * Checks the CommonUtils helpers for versions, enum names, config text, collections, dates,
 * countries, timed callbacks and unlock counts, mostly by comparing direct calls with fixed
 * answers. Two groups work through shared state instead. The country checks replace the installed
 * native service before asking, and the unlock checks fill three tables of the QTableManager
 * singleton through LoadCollection and then read the counts from output arguments. In both, the
 * setup has to come before the call it serves.
 */
#include "game/core/utils/CommonUtilsCollections.h"
#include "game/core/utils/CommonUtilsEnums.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/core/utils/CommonUtilsUnlock.h"

#include "engine/TestLog.h"
#include "engine/scene/World.h"
#include "game/core/timers/LoopedCallback.h"
#include "sdk/native/local/LocalNative.h"
#include "game/config/QTableManager.h"
#include "game/core/types/QElementName.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A small enum local to these tests. It mixes upper-case names with Fish, so that case handling
// shows, and has NULL_, whose text form is "NULL".
POMVALE_ENUM(Creature, int, NULL_ = 0, NORMAL_A = 1, LOCK_CHAIN = 2, Fish = 3)

TEST(CommonUtils, VersionTable) {
    // The versions are optional because an absent version is a separate input from an empty one.
    struct Case {
        std::optional<std::string_view> a, b;
        int result;
    };
    // Parts compare as numbers from the left: for "1.10" and "1.9" the ones tie, then 10 beats 9,
    // where a text comparison would say the opposite. A part that is empty or not a number counts
    // as 0, so "1..2" equals "1.0.2". If all shared parts tie, the version with more parts is
    // greater, even when the extra part is 0, as "1.2" against "1.2.0" shows.
    const std::vector<Case> cases = {
        {"1.2", "1.2", 0},   {"1.2.1", "1.2", 1}, {"1.2", "1.2.0", -1}, {"1.a", "1.0", 0},
        {"1.10", "1.9", 1},  {"1.9", "1.10", -1}, {"2", "10", -1},      {" 3.+4", "3.4", 0},
        {"", "1.0", -1},     {"1.0", "", -1},     {std::nullopt, "1", -1}, {"1..2", "1.0.2", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonUtils::compareVersion(c.a, c.b), c.result)
            << (c.a ? *c.a : "absent") << " vs " << (c.b ? *c.b : "absent");
}

// Without the second argument the match is case-sensitive. Numbers are not names: "1" throws
// although NORMAL_A has that value. An absent string throws the same exception as an unknown name,
// so one handler covers both.
TEST(CommonUtils, ParseEnumHonoursCaseAndThrowsOnUnknownNames) {
    EXPECT_EQ(CommonUtils::ParseEnum<Creature>("NORMAL_A"), Creature::NORMAL_A);
    EXPECT_EQ(CommonUtils::ParseEnum<Creature>("NULL"), Creature::NULL_);
    EXPECT_EQ(CommonUtils::ParseEnum<Creature>("fish", true), Creature::Fish);
    EXPECT_THROW(CommonUtils::ParseEnum<Creature>("fish", false), std::invalid_argument);
    EXPECT_THROW(CommonUtils::ParseEnum<Creature>("1"), std::invalid_argument);
    EXPECT_THROW(CommonUtils::ParseEnum<Creature>("NULL_"), std::invalid_argument);
    EXPECT_THROW(CommonUtils::ParseEnum<Creature>(std::nullopt), std::invalid_argument);
    // The leaf enums that tables carry parse the same way.
    EXPECT_EQ(CommonUtils::ParseEnum<ItemType>("AVATAR_F"), ItemType::AVATAR_F);
    EXPECT_EQ(CommonUtils::ParseEnum<ItemType>("avatar_f", true), ItemType::AVATAR_F);
    EXPECT_EQ(CommonUtils::ParseEnum<QElementName>("NULL"), QElementName::NULL_);
    EXPECT_THROW(CommonUtils::ParseEnum<ItemType>("avatar_f"), std::invalid_argument);
}

// The second argument is the fallback returned when no name matches. Digits fall back as well: "3"
// gives NULL_, not Fish.
TEST(CommonUtils, TryParseEnumMatchesExactCaseWhateverIgnoreCaseSays) {
    EXPECT_EQ(CommonUtils::TryParseEnum("normal_a", Creature::NULL_, true), Creature::NULL_);
    EXPECT_EQ(CommonUtils::TryParseEnum("NORMAL_A", Creature::NULL_, true), Creature::NORMAL_A);
    EXPECT_EQ(CommonUtils::TryParseEnum("Fish", Creature::NULL_, false), Creature::Fish);
    // Fish is the fallback here so that NULL_ can only come from a real match.
    EXPECT_EQ(CommonUtils::TryParseEnum("NULL", Creature::Fish), Creature::NULL_);
    EXPECT_EQ(CommonUtils::TryParseEnum("3", Creature::NULL_), Creature::NULL_);
    EXPECT_EQ(CommonUtils::TryParseEnum("", Creature::LOCK_CHAIN), Creature::LOCK_CHAIN);
    EXPECT_EQ(CommonUtils::TryParseEnum("coin", ItemType::INVALID, true), ItemType::INVALID);
    // Absent text throws instead of giving the fallback, unlike the empty string above.
    EXPECT_THROW(CommonUtils::TryParseEnum(std::nullopt, Creature::NULL_), std::invalid_argument);
}

TEST(CommonUtils, TextTests) {
    EXPECT_TRUE(CommonUtils::IsConfigStringNull(std::nullopt));
    EXPECT_TRUE(CommonUtils::IsConfigStringNull(""));
    EXPECT_TRUE(CommonUtils::IsConfigStringNull(" \t "));
    // Surrounding blanks are ignored around the "_null" marker, but its case matters, as the next
    // check shows.
    EXPECT_TRUE(CommonUtils::IsConfigStringNull("  _null "));
    EXPECT_FALSE(CommonUtils::IsConfigStringNull("_NULL"));
    EXPECT_FALSE(CommonUtils::IsConfigStringNull("0"));

    EXPECT_TRUE(CommonUtils::IsStringAbsoluteEqualIgnoreCase("Fish_Cake", "fish_CAKE"));
    EXPECT_TRUE(CommonUtils::IsStringAbsoluteEqualIgnoreCase(std::nullopt, std::nullopt));
    // Absent and empty differ in this comparison, although IsConfigStringNull treats both as null.
    EXPECT_FALSE(CommonUtils::IsStringAbsoluteEqualIgnoreCase(std::nullopt, ""));
    EXPECT_FALSE(CommonUtils::IsStringAbsoluteEqualIgnoreCase("chs", "cht"));

    EXPECT_EQ(CommonUtils::Bool2Int(true), 1);
    EXPECT_TRUE(CommonUtils::Int2Bool(-3));
    EXPECT_FALSE(CommonUtils::Int2Bool(0));
}

TEST(CommonUtils, CollectionFunctions) {
    // On a tie the first position wins: 7 stands at 1 and 2, and the answer is 1.
    EXPECT_EQ(CommonUtils::GetListMaxIndex(std::vector<int>{3, 7, 7, 1}), 1);
    // An empty list also answers 0, so a caller must check for emptiness before using the result
    // as an index.
    EXPECT_EQ(CommonUtils::GetListMaxIndex(std::vector<int>{}), 0);
    EXPECT_EQ(CommonUtils::GetListMaxIndex(std::vector<int>{-5}), 0);
    // With only negative numbers the search can't start from a maximum of zero; -2 at index 1 must
    // still win.
    EXPECT_EQ(CommonUtils::GetListMaxIndex(std::vector<int>{-5, -2, -9}), 1);

    EXPECT_TRUE(CommonUtils::IsAllTheSame(std::vector<int>{4}));
    EXPECT_TRUE(CommonUtils::IsAllTheSame(std::vector<int>{4, 4, 4}));
    // An empty list does not count as all the same.
    EXPECT_FALSE(CommonUtils::IsAllTheSame(std::vector<int>{}));
    EXPECT_FALSE(CommonUtils::IsAllTheSame(std::vector<int>{4, 4, 5}));

    EXPECT_EQ(CommonUtils::ToPrettyString(std::map<int, std::string>{{1, "a"}}), "{ 1=a }");
    EXPECT_EQ(CommonUtils::ToPrettyString(std::map<int, int>{}), "{}");
    EXPECT_EQ(CommonUtils::ToPrettyString(std::map<int, int>{{1, 2}, {3, 4}}), "{ 1=2  3=4 }");

    std::set<std::string> names{"A"};
    // Comparing addresses proves that the set itself is returned, not a copy, so calls can be
    // chained.
    EXPECT_EQ(&CommonUtils::AddRange(names, std::vector<std::string>{"B", "A", "C"}), &names);
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(CommonUtils::CollectionToArray(names), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(CommonUtils, DatesAndCountries) {
    using base::DateTime;
    EXPECT_TRUE(CommonUtils::IsSameDay(DateTime::FromCivil(2024, 3, 1, 0, 0), DateTime::FromCivil(2024, 3, 1, 23, 59)));
    // Month and day agree here, so only the year tells the dates apart.
    EXPECT_FALSE(CommonUtils::IsSameDay(DateTime::FromCivil(2024, 3, 1), DateTime::FromCivil(2023, 3, 1)));
    // One minute apart, yet across midnight: the calendar day decides, not the time elapsed.
    EXPECT_FALSE(CommonUtils::IsSameDay(DateTime::FromCivil(2024, 3, 1, 23, 59), DateTime::FromCivil(2024, 3, 2)));

    auto installCountry = [](std::string country) {
        sdk::LocalNative::Options options;
        options.country = std::move(country);
        sdk::NativeService::Install(std::make_unique<sdk::LocalNative>(options));
    };
    // The lower-case code must still match "CN".
    installCountry("cn");
    EXPECT_TRUE(CommonUtils::IsInChina());
    EXPECT_TRUE(CommonUtils::IsInTheCountry("CN"));
    EXPECT_FALSE(CommonUtils::IsInTheCountry("US"));
    installCountry("");
    EXPECT_FALSE(CommonUtils::IsInChina());
    // An unknown country matches nothing, not even an empty query.
    EXPECT_FALSE(CommonUtils::IsInTheCountry(""));
    // With no service installed the question must still answer false. This also keeps the test's
    // last country from reaching later tests.
    sdk::NativeService::Install(nullptr);
    EXPECT_FALSE(CommonUtils::IsInChina());
}

TEST(CommonUtils, TimedCallbacksRunOnTheirObject) {
    engine::World world;
    engine::GameObject& ticker = engine::GameObject::Create("ticker");
    int calls = 0;
    // Returning true ends the loop. The counter rises before the comparison, so the first call
    // answers false and the second true.
    LoopedCallback& looped = CommonUtils::ScheduleTimedCallback(ticker, 0.5f, [&calls] { return ++calls == 2; });
    EXPECT_EQ(&looped.Owner(), &ticker);
    int managerCalls = 0;
    // Without an object argument the callback is placed on some other object than the ticker.
    LoopedCallback& managed = CommonUtils::ScheduleTimedCallback(0.5f, [&managerCalls] { return ++managerCalls == 1; });
    EXPECT_NE(&managed.Owner(), &ticker);
    // 100 frames of 0.02 make 2 seconds, room for about four intervals of 0.5. The low counts
    // therefore show that the callbacks stopped, not that time ran out.
    for (int frame = 0; frame < 100; ++frame) world.RunFrame(0.02);
    EXPECT_EQ(calls, 2);  // it answered true the second time and stopped
    EXPECT_EQ(managerCalls, 1);
    EXPECT_EQ(CommonUtils::ONE_HOUR, 60 * CommonUtils::ONE_MINUTE);
}

// Loads the three tables the unlock count reads: `bgLevels` levels dropping a background piece,
// `avatarLevels` dropping an avatar piece, and one row per given piece count.
void LoadCollection(int bgLevels, int avatarLevels, const std::vector<int>& backgrounds, const std::vector<int>& avatars) {
    std::string levels = "[";
    // Both loops share this id, so level ids run from 1 without repeats.
    int id = 1;
    auto addLevel = [&](int drop) {
        if (id > 1) levels += ",";
        levels += "{\"id\": " + std::to_string(id++) + ", \"win_rate\": \"0\", \"drop_fragment\": " + std::to_string(drop) + "}";
    };
    for (int i = 0; i < bgLevels; ++i) addLevel(1);
    // One level that drops nothing counts for neither kind, and keeps the level table from being
    // empty when both counts are 0.
    addLevel(0);
    for (int i = 0; i < avatarLevels; ++i) addLevel(2);
    auto rows = [](const std::vector<int>& pieces) {
        std::string text = "[";
        for (std::size_t i = 0; i < pieces.size(); ++i)
            text += (i ? "," : "") + std::string("{\"id\": ") + std::to_string(i + 1) +
                    ", \"fragment\": " + std::to_string(pieces[i]) + "}";
        return text + "]";
    };
    // The cases rely on loading to replace the old rows. If the first case's rows stayed, the
    // second would still find 5 background pieces and count 2 instead of 0.
    QTableManager& tables = QTableManager::Instance();
    tables.FindTable("level")->LoadTable(levels + "]");
    tables.FindTable("backgrounds")->LoadTable(rows(backgrounds));
    tables.FindTable("player_avatar")->LoadTable(rows(avatars));
}

TEST(CommonUtils, UnlockCounts) {
    struct Case {
        int bgLevels, avatarLevels;
        std::vector<int> backgrounds, avatars;
        int bgCount, avatarCount;
    };
    // In the fourth case 6 - 3 = 3 counts one and 3 - 3 = 0 counts two; a balance of exactly 0
    // opens no further background. In the fifth, 9 pieces go 5, 1, -3 and count three avatars.
    const std::vector<Case> cases = {
        {5, 0, {3, 3, 3}, {}, 2, 0},                      // 5 - 3 = 2 still counts the second; -1 stops
        {0, 0, {}, std::vector<int>(10, 4), 0, 7},        // seven ahead of no pieces
        {0, 0, {}, {4, 4, 4}, 0, 3},                      // but never past the avatars that exist
        {6, 0, {0, 3, -1, 3, 3}, {}, 2, 0},               // rows needing no pieces are skipped
        {0, 9, {}, {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 10},  // 3 paid for + 7, of 12
        {0, 0, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        LoadCollection(c.bgLevels, c.avatarLevels, c.backgrounds, c.avatars);
        // Starting at -1 keeps an output that was never written from passing as a count of 0.
        int bg = -1, avatar = -1;
        CommonUtils::CalculateUnlockCollectionCount(bg, avatar, false);
        EXPECT_EQ(bg, c.bgCount) << c.bgLevels << " background pieces";
        EXPECT_EQ(avatar, c.avatarCount) << c.avatarLevels << " avatar pieces";
    }
}

TEST(CommonUtils, UnlockCountLogsLeftoverPieces) {
    // Backgrounds: 7 - 3 = 4 left over, one counted. Avatars: 1 - 5 = -4, one counted, and the
    // seven ahead are cut to the two that exist.
    LoadCollection(7, 1, {3}, {5, 5});
    // Created after the tables load, so the error count below covers the calculation alone.
    enginetest::TestLog log;
    int bg = 0, avatar = 0;
    CommonUtils::CalculateUnlockCollectionCount(bg, avatar, true);
    EXPECT_EQ(bg, 1);
    EXPECT_EQ(avatar, 2);
    EXPECT_TRUE(log.Contains("bgPiecesCount = 4, avatarPiecesCount = -4"));
    // The positive remainder of 4 gets a message of its own; the avatars' -4 appears only in the
    // summary.
    EXPECT_TRUE(log.Contains("背景图碎片还缺少4"));
    EXPECT_FALSE(log.Contains("头像碎片还缺少"));
    EXPECT_EQ(log.Count(base::LogLevel::Error), 2);
}

}  // namespace
