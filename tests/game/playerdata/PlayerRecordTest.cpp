/*
 * Checks how the player record is written, read back and changed. Records are built on the
 * fixture's fixed clocks and tables, turned into documents with ToJson and taken back with Load or
 * FromJson, partly by way of the dumped text. Tables of cases cover broken input, the order in
 * which setters raise their events, and the rules for names, completeness marks and version
 * counts. The cases lean on the values of a new record, such as the name Pear, level 1 and 5
 * energy, so a changed default shows up in several tests at once.
 */
#include "RecordFixture.h"
#include "engine/TestLog.h"
#include "game/playerdata/records/QTournamentData.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserEndlessTreasureData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/QUserOtherItemData.h"
#include "game/playerdata/QUserVersionMap.h"
#include "game/playerdata/SaveDataText.h"
#include "game/playerdata/server/QJsonUser.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using base::Json;
using playerdatatest::RecordFixture;

// The order in which the record writes its own keys, with the begin mark first and the end mark
// last. The list has 57 keys; a new record leaves out five optional texts and so writes 52. A new
// saved field has to be added here at its place in the written order.
const std::vector<std::string> kKeyOrder = {
    "_completeBegin", "_userId", "_userName", "_changeNameTimes", "_lastRefreshNormalTime",
    "_lastRefreshLocalTime", "_utcTimeWhenCreate", "_recentLocalStableTime", "_lastLoginServerTime",
    "_lastSaveServerTime", "_lastLoginSystemUpTime", "_lastQuitGameTime", "_returnReward",
    "_claimReturnRewardTime", "_versionMap", "_coins", "_gems", "_level", "_finishedLevel", "_isSendLevelRank",
    "_userAvatarUrl", "_userAvatarId", "_userAvatarFrameId", "_removeAds", "_abTestGroup", "_backgroundId",
    "_m3UserData", "_dailyBonusData", "_energy", "_otherItemData", "_adData", "_introData", "_storyData",
    "_iapData", "_levelChestData", "_collectionData", "_dailyTaskData", "_eventsData", "_daviShopData",
    "_miniGardenData", "_tournamentData", "_endlessTreasureData", "_superSaleData", "_dataCreateVersion",
    "_dataNowVersion", "_facebookId", "_facebookName", "_appleId", "_appleName", "_hasBoundFb", "_hasBoundApple",
    "_isGotFacebookBoundReward", "_shownFeatureLevel", "_popedFeature", "_isAgreeGDPR", "_deviceId", "_completeEnd"};

// Gives the keys in the order the document holds them. The order checks rest on base::Json keeping
// the order of insertion; a sorted object would hide a misplaced key.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Works on its own copy and keeps the order of what is left; a name that isn't in the list is
// ignored.
std::vector<std::string> Without(std::vector<std::string> keys, const std::vector<std::string>& removed) {
    std::erase_if(keys, [&](const std::string& key) { return std::find(removed.begin(), removed.end(), key) != removed.end(); });
    return keys;
}

class PlayerRecord : public RecordFixture {};

TEST_F(PlayerRecord, NewRecordDocument) {
    // The constructor's use of the engine is measured from outside. The number drawn after it must
    // equal the one that follows a single Range(0, 3) from the same seed, so one more draw in the
    // constructor, or one less, makes the two differ.
    base::Random::Shared().Seed(42);
    QUserData record;
    int afterRecord = base::Random::Shared().Range(0, 1000000);
    // Only the avatar draw (three free avatars in the fixture) moves the engine's sequence.
    base::Random::Shared().Seed(42);
    base::Random::Shared().Range(0, 3);
    EXPECT_EQ(base::Random::Shared().Range(0, 1000000), afterRecord);

    // Goes through the text, so the checks see what a reader of the saved text would see and not
    // the document in memory.
    Json document = Json::parse(playerdata::DumpDocument(record.ToJson(), false));
    const std::vector<std::string> absent = {"_userAvatarUrl", "_facebookId", "_facebookName", "_appleId", "_appleName"};
    EXPECT_EQ(Keys(document), Without(kKeyOrder, absent));
    EXPECT_EQ(document.size(), 52u);
    EXPECT_EQ(document["_userId"], "");
    EXPECT_EQ(document["_userName"], "Pear");
    EXPECT_TRUE(document["_versionMap"].is_null());
    // Inside the energy part the numbers are real JSON numbers, while the plain values at the top
    // level are texts, as the gems and level below show.
    EXPECT_EQ(document["_energy"], Json::parse(R"({"curValue":5,"cdStartBySystemUpTime":0,"maxValue":5,
        "recoverCd":1800,"dailyRewardId":0,"unlimitedEnergyEndTime":6800})"));
    EXPECT_EQ(document["_gems"], "300");
    EXPECT_EQ(document["_level"], "1");
    EXPECT_EQ(document["_isSendLevelRank"], "True");
    // The normal and the local day differ in the fixture, so swapping the two fields would be
    // noticed.
    EXPECT_EQ(document["_lastRefreshNormalTime"], "20240301");
    EXPECT_EQ(document["_lastRefreshLocalTime"], "20240302");
    EXPECT_EQ(document["_utcTimeWhenCreate"], "1709294400");
    EXPECT_EQ(document["_popedFeature"], Json::array());
    // Both groups are accepted here, as the test for the group's source is the next one.
    EXPECT_TRUE(document["_abTestGroup"] == "11" || document["_abTestGroup"] == "12");
    // Holds for fields added later too: a plain value at the top must be a text. Objects, lists
    // and null are passed over because they are parts with their own form.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.value().is_object() || it.value().is_array() || it.value().is_null()) continue;
        EXPECT_TRUE(it.value().is_string()) << it.key();
    }
    // One of the three free avatars must come out; which one depends on the draw, so the test
    // doesn't fix it.
    std::string avatar = document["_userAvatarId"];
    EXPECT_TRUE(avatar == "1" || avatar == "2" || avatar == "4") << avatar;
}

TEST_F(PlayerRecord, AbGroupFollowsTheClockMillisecondOnly) {
    int groups[2] = {0, 0};
    // Steps of 37 give 28 moments from 0 to 999 ms, all within the same second, so nothing but the
    // millisecond part of the clock changes between rounds.
    for (int ms = 0; ms < 1000; ms += 37) {
        utcMilliseconds = 1709294400000 + ms;
        QUserData a;
        // Reseeding between the two records makes the engine's state differ while the clock stands
        // still. A group drawn from the engine would then sooner or later differ between a and b.
        base::Random::Shared().Seed(static_cast<std::uint32_t>(ms));  // another engine state
        QUserData b;
        EXPECT_EQ(a.abTestGroup(), b.abTestGroup());
        // The comparison serves as the index: group 12 is counted in slot 1 and another group in
        // slot 0. Both slots must be filled at the end, so a constant group fails as well.
        ++groups[a.abTestGroup() == 12];
    }
    EXPECT_GT(groups[0], 0);
    EXPECT_GT(groups[1], 0);
}

// Every saved field away from its default, with the awkward texts and the number extremes.
void FillEveryField(QUserData& record) {
    record.SetUserId("uid-\"1\"");
    // Quotes, a backslash, control characters and multi-byte text must survive escaping and
    // parsing. The true marks a rename by hand, which also moves the rename counter off zero.
    record.SetUserName("名前 \\ \"q\" \n\t\x01 🍐", true);
    // The two refresh fields take the two ends of int, so the conversion to text and back is tried
    // at both limits.
    record.SetLastRefreshTime(std::numeric_limits<int>::max());
    record.SetLastRefreshLocalTime(std::numeric_limits<int>::min());
    record.SetRecentLocalStableTime(-1);
    record.SyncLoginTime(1700000000, 77);
    record.SetLastSaveServerTime(1700000001);
    record.SetLastQuitGameTime(1700000002);
    record.SetReturnReward(2);
    record.SetClaimReturnRewardTime(1700000003);
    // Counted under the fixture's current device id, which is why the round trip expects device-A
    // with 1.
    record.IncreaseRecordVersion();
    record.SetCoins(std::numeric_limits<std::int64_t>::max());
    // The widest counts the record keeps; the lowest texts are read back by the negative fields.
    record.SetGems(std::numeric_limits<std::int64_t>::max());
    record.SetLevel(std::numeric_limits<int>::max());
    record.SetFinishedLevel(99);
    record.SetIsSendLevelRank(false);
    // An empty text that has been set is different from a URL that was never set: this one is
    // written as a key, the other is left out.
    record.SetAvatarUrl("");
    record.SetAvatarId(3);
    record.SetAvatarFrameId(5);
    record.SetRemoveAds(true);
    record.SetAbTestGroup(1);
    record.SetBackgroundId(4);
    // The bar goes from 5 to 3 before the maximum is raised to 8, so both values leave their
    // defaults and can't be mistaken for one another.
    record.energyData().DecreaseEnergy(2);
    record.energyData().SetMaxValue(8);
    record.energyData().SetRecoverCd(600);
    record.energyData().SetDailyRewardId(20240301);
    record.otherItemData().ModifyItem(30, 2);
    // The product name is resolved through the fixture's shop table; the round trip finds this
    // purchase as one buy of package 201.
    record.iapData().AddProduct("t-1", "and.starter", std::numeric_limits<std::int64_t>::max());
    record.levelChestData().ClaimChest(40);
    record.eventsData().AddEventData(12)->SetIsForNewer(true);
    record.endlessTreasureData().ClaimReward(2);
    record.SetDataNowVersion(40);
    record.SetFacebookId("fb-1");
    record.SetFacebookName("フェイス");
    record.SetAppleId("ap-1");
    record.SetAppleName("Apple \"N\"");
    record.SetSocialBound(SocialPlatformType::Facebook);
    record.SetSocialBound(SocialPlatformType::Apple);
    record.SetIsGotFacebookBoundReward(true);
    record.SetShownFeatureLevel(12);
    record.AddPopedFeature("daily_bonus");
    // An empty feature name is an entry like another and must come back from the list.
    record.AddPopedFeature("");
    record.SetIsAgreeGDPR(true);
    record.SetDeviceId("dev\\ice");
}

TEST_F(PlayerRecord, RoundTripIsByteIdentical) {
    enginetest::TestLog quiet;
    QUserData first;
    FillEveryField(first);
    std::string text = playerdata::DumpDocument(first.ToJson(), true);

    Json parsed;
    ASSERT_TRUE(playerdata::ParseDocument(text, parsed));
    QUserData second;
    // The second record starts from its defaults, so a field that isn't read back keeps its
    // default and makes the second text differ from the first.
    second.Load(parsed);
    EXPECT_EQ(playerdata::DumpDocument(second.ToJson(), true), text);

    // Equal texts alone would also result if a field were missing from both writes, so some values
    // are read through their getters and some directly from the parsed document.
    EXPECT_EQ(second.GetCoins(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(second.GetGems(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(second.GetAvatarUrl(), "");
    EXPECT_TRUE(parsed.contains("_userAvatarUrl")) << "an empty text is not an absent one";
    EXPECT_EQ(second.versionMap().GetVersion("device-A"), 1);
    EXPECT_TRUE(second.HasBoundSocial(SocialPlatformType::Apple));
    EXPECT_EQ(second.energyData().maxValue(), 8);
    EXPECT_EQ(second.iapData().GetPackageBuyTimes(201), 1);
    EXPECT_EQ(parsed["_versionMap"], Json::parse(R"({"device-A":1})"));
}

TEST_F(PlayerRecord, ForeignKeysStayInFrontAndKnownKeysFollowInOrder) {
    QUserData source;
    Json document = source.ToJson();
    // Foreign keys before, between and after known keys, and one known key gone.
    Json loaded = Json::object();
    // The loaded order becomes aForeign, the known keys with between right after _level, then
    // zLast. _gems is left out to see where a key goes that the loaded document didn't have.
    loaded["aForeign"] = 1;
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() == "_gems") continue;
        loaded[it.key()] = it.value();
        if (it.key() == "_level") loaded["between"] = "x";
    }
    loaded["zLast"] = Json::array({1});

    QUserData record;
    record.FromJson(loaded);
    Json written = record.ToJson();
    const std::vector<std::string> absent = {"_userAvatarUrl", "_facebookId", "_facebookName", "_appleId", "_appleName"};
    // The three foreign keys keep their order among themselves and move to the front; the known
    // keys follow in the fixed order, with _gems back at its usual place although it wasn't
    // loaded.
    std::vector<std::string> expected = {"aForeign", "between", "zLast"};
    for (const auto& key : Without(kKeyOrder, absent)) expected.push_back(key);
    EXPECT_EQ(Keys(written), expected);
    // With the end mark last, a foreign key can't follow it, not even zLast, which was loaded
    // behind it.
    EXPECT_EQ(Keys(written).back(), "_completeEnd");

    // Plain assignment, which leaves a set key where it was, would not pass the check above.
    Json plain = loaded;
    // Assigning to a present key keeps its place and a new key goes to the end. Here between would
    // stay behind _level, and _gems would come last, after zLast.
    for (auto it = written.begin(); it != written.end(); ++it) plain[it.key()] = it.value();
    EXPECT_NE(Keys(plain), expected);
}

TEST_F(PlayerRecord, BadValuesFailCleanlyOrReadAsThePartSays) {
    // A case edits a freshly written document and then loads it. With fails set, the load must
    // throw and check stays null, as that branch doesn't call it; otherwise check must be given.
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        bool fails;
        std::function<void(QUserData&)> check;
    };
    // Most of these values break the read, but some parts are lenient. 99999999999 is a proper
    // number in text form yet lies above 2147483647, the largest int32. The keys 5 and 05 are
    // distinct in JSON but both mean the integer 5, so the two counts collide and the read fails
    // instead of picking one. A name that isn't a text reads as empty.
    const std::vector<Case> cases = {
        {"number for a scalar", [](Json& d) { d["_level"] = 12; }, true, nullptr},
        {"12x", [](Json& d) { d["_level"] = "12x"; }, true, nullptr},
        {"beyond int32", [](Json& d) { d["_finishedLevel"] = "99999999999"; }, true, nullptr},
        {"version value abc", [](Json& d) { d["_versionMap"] = {{"dev", "abc"}, {"other", 4}}; }, false,
         [](QUserData& r) {
             // A device whose count can't be read falls back to 0, the same answer as for an
             // unknown device, and its neighbour keeps its 4.
             EXPECT_EQ(r.versionMap().GetVersion("dev"), 0);
             EXPECT_EQ(r.versionMap().GetVersion("other"), 4);
         }},
        {"energy without maxValue", [](Json& d) { d["_energy"].erase("maxValue"); d["_energy"]["curValue"] = 2; },
         false, [](QUserData& r) {
             // The missing maximum keeps the 5 the record already had, while curValue from the
             // same part is still taken over.
             EXPECT_EQ(r.energyData().maxValue(), 5);
             EXPECT_EQ(r.energyData().curValue(), 2);
         }},
        {"dictionary keys 5 and 05",
         [](Json& d) { d["_levelChestData"]["_claimedCounts"] = {{"5", "1"}, {"05", "2"}}; }, true, nullptr},
        {"name that is a number", [](Json& d) { d["_userName"] = 5; }, false,
         [](QUserData& r) { EXPECT_EQ(r.GetUserName(), ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QUserData record;
        // Written by the same record, so the edit is the one thing that can make the load fail.
        Json document = record.ToJson();
        c.edit(document);
        if (c.fails) {
            EXPECT_THROW(record.Load(document), playerdata::SaveDataError);
        } else {
            EXPECT_NO_THROW(record.Load(document));
            c.check(record);
        }
        // Loading must have ended on both paths, also when the load left by an exception. The
        // setter below then has to raise its change event exactly once, which shows that the
        // record still reports changes after a failed read.
        EXPECT_FALSE(record.IsInLoading());
        int changes = 0;
        auto connection = record.DataChangedEvent.Connect([&] { ++changes; });
        record.SetFinishedLevel(3);
        EXPECT_EQ(changes, 1);
    }

    // A 100 000-deep foreign key never reaches a record: the text is refused.
    std::string deep = "{\"deep\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Json document;
    // The refusal comes as a false result; an exception or an exhausted stack would fail the test.
    EXPECT_FALSE(playerdata::ParseDocument(deep, document));
}

// The same fixture under a suite name of its own, so the strict reading tests can be selected by
// filter.
class RecordRead : public RecordFixture {};

// A value of the wrong type in any family of fields, or a count outside its bounds, fails the read
// with the key's name instead of leaving an empty or a meaningless value; null, missing keys and
// unknown keys still read.
TEST_F(RecordRead, WrongTypesAndRangesFailWithTheKey) {
    // The text is the required start of the error message: a key, a key with the inner key after a
    // colon, or the key with the full reason. The bounds are tried at the first value outside
    // them: 0 for the level, which starts at 1, and -1 for coins, which start at 0.
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> failing = {
        {"_level", [](Json& d) { d["_level"] = 12; }},
        {"_levelChestData",
         [](Json& d) {
             // A list where the part is an object keyed by field name.
             d["_levelChestData"] = Json::array({1, 2});
         }},
        {"_levelChestData: _claimedCounts",
         [](Json& d) { d["_levelChestData"]["_claimedCounts"] = Json::array(); }},
        {"_popedFeature",
         [](Json& d) {
             // The double braces build an object with the key a, not a list, and this field is a
             // list of names.
             d["_popedFeature"] = {{"a", "b"}};
         }},
        {"_popedFeature", [](Json& d) { d["_popedFeature"] = "feature_1"; }},
        {"_energy: curValue", [](Json& d) { d["_energy"]["curValue"] = "5"; }},
        {"_energy", [](Json& d) { d["_energy"] = 5; }},
        {"_versionMap", [](Json& d) { d["_versionMap"] = "x"; }},
        {"_eventsData: _eventDataList",
         [](Json& d) {
             // Again an object, with a set to 1, in the place of the event list.
             d["_eventsData"]["_eventDataList"] = {{"a", 1}};
         }},
        {"_eventsData", [](Json& d) { d["_eventsData"]["_eventDataList"] = Json::array({5}); }},
        {"_iapData: _productList", [](Json& d) { d["_iapData"]["_productList"] = "none"; }},
        {"_iapData: _beginnerPackageBuyTimes",
         [](Json& d) { d["_iapData"]["_beginnerPackageBuyTimes"] = Json::array({"x"}); }},
        {"_level: -5 is below 1", [](Json& d) { d["_level"] = "-5"; }},
        {"_level: 0 is below 1", [](Json& d) { d["_level"] = "0"; }},
        {"_gems: -1000000 is below 0", [](Json& d) { d["_gems"] = "-1000000"; }},
        {"_coins: -1 is below 0", [](Json& d) { d["_coins"] = "-1"; }},
        {"_finishedLevel", [](Json& d) { d["_finishedLevel"] = "-1"; }},
        {"_changeNameTimes", [](Json& d) { d["_changeNameTimes"] = "-2"; }},
        {"_coins: expected the text of an integer, found number", [](Json& d) { d["_coins"] = 120; }},
        {"_removeAds: expected the text of a bool, found number", [](Json& d) { d["_removeAds"] = 1; }},
        // Sub-records that read none of their keys yet refuse a node of the wrong kind all the same.
        {"_adData: expected an object, found string", [](Json& d) { d["_adData"] = "x"; }},
        {"_m3UserData: expected an object, found array", [](Json& d) { d["_m3UserData"] = Json::array(); }},
        {"_dailyBonusData: expected an object, found number", [](Json& d) { d["_dailyBonusData"] = 5; }},
    };
    for (const auto& [key, edit] : failing) {
        SCOPED_TRACE(key);
        // A new record for every entry, so that what a failed read leaves behind can't reach the
        // next one.
        QUserData record;
        Json document = record.ToJson();
        edit(document);
        // Caught by hand because the message has to be examined. If Load returns normally, the
        // line after it reports the failure with the first 200 characters of the document; an
        // exception of another type isn't caught here and fails the test.
        try {
            record.Load(document);
            ADD_FAILURE() << "read " << document.dump().substr(0, 200);
        } catch (const playerdata::SaveDataError& error) {
            // rfind from position 0 can match at the very start and nowhere else, so this is a
            // test for a prefix. An entry that names just the key leaves the rest of the message
            // open.
            EXPECT_EQ(std::string(error.what()).rfind(key, 0), 0u) << error.what();
        }
    }

    // What must stay readable: null and missing parts fall back to what the record has, and
    // unknown keys don't disturb the read, at the top or within a part.
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> reading = {
        {"the record as written", [](Json&) {}},
        {"an unknown key at the top and inside", [](Json& d) { d["_later"] = {{"x", 1}}; d["_energy"]["later"] = "1"; }},
        {"null containers", [](Json& d) { d["_popedFeature"] = nullptr; d["_versionMap"] = nullptr; d["_energy"] = nullptr; }},
        {"missing keys", [](Json& d) { d.erase("_userName"); d["_energy"].erase("maxValue"); }},
    };
    for (const auto& [name, edit] : reading) {
        SCOPED_TRACE(name);
        QUserData record;
        // Set on the writing record alone; the second record has to get the 40 from the document,
        // which shows that the edit didn't stop the other fields from being read.
        record.SetCoins(40);
        Json document = record.ToJson();
        edit(document);
        QUserData read;
        EXPECT_NO_THROW(read.Load(document));
        EXPECT_EQ(read.GetCoins(), 40);
        // An unknown key at the top must also be written out again. For the one inside the energy
        // part it is enough that the read accepts it.
        if (document.contains("_later")) EXPECT_EQ(read.ToJson()["_later"], document["_later"]);
    }
}

TEST_F(PlayerRecord, LoadMergesAndKeepsSubRecordObjects) {
    QUserData record;
    record.SetCoins(40);
    // The address is kept to show that Load fills the existing part in place, so a pointer or
    // reference to it that was taken earlier stays usable.
    EnergyData* energy = &record.energyData();
    record.Load(Json::parse(R"({"_level": "9"})"));
    EXPECT_EQ(record.GetLevel(), 9);
    // The document names the level alone, so the coins keep their 40: loading lays the document
    // over the record and doesn't reset it first.
    EXPECT_EQ(record.GetCoins(), 40);
    EXPECT_EQ(&record.energyData(), energy);
    EXPECT_EQ(record.dataCreateVersion(), 0);
    EXPECT_EQ(record.dataNowVersion(), 0);
}

TEST_F(PlayerRecord, WritingOperationsRaiseTheirEvents) {
    using Ops = std::function<void(QUserData&)>;
    // prepare brings the record into its starting state before the listeners are connected, so its
    // events aren't counted; null means a new record will do. events is the exact sequence that op
    // must raise, so an extra event fails a case just as a lost one does.
    struct Case {
        const char* name;
        Ops prepare;
        Ops op;
        std::vector<std::string> events;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> data = {"Data"};
    // The order is part of the expectation and differs by field: coins, gems and level raise their
    // own event before Data, the energy record raises Data first. Setting an equal value isn't
    // treated alike either: an equal device id still raises Data, an equal Facebook name raises
    // nothing. ModifyLevel(-5) on a new record ends at level 1, where it began, and still raises
    // Level and Data. A new setter needs a row here with its own sequence.
    const std::vector<Case> cases = {
        {"lastRefreshTime", nullptr, [](QUserData& r) { r.SetLastRefreshTime(1); }, data},
        {"lastRefreshLocalTime", nullptr, [](QUserData& r) { r.SetLastRefreshLocalTime(1); }, data},
        {"lastQuitGameTime", nullptr, [](QUserData& r) { r.SetLastQuitGameTime(1); }, data},
        {"returnReward", nullptr, [](QUserData& r) { r.SetReturnReward(1); }, data},
        {"claimReturnRewardTime", nullptr, [](QUserData& r) { r.SetClaimReturnRewardTime(1); }, data},
        {"isSendLevelRank", nullptr, [](QUserData& r) { r.SetIsSendLevelRank(true); }, data},
        {"removeAds", nullptr, [](QUserData& r) { r.SetRemoveAds(false); }, data},
        {"abTestGroup", nullptr, [](QUserData& r) { r.SetAbTestGroup(3); }, data},
        {"backgroundId", nullptr, [](QUserData& r) { r.SetBackgroundId(1); }, data},
        {"dataNowVersion", nullptr, [](QUserData& r) { r.SetDataNowVersion(2); }, data},
        {"isGotFacebookBoundReward", nullptr, [](QUserData& r) { r.SetIsGotFacebookBoundReward(true); }, data},
        {"shownFeatureLevel", nullptr, [](QUserData& r) { r.SetShownFeatureLevel(2); }, data},
        {"isAgreeGDPR", nullptr, [](QUserData& r) { r.SetIsAgreeGDPR(true); }, data},
        {"lastSaveServerTime", nullptr, [](QUserData& r) { r.SetLastSaveServerTime(4); }, none},
        {"increaseRecordVersion", nullptr, [](QUserData& r) { r.IncreaseRecordVersion(); }, none},
        {"versionMap", nullptr, [](QUserData& r) { r.SetVersionMap(QUserVersionMap(nullptr)); }, none},
        {"recentLocalStableTime", nullptr, [](QUserData& r) { r.SetRecentLocalStableTime(4); }, none},
        {"socialBound", nullptr, [](QUserData& r) { r.SetSocialBound(SocialPlatformType::Facebook); }, none},
        {"userId", nullptr, [](QUserData& r) { r.SetUserId("u"); }, none},
        {"deviceId equal", nullptr, [](QUserData& r) { r.SetDeviceId(""); }, data},
        {"facebookName", nullptr, [](QUserData& r) { r.SetFacebookName("F"); }, data},
        {"facebookName empty", nullptr, [](QUserData& r) { r.SetFacebookName(""); }, none},
        {"facebookName equal", [](QUserData& r) { r.SetFacebookName("F"); },
         [](QUserData& r) { r.SetFacebookName("F"); }, none},
        {"facebookId", nullptr, [](QUserData& r) { r.SetFacebookId("1"); }, data},
        {"appleId", nullptr, [](QUserData& r) { r.SetAppleId("1"); }, data},
        {"appleName", nullptr, [](QUserData& r) { r.SetAppleName("A"); }, data},
        {"syncLoginTime", nullptr, [](QUserData& r) { r.SyncLoginTime(1, 2); }, data},
        {"userName by the game", nullptr, [](QUserData& r) { r.SetUserName("Other", false); }, {"Name", "Data"}},
        // The tournament's profile flag marks the record changed first.
        {"userName by hand", nullptr, [](QUserData& r) { r.SetUserName("Other", true); }, {"Data", "Name", "Data"}},
        {"userName equal", nullptr, [](QUserData& r) { r.SetUserName("Pear", true); }, none},
        {"avatarUrl equal", nullptr, [](QUserData& r) { r.SetAvatarUrl(r.GetAvatarUrl()); }, {"AvatarUrl", "Data"}},
        {"avatarId", nullptr, [](QUserData& r) { r.SetAvatarId(77); }, {"Data", "AvatarId", "Data"}},
        {"avatarId equal", nullptr, [](QUserData& r) { r.SetAvatarId(r.GetAvatarId()); }, none},
        {"avatarFrameId equal", nullptr, [](QUserData& r) { r.SetAvatarFrameId(0); }, {"AvatarFrameId", "Data"}},
        {"modifyCoins", nullptr, [](QUserData& r) { r.ModifyCoins(-100); }, {"Coin", "Data"}},
        {"setCoins", nullptr, [](QUserData& r) { r.SetCoins(1); }, {"Coin", "Data"}},
        {"modifyGems", nullptr, [](QUserData& r) { r.ModifyGems(1); }, {"Gem", "Data"}},
        {"setGems", nullptr, [](QUserData& r) { r.SetGems(1); }, {"Gem", "Data"}},
        {"setLevel", nullptr, [](QUserData& r) { r.SetLevel(2); }, {"Level", "Data"}},
        {"modifyLevel", nullptr, [](QUserData& r) { r.ModifyLevel(-5); }, {"Level", "Data"}},
        {"finishedLevel", nullptr, [](QUserData& r) { r.SetFinishedLevel(2); }, data},
        {"addPopedFeature", nullptr, [](QUserData& r) { r.AddPopedFeature("a"); }, data},
        {"addPopedFeature again", [](QUserData& r) { r.AddPopedFeature("a"); },
         [](QUserData& r) { r.AddPopedFeature("a"); }, none},
        {"setUserInfo", nullptr, [](QUserData& r) { r.SetUserInfo(QJson::User{"u", "s", "d", 0, 0}); }, data},
        {"notifyDataChange", nullptr, [](QUserData& r) { r.NotifyDataChange(); }, data},
        {"load", nullptr, [](QUserData& r) { r.Load(Json::object()); }, {"Loaded"}},
        // The energy record.
        {"increaseEnergy", nullptr, [](QUserData& r) { r.energyData().IncreaseEnergy(1, false); }, {"Data", "Energy"}},
        {"decreaseEnergy", nullptr, [](QUserData& r) { r.energyData().DecreaseEnergy(1); }, {"Data", "Energy"}},
        {"decreaseEnergy short", nullptr, [](QUserData& r) { r.energyData().DecreaseEnergy(9); }, none},
        {"turnBackEnergy", nullptr, [](QUserData& r) { r.energyData().TurnBackEnergy(1); }, {"Data", "Energy"}},
        {"unlimited saved", nullptr, [](QUserData& r) { r.energyData().IncreaseUnlimitedTimeStamp(5, true); },
         {"Data", "Energy"}},
        {"unlimited unsaved", nullptr, [](QUserData& r) { r.energyData().IncreaseUnlimitedTimeStamp(5, false); }, none},
        {"unlimited zero", nullptr, [](QUserData& r) { r.energyData().IncreaseUnlimitedTimeStamp(0, true); }, none},
        {"maxValue", nullptr, [](QUserData& r) { r.energyData().SetMaxValue(6); }, {"Data", "EnergyMax"}},
        {"maxValue equal", nullptr, [](QUserData& r) { r.energyData().SetMaxValue(5); }, none},
        {"recoverCd", nullptr, [](QUserData& r) { r.energyData().SetRecoverCd(6); }, data},
        {"recoverCd equal", nullptr, [](QUserData& r) { r.energyData().SetRecoverCd(1800); }, none},
        {"dailyRewardId equal", nullptr, [](QUserData& r) { r.energyData().SetDailyRewardId(0); }, data},
        // Points are due on a full bar: nothing is gained, and the change is still reported.
        {"fixEnergy full", nullptr, [](QUserData& r) { r.energyData().FixEnergy(); }, {"Data", "Energy"}},
        // The own sub-records.
        {"modifyItem absent negative", nullptr, [](QUserData& r) { r.otherItemData().ModifyItem(8, -1); }, data},
        {"clearItem", nullptr, [](QUserData& r) { r.otherItemData().ClearItem(); }, data},
        {"addProduct limited", nullptr, [](QUserData& r) { r.iapData().AddProduct("t", "ios.starter", 1); },
         {"Data", "Data"}},
        {"addProduct unknown", nullptr, [](QUserData& r) { r.iapData().AddProduct("t", "nothing", 1); }, data},
        {"addProduct no transaction", nullptr, [](QUserData& r) { r.iapData().AddProduct("", "and.gems.small", 1); },
         data},
        {"addEventData", nullptr, [](QUserData& r) { r.eventsData().AddEventData(12); }, {"Data", "Data"}},
        {"addEventData again", [](QUserData& r) { r.eventsData().AddEventData(12); },
         [](QUserData& r) { r.eventsData().AddEventData(12); }, none},
        {"eventData setter", [](QUserData& r) { r.eventsData().AddEventData(12); },
         [](QUserData& r) { r.eventsData().GetEventData(12)->SetState(1); }, data},
        {"eventData other setters", [](QUserData& r) { r.eventsData().AddEventData(12); },
         [](QUserData& r) {
             // The pointer is fetched once, because the first setter changes the id under which
             // the entry was found. Four setters give four Data events, with none merged.
             EventData* entry = r.eventsData().GetEventData(12);
             entry->SetEventId(13);
             entry->SetUniqueId(2);
             entry->SetIsForNewer(true);
             entry->SetStartTime(3);
         },
         {"Data", "Data", "Data", "Data"}},
        {"endless open", nullptr, [](QUserData& r) { r.endlessTreasureData().Open(); }, data},
        {"endless debugReset", nullptr, [](QUserData& r) { r.endlessTreasureData().DebugReset(); }, data},
        {"modifyItem existing", [](QUserData& r) { r.otherItemData().ModifyItem(8, 2); },
         [](QUserData& r) { r.otherItemData().ModifyItem(8, -2); }, data},
        {"increaseEnergy recovered", [](QUserData& r) { r.energyData().DecreaseEnergy(2); },
         [](QUserData& r) { r.energyData().IncreaseEnergy(1, true); }, {"Data", "Energy"}},
        {"avatarUrl", nullptr, [](QUserData& r) { r.SetAvatarUrl("https://a/b.png"); }, {"AvatarUrl", "Data"}},
        {"deviceId", nullptr, [](QUserData& r) { r.SetDeviceId("d"); }, data},
        {"endless claim", nullptr, [](QUserData& r) { r.endlessTreasureData().ClaimReward(2); }, data},
        {"claimChest", nullptr, [](QUserData& r) { r.levelChestData().ClaimChest(3); }, data},
        {"chest debugClear", nullptr, [](QUserData& r) { r.levelChestData().DebugClear(); }, data},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TestLog quiet;
        // The rows with equal in their name depend on a new record's values, such as an energy
        // maximum of 5 and a recovery time of 1800, so the record can't be shared between cases.
        QUserData record;
        if (c.prepare) c.prepare(record);
        std::vector<std::string> raised;
        // Declared after the record and the list, and so destroyed before them: the connections go
        // while the signals and the list they write to still exist.
        std::vector<base::Connection> connections;
        // The listener takes name by value, since the parameter is gone by the time a signal
        // fires; the list outlives the call and is taken by reference.
        auto watch = [&](base::Signal<>& signal, const char* name) {
            connections.push_back(signal.Connect([&raised, name] { raised.push_back(name); }));
        };
        // The eleven signals write into one list, so the order between different signals is
        // checked as well as their number.
        watch(record.DataChangedEvent, "Data");
        watch(record.LoadedEvent, "Loaded");
        watch(record.NameChangedEvent, "Name");
        watch(record.AvatarUrlChangedEvent, "AvatarUrl");
        watch(record.AvatarIdChangedEvent, "AvatarId");
        watch(record.AvatarFrameIdChangedEvent, "AvatarFrameId");
        watch(record.CoinChangedEvent, "Coin");
        watch(record.GemChangedEvent, "Gem");
        watch(record.LevelChangedEvent, "Level");
        watch(record.EnergyChangedEvent, "Energy");
        watch(record.EnergyMaxChangedEvent, "EnergyMax");
        c.op(record);
        EXPECT_EQ(raised, c.events);
    }
}

TEST_F(PlayerRecord, SetterEffects) {
    enginetest::TestLog log;
    QUserData record;
    record.SetCoins(30);
    // 30 - 100 would be -70; the count stops at 0.
    record.ModifyCoins(-100);
    EXPECT_EQ(record.GetCoins(), 0);
    record.SetLevel(3);
    // 3 - 5 would be -2; the level stops at 1, the same lower bound that the read enforces.
    record.ModifyLevel(-5);
    EXPECT_EQ(record.GetLevel(), 1);
    // Pear is already the name, so this rename by hand changes nothing and isn't counted.
    record.SetUserName("Pear", true);
    EXPECT_EQ(record.ChangeNameTimes(), 0);
    // Raised first, so that the false further down can only come from the rename, which clears the
    // flag to have the profile sent again.
    record.tournamentData().SetSendProfile(true);
    record.SetUserName("Mine", true);
    EXPECT_EQ(record.ChangeNameTimes(), 1);
    EXPECT_FALSE(record.tournamentData().sendProfile());
    record.SetFacebookName("");
    EXPECT_EQ(record.FacebookName(), "");
    record.AddPopedFeature("shop");
    record.AddPopedFeature("shop");
    // The digit at the end of the log line is 0 for the first add and 1 for the second, when the
    // name is already in the list. Both calls are logged, but the list keeps one entry.
    EXPECT_TRUE(log.Contains("AddPopedFeature shop0"));
    EXPECT_TRUE(log.Contains("AddPopedFeature shop1"));
    EXPECT_EQ(record.popedFeature().size(), 1u);
    EXPECT_TRUE(record.IsFeaturePoped("shop"));
    record.SetUserId("abc");
    EXPECT_EQ(record.GetUserId(), "abc");
    // None stands for no platform and counts as not bound, here on a record without bindings.
    EXPECT_FALSE(record.HasBoundSocial(SocialPlatformType::None));
}

TEST_F(PlayerRecord, DisplayNameBranches) {
    struct Case {
        bool renamed;
        const char* facebook;
        const char* apple;
        const char* expected;
    };
    // The order of choice: a name the player chose by hand wins over both platforms, then comes
    // the Facebook name, then the Apple name. An empty platform name is passed over, so with both
    // empty the record's own name is shown although it wasn't chosen by hand.
    const Case cases[] = {
        {true, "Fb", "Ap", "Mine"},
        {false, "Fb", "Ap", "Fb"},
        {false, "", "", "Mine"},
        {false, "", "Ap", "Ap"},
    };
    for (const auto& c : cases) {
        QUserData record;
        record.SetUserName("Mine", c.renamed);
        record.SetFacebookName(c.facebook);
        record.SetAppleName(c.apple);
        EXPECT_EQ(record.GetDisplayName(), c.expected);
    }
}

TEST_F(PlayerRecord, CompletenessMarks) {
    struct Case {
        const char* text;
        bool complete;
    };
    // The begin mark is what makes the end mark necessary. A document without a begin mark counts
    // as complete, even an empty object, while one with it needs the end mark as the text 1; the
    // number 1 isn't enough. A list is refused because it isn't an object.
    const Case cases[] = {
        {R"({"_completeBegin":"1","_completeEnd":"1"})", true},
        {R"({"_completeBegin":"1"})", false},
        {R"({"_completeBegin":"1","_completeEnd":1})", false},
        {R"({})", true},
        {R"({"_completeEnd":"1"})", true},
        {R"([1])", false},
    };
    for (const auto& c : cases) {
        Json document = Json::parse(c.text);
        EXPECT_EQ(QUserData::IsCompleteJson(&document), c.complete) << c.text;
    }
    // A null pointer is answered with false and not dereferenced, so a caller without a document
    // can ask as well.
    EXPECT_FALSE(QUserData::IsCompleteJson(nullptr));
}

TEST_F(PlayerRecord, VersionMapCountsPerDevice) {
    QUserData record;
    // Each increase goes to the device id that is current at that moment: two for device-A, one
    // for device-B. With the empty id nothing is counted, so the map ends with two entries.
    record.IncreaseRecordVersion();
    record.IncreaseRecordVersion();
    clientId = "device-B";
    record.IncreaseRecordVersion();
    clientId = "";
    record.IncreaseRecordVersion();
    EXPECT_EQ(record.versionMap().ToJson().dump(), R"({"device-A":2,"device-B":1})");
    EXPECT_EQ(record.versionMap().GetVersion("device-C"), 0);
    // Put back because IncreaseVersion looks up the current id; with the empty id the next check
    // would pass without touching the limit.
    clientId = "device-A";
    QUserVersionMap top(nullptr);
    // At the largest int the count stays where it is. Adding one would be a signed overflow, which
    // C++ leaves undefined.
    top.FromJson(Json{{"device-A", std::numeric_limits<int>::max()}});
    top.IncreaseVersion();
    EXPECT_EQ(top.GetVersion("device-A"), std::numeric_limits<int>::max());

    QUserVersionMap* map = &record.versionMap();
    QUserData other;
    other.IncreaseRecordVersion();
    // The contents are replaced, not merged: device-A goes from 2 to the other record's 1 and
    // device-B disappears. The map object itself stays, so a reference to it remains valid.
    record.SetVersionMap(other.versionMap());
    EXPECT_EQ(&record.versionMap(), map) << "the record keeps its map object";
    EXPECT_EQ(record.versionMap().ToJson().dump(), R"({"device-A":1})");
    record.versionMap().ClearVersions();
    // A cleared map is written as null, the same form a new record has, and not as an empty
    // object.
    EXPECT_TRUE(record.versionMap().ToJson().is_null());
}

}  // namespace
