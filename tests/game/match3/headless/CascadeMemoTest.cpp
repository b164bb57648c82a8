/*
 * Checks on real boards when a QCascadeMemo says the match finder has nothing new to look at. Each
 * test loads the built content, seeds the random numbers and builds a map from the first page of
 * one rule level. Remember then takes that map as the baseline, the test edits the map, and the
 * memo is asked about it again. Unchanged tells whether the board reads differently from the
 * baseline, MayFindMatch whether the difference could complete a match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "HeadlessSupport.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QCascadeMemo.h"
#include "game/match3/rules/QPatternUtil.h"

namespace {

using Key = QEraseElement::CommonIntKey;

// The memo must notice every change that can make the match finder find something new.
TEST(Match3CascadeMemo, NoticesEachChangeTheMatchFinderReads) {
    headlesstest::LoadBuiltContent();
    auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    auto record = std::make_shared<const QEraseMapData>(level.pages[0]);
    const QCoordinate at{3, 3};
    struct Change {
        const char* what;
        std::function<void(QEraseMap&)> apply;
    };
    // The lambdas hold at by reference, so it must outlive the table. The loop below picks the
    // swap by its index, 4 counted from 0, so a row added above it would shift it.
    const Change changes[] = {
        {"a piece starts falling",
         [&](QEraseMap& m) { m.GetElement(at, QElementLayer::OBJECT)->SetCommonValue(Key::FALLING, 1); }},
        {"a piece is held by a step",
         [&](QEraseMap& m) { m.GetElement(at, QElementLayer::OBJECT)->SetCommonValue(Key::MATCHING, 1); }},
        {"a colour erase marks a piece",
         [&](QEraseMap& m) { m.GetElement(at, QElementLayer::OBJECT)->SetCommonValue(Key::MAGIC_ERASE, 1); }},
        {"a piece leaves its square", [&](QEraseMap& m) { m.RemoveElement(at, QElementLayer::OBJECT); }},
        {"two pieces swap",
         [&](QEraseMap& m) {
             m.SwapElement(at, {3, 4});
         }},
        {"a square is taken out", [&](QEraseMap& m) { m.RemoveCell(at); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Seeding again for each row keeps a board independent of how many random numbers the rows
        // before it used.
        QEraseRandom::SetSeed(7);
        QEraseMap map(*record, std::make_shared<QEraseMapExtraData>(record, 1, true), true);
        // This compares pointers, not texts, which works because change refers to the row inside
        // the table. Swapping two pieces of one name could leave a board that reads the same, so
        // the names must differ.
        if (change.what == changes[4].what) {
            ASSERT_NE(map.GetElement(at, QElementLayer::OBJECT)->name(),
                      map.GetElement({3, 4}, QElementLayer::OBJECT)->name());
        }
        QCascadeMemo memo;
        EXPECT_FALSE(memo.Unchanged(map)) << "nothing remembered yet";
        memo.Remember(map);
        EXPECT_TRUE(memo.Unchanged(map));
        change.apply(map);
        EXPECT_FALSE(memo.Unchanged(map));
        // The changed board becomes the new baseline, so the same map reads as unchanged again
        // until Forget drops it.
        memo.Remember(map);
        EXPECT_TRUE(memo.Unchanged(map));
        memo.Forget();
        EXPECT_FALSE(memo.Unchanged(map));
    }
}

// Falling pieces neither start nor join a match, so pieces falling on from square to square do not
// call for a search; the first one that comes to rest does.
TEST(Match3CascadeMemo, FallingPiecesMovingOnAreNoChange) {
    headlesstest::LoadBuiltContent();
    auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    auto record = std::make_shared<const QEraseMapData>(level.pages[0]);
    QEraseRandom::SetSeed(7);
    QEraseMap map(*record, std::make_shared<QEraseMapExtraData>(record, 1, true), true);
    const QCoordinate low{3, 3};
    const QCoordinate high{3, 4};
    for (QCoordinate co : {low, high}) map.GetElement(co, QElementLayer::OBJECT)->SetCommonValue(Key::FALLING, 1);
    QCascadeMemo memo;
    memo.Remember(map);
    // The piece from {3, 4} moves to {3, 3} and the other is removed, so one falling piece is left
    // of two.
    map.SwapElement(low, high);
    map.RemoveElement(high, QElementLayer::OBJECT);
    EXPECT_TRUE(memo.Unchanged(map)) << "a falling piece reads as an empty square";
    map.GetElement(low, QElementLayer::OBJECT)->SetCommonValue(Key::FALLING, 0);
    EXPECT_FALSE(memo.Unchanged(map)) << "a piece came to rest";
}

}  // namespace

// A change that cannot complete a three in a row or a 2 x 2 square leaves nothing to search for.
TEST(Match3CascadeMemo, SearchesOnlyWhereAChangeCanCompleteAMatch) {
    headlesstest::LoadBuiltContent();
    auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    auto record = std::make_shared<const QEraseMapData>(level.pages[0]);
    QEraseRandom::SetSeed(7);
    QEraseMap map(*record, std::make_shared<QEraseMapExtraData>(record, 1, true), true);
    // The start board must hold no match, or the match found at the end could not be put down to
    // the swap.
    ASSERT_TRUE(QPatternUtil::FindErasePatterns(map, std::nullopt).empty());
    QCascadeMemo memo;
    EXPECT_TRUE(memo.MayFindMatch(map)) << "nothing remembered yet";
    memo.Remember(map);
    EXPECT_FALSE(memo.MayFindMatch(map));
    auto piece = map.GetElement({3, 3}, QElementLayer::OBJECT);
    // Remember is not called again here, so both checks below compare with the board as it was
    // before the piece was touched.
    piece->SetCommonValue(Key::FALLING, 1);
    EXPECT_FALSE(memo.MayFindMatch(map)) << "a falling piece takes part in no match";
    piece->SetCommonValue(Key::FALLING, 0);
    EXPECT_FALSE(memo.MayFindMatch(map)) << "back where it was, the piece completes nothing";
    std::shared_ptr<HintMove> swap;
    // Keeps the last hint that joins two different squares and names a pattern. The assertion
    // after the loop guards the dereference in case there is none.
    for (const auto& hint : map.GetAllHintMoves())
        if (hint->from != hint->to && hint->patternName != PatternName::NONE) swap = hint;
    ASSERT_NE(swap, nullptr);
    map.SwapElement(swap->from, swap->to);
    EXPECT_TRUE(memo.MayFindMatch(map)) << "the swap completes a match";
    EXPECT_FALSE(QPatternUtil::FindErasePatterns(map, std::nullopt).empty());
}
