/*
 * Checks the static helpers behind the match rules: sorting element names into classes, drawing
 * order and texts, what boosters turn into, spawn weights, goals and swap actions. Most tests walk
 * a table of inputs and expected results. The helpers lean on global state, namely the loaded
 * tables, the board's random seed, the engine's random source, a resource flag and a layer cache.
 * Each test therefore sets up what it reads, and those that install a random source or raise the
 * flag undo it before they end.
 */
#include "TestTables.h"

#include "game/config/QTableManager.h"
#include "game/core/utils/CommonUtilsRandom.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QSwapOverUtil.h"
#include "game/match3/rules/QTargetHelper.h"

#include <gtest/gtest.h>

namespace {

using N = QElementName;
using G = QElementGroup;
using T = QLvTarget;

TEST(Match3ModelDefine, ClassificationOfNamesAndGroups) {
    // The flags overlap but do not imply one another: NORMAL_SPECIAL_D is in the normal group
    // without being a normal element, and RANDOM has a cell without being a fixed element.
    struct Case {
        N name;
        bool hasCell, fixed, normal, normalGroup, special;
    };
    const Case cases[] = {
        {N::NULL_, false, false, false, false, false},  {N::AIR, false, false, false, false, false},
        {N::EMPTY, true, false, false, false, false},   {N::RANDOM, true, false, false, false, false},
        {N::NORMAL_A, true, true, true, true, false},   {N::NORMAL_F, true, true, true, true, false},
        {N::NORMAL_SPECIAL_D, true, true, false, true, false}, {N::ENERGYBOMB_A, true, true, false, false, false},
        {N::LINE_H, true, true, false, false, true},    {N::SQUARE_ERASE, true, true, false, false, true},
        {N::BALLOON, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QEraseDefine::HasCell(c.name), c.hasCell) << base::EnumName(c.name);
        EXPECT_EQ(QEraseDefine::IsFixedElement(c.name), c.fixed) << base::EnumName(c.name);
        EXPECT_EQ(QEraseDefine::IsNormalElement(c.name), c.normal) << base::EnumName(c.name);
        EXPECT_EQ(QEraseDefine::IsNormalGroup(c.name), c.normalGroup) << base::EnumName(c.name);
        EXPECT_EQ(QEraseDefine::IsSpecialElement(c.name), c.special) << base::EnumName(c.name);
    }
    EXPECT_TRUE(QEraseDefine::IsSameGroup(G::NORMAL_SPECIAL, G::NORMAL));
    EXPECT_FALSE(QEraseDefine::IsSameGroup(G::NORMAL, G::LINE_H));
    EXPECT_TRUE(QEraseDefine::IsMainObjectElement(G::SQUARE_ERASE));
    EXPECT_FALSE(QEraseDefine::IsMainObjectElement(G::BALLOON));
    EXPECT_TRUE(QEraseDefine::IsObstacleElement(G::FLOWERPOT));
    EXPECT_FALSE(QEraseDefine::IsObstacleElement(G::BUBBLE));
    EXPECT_EQ(QEraseDefine::GetNormalElementName(N::NORMAL_SPECIAL_D), N::NORMAL_D);
    EXPECT_EQ(QEraseDefine::GetGroupString(G::NORMAL_SPECIAL), "normal_special");
    // COUNT is no real group and gives an empty text instead of failing.
    EXPECT_EQ(QEraseDefine::GetGroupString(G::COUNT), "");
    EXPECT_EQ(QEraseDefine::MsgFromPattern(PatternName::FOUR_ONE_LINE_V), "four_one_line_v");
    EXPECT_EQ(QEraseDefine::MsgFromPattern(PatternName::NONE), "none");
}

TEST(Match3ModelDefine, DrawingTextsAndBoosters) {
    EXPECT_EQ(QEraseDefine::ElementLayerToOrder(QElementLayer::OBJECT, false), 150);
    EXPECT_EQ(QEraseDefine::ElementLayerToOrder(QElementLayer::ICE, true), 100);
    EXPECT_EQ(QEraseDefine::ElementLayerToOrder(QElementLayer::BEAR, true), 141);
    // NULL_ still gets an order, higher than the three real layers checked above.
    EXPECT_EQ(QEraseDefine::ElementLayerToOrder(QElementLayer::NULL_, false), 500);
    // Numbers outside the colours still give a text: 0 reads the same as 1, and 9 gives "purple".
    EXPECT_EQ(QEraseDefine::GetColorDesc(0), "blue");
    EXPECT_EQ(QEraseDefine::GetColorDesc(1), "blue");
    EXPECT_EQ(QEraseDefine::GetColorDesc(9), "purple");
    EXPECT_EQ(QEraseDefine::GetColorDesc(N::NORMAL_C), "white");
    // The longer axis decides and a tie goes to the vertical one: (5, -5) is BOTTOM, while (-6, 5)
    // is LEFT because 6 is more than 5.
    EXPECT_EQ(QEraseDefine::MakeDirection({0, 0}, {5, -5}), QDirection::BOTTOM);
    EXPECT_EQ(QEraseDefine::MakeDirection({0, 0}, {-6, 5}), QDirection::LEFT);
    EXPECT_EQ(QEraseDefine::DirectionToVec(QDirection::LEFT_TOP), glm::vec2(-1, 1));
    EXPECT_EQ(QEraseDefine::Coordinate2Pos({1, 2}, 2, 4), glm::vec2(256, 512));
    EXPECT_TRUE(QEraseDefine::BoosterToElements("in_shuffle").empty());
    EXPECT_TRUE(QEraseDefine::BoosterToElements("").empty());
    EXPECT_EQ(QEraseDefine::BoosterToElements("pre_small_erase"), std::vector<N>{N::SQUARE_ERASE});
    QEraseRandom::SetSeed(0);  // sin(0) = 0 draws LINE_H
    EXPECT_EQ(QEraseDefine::BoosterToElements("line_r"), std::vector<N>{N::LINE_H});
    // One draw moves the board's seed on by one, so an extra draw anywhere would change every
    // later result of the stream.
    EXPECT_EQ(QEraseRandom::Seed(), 1);
}

// Answers every int draw with the top of its range and counts the draws.
struct CountingEngineSource : CommonUtils::RandomSource {
    int draws = 0;
    // The upper bound is exclusive for ints, so a draw from 0 to 2 would give 1. The comma
    // operator counts the draw before the value is returned.
    int Range(int, int max) override { return ++draws, max - 1; }
    float Range(float min, float) override { return min; }
    glm::vec2 InsideUnitCircle() override { return {}; }
};

TEST(Match3ModelDefine, PreLineBoosterDrawsItsDirectionFromTheEngineSource) {
    CountingEngineSource engine;
    CommonUtils::SetRandomSource(&engine);
    QEraseRandom::SetSeed(7);
    auto lines = QEraseDefine::BoosterToElements("pre_line_erase");
    // The source is a local object, so the global pointer to it has to go before the test returns.
    CommonUtils::SetRandomSource(nullptr);
    EXPECT_EQ(lines, std::vector<N>{N::LINE_V});
    EXPECT_EQ(engine.draws, 1);
    EXPECT_EQ(QEraseRandom::Seed(), 7);  // the board's stream is not touched
}

TEST(Match3ModelDefine, TargetSpriteIsTheGoalRowsResourceWithTheWoodSuffix) {
    QTableManager::Instance().FindTable("m3_goal")->LoadTable(R"([
        {"id": "ICE", "resource": "target_ice", "scale": "1", "rotate": "0"},
        {"id": "WOOD", "resource": "target_wood", "scale": "1", "rotate": "0"}])");
    EXPECT_EQ(QEraseDefine::GetTargetSprite(T::ICE), "target_ice");
    EXPECT_EQ(QEraseDefine::GetTargetSprite(T::WOOD), "target_wood");
    // The table loaded above has no GEM row, and a goal without a row gives an empty name.
    EXPECT_EQ(QEraseDefine::GetTargetSprite(T::GEM), "");
    // The flag changes the wood sprite and leaves the ice sprite as it was. It is static, so it is
    // lowered again below to keep later tests on the plain names.
    QEraseDefine::useNewElementResource = true;
    EXPECT_EQ(QEraseDefine::GetTargetSprite(T::WOOD), "target_wood_n");
    EXPECT_EQ(QEraseDefine::GetTargetSprite(T::ICE), "target_ice");
    QEraseDefine::useNewElementResource = false;
}

TEST(Match3ModelDefine, GroupLayerComesFromTheFirstRow) {
    match3test::LoadTestTables();
    // A layer looked up earlier in the same process may still be cached from other tables, so the
    // cache is emptied after loading and before the first lookup.
    QEraseDefine::ClearGroupLayerCache();
    EXPECT_EQ(QEraseDefine::GetElementLayerByGroup(G::ICE), QElementLayer::ICE);
    EXPECT_EQ(QEraseDefine::GetElementLayerByGroup(G::PIG_BOX), QElementLayer::NULL_);
}

// Builds a level with one creator and two generators that both use it, plus a goal of 10 for each
// target name. The weights are relative and need not add up to 100.
QEraseMapData ProtectLevel(std::vector<QEraseMapData::KeyValue> weights, std::vector<std::string> targets = {}) {
    QEraseMapData data;
    data.creators.push_back({std::move(weights), 0});
    data.genPositions.push_back({0, 10, 0});
    data.genPositions.push_back({1, 10, 0});
    for (auto& name : targets) data.targets.push_back({name, 10, false});
    return data;
}

TEST(Match3ModelDefine, ConfigProtectLowersTheLeastLikelyNonTargetColours) {
    auto map = QEraseDefine::ConfigProtect(
        ProtectLevel({{"NORMAL_A", 10}, {"NORMAL_B", 20}, {"NORMAL_D", 30}, {"NORMAL_E", 40}}), 0.5f);
    // The result is keyed by creator, so two generators sharing creator 0 give one entry.
    ASSERT_EQ(map.size(), 1u);
    const auto& percent = map[0];
    // The weights sum to 100. NORMAL_A, the least likely, is halved from 10% to 5%, and the other
    // three share the remaining 95% by weight: NORMAL_B gets 20 / 90 * 95 = 21.11.
    EXPECT_NEAR(percent.at(N::NORMAL_A), 5.0f, 1e-4);
    EXPECT_NEAR(percent.at(N::NORMAL_B), 21.11f, 0.01);
    EXPECT_NEAR(percent.at(N::NORMAL_D), 31.67f, 0.01);
    EXPECT_NEAR(percent.at(N::NORMAL_E), 42.22f, 0.01);

    auto targeted = QEraseDefine::ConfigProtect(
        ProtectLevel({{"NORMAL_A", 10}, {"NORMAL_B", 20}, {"NORMAL_D", 30}, {"NORMAL_E", 40}}, {"NORMAL_A"}), 0.5f);
    // As a target NORMAL_A is spared, so NORMAL_B drops from 20% to 10% instead. The other 90% is
    // split over the weights 10, 30 and 40, which gives NORMAL_A 10 / 80 * 90 = 11.25.
    EXPECT_NEAR(targeted[0].at(N::NORMAL_B), 10.0f, 1e-4);
    EXPECT_NEAR(targeted[0].at(N::NORMAL_A), (1 - 10.0f / 100) * (10.0f / 80) * 100, 1e-3);

    auto five = QEraseDefine::ConfigProtect(
        ProtectLevel({{"NORMAL_A", 10}, {"NORMAL_B", 20}, {"NORMAL_D", 30}, {"NORMAL_E", 40}, {"NORMAL_F", 50}}), 0.5f);
    // With five colours two are lowered, not one. The weights sum to 150, so NORMAL_A falls from
    // 6.67% to 3.33% and NORMAL_B from 13.33% to 6.67%; the rest is shared out so that the total
    // stays 100.
    EXPECT_NEAR(five[0].at(N::NORMAL_A), 5.0f / 150 * 100, 1e-3);
    EXPECT_NEAR(five[0].at(N::NORMAL_B), 10.0f / 150 * 100, 1e-3);
    float sum = 0;
    for (const auto& [name, value] : five[0]) sum += value;
    EXPECT_NEAR(sum, 100.0f, 1e-3);

    // Three colours are too few to lower one, and weights that are all zero give no shares to work
    // with. Both return an empty map.
    EXPECT_TRUE(QEraseDefine::ConfigProtect(ProtectLevel({{"NORMAL_A", 10}, {"NORMAL_B", 20}, {"NORMAL_D", 30}}), 0.5f).empty());
    EXPECT_TRUE(QEraseDefine::ConfigProtect(ProtectLevel({{"NORMAL_A", 0}, {"NORMAL_B", 0}, {"NORMAL_D", 0}, {"NORMAL_E", 0}}), 0.5f).empty());
}

TEST(Match3ModelTargets, ElementsCountTowardTheirKinds) {
    struct Case {
        N name;
        T target;
    };
    // An element may count toward a goal of another name, and the element named like the goal may
    // not count at all: BOTTLE serves COLOR_BOTTLE, while COLOR_BOTTLE itself serves none.
    const Case cases[] = {
        {N::NORMAL_A, T::NORMAL_A}, {N::NORMAL_F, T::NORMAL_F}, {N::NORMAL_SPECIAL_A, T::NULL_},
        {N::COIN_TARGET, T::COIN},  {N::BREAD_MACHINE, T::BREAD}, {N::PEARL, T::JEWELRY_BOX},
        {N::COLOR_ROCKET, T::COLOR_BOX}, {N::COLOR_BOX, T::NULL_}, {N::BOTTLE, T::COLOR_BOTTLE},
        {N::COLOR_BOTTLE, T::NULL_}, {N::GEM_MINE3, T::GEM},      {N::BUTTON, T::BUTTON},
        {N::LINE_H, T::NULL_},      {N::COUNT, T::NULL_},         {N::RANDOM, T::NULL_},
    };
    for (const auto& c : cases) EXPECT_EQ(QTargetHelper::GetTarget(c.name), c.target) << base::EnumName(c.name);

    EXPECT_EQ(QTargetHelper::GetTargetLayer(T::JAM), QElementLayer::ICE);
    EXPECT_EQ(QTargetHelper::GetTargetLayer(T::HONEY), QElementLayer::JELLY);
    EXPECT_EQ(QTargetHelper::GetTargetLayer(T::SHELL), QElementLayer::NULL_);
    EXPECT_EQ(QTargetHelper::GetTargetLayer(T::MONSTER), QElementLayer::NULL_);
    EXPECT_EQ(QTargetHelper::GetTargetLayer(T::BREAD), QElementLayer::OBJECT);
    EXPECT_EQ(QTargetHelper::GetTargetLayer(T::COUNT), QElementLayer::NULL_);
    EXPECT_EQ(QTargetHelper::GetTargetName(T::NORMAL_E), N::NORMAL_E);
    // The lookup does not run both ways: COIN_TARGET counts toward COIN, yet the COIN goal names
    // no element.
    EXPECT_EQ(QTargetHelper::GetTargetName(T::COIN), N::NULL_);
    EXPECT_TRUE(QTargetHelper::IsUnlimitedTarget(T::COIN));
    // IsUnlimitedTarget and IsNoLimitedTarget are different questions despite their names: COIN
    // passes the first and fails the second.
    EXPECT_FALSE(QTargetHelper::IsNoLimitedTarget(T::COIN));
    EXPECT_TRUE(QTargetHelper::IsNoLimitedTarget(T::BREAD));
    EXPECT_TRUE(QTargetHelper::TargetNeedFly(T::GEM));
    EXPECT_FALSE(QTargetHelper::TargetNeedFly(T::FOAM));
}

TEST(Match3ModelRules, SwapActionsAndSegmentDefaults) {
    match3test::LoadTestTables();
    EXPECT_EQ(QSwapOverUtil::GetActionName("line_h", "line_v"), "LineCross");
    // A pair without an action of its own gives "Default", not an empty name.
    EXPECT_EQ(QSwapOverUtil::GetActionName("line_h", "normal"), "Default");
    EXPECT_EQ(QSwapOverUtil::GetActionName("line_h", "balloon"), "Default");  // no column of its own
    EXPECT_EQ(QSwapOverUtil::GetActionName("bomb", "line_v"), "Default");
    EXPECT_EQ(QSegmentConfig::Current().Normal_Element_Erase_Seg, 20u);
    EXPECT_EQ(QSegmentConfig::Current().FALL_BLOCK_INTERVAL, 7);
}

}  // namespace
