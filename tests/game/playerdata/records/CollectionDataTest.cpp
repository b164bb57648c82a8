/*
 * Drives a player's puzzle collection through its public calls and checks the stored state, the
 * number of saves, and the events and button dots sent. The CollectionRecord fixture records saves
 * and messages as they happen; Take and TakeSaves hand them over and reset them, so an expectation
 * covers only what came since the last drain. Pieces are won with a PuzzleType, while the other
 * calls take a plain number, 1 for a background and 2 for an avatar.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../PersistFixture.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QUserCollectionData.h"

namespace persisttest {
namespace {

using base::Json;

// A fresh record with its saves, events and lit home buttons written down in order.
class CollectionRecord : public PersistFixture {
public:
    CollectionRecord() {
        StartLogic();
        saves_ = Record().DataChangedEvent.Connect([this] { ++saves; });
        auto* bus = QEventManager::Instance();
        listeners_.push_back(bus->Listen<GameEvents::AddTaskProcess>([this](GameEvents::AddTaskProcess* e) {
            sent.push_back("task " + std::to_string(static_cast<int>(e->taskType)) + " " +
                           std::to_string(e->delta));
        }));
        listeners_.push_back(bus->Listen<GameEvents::ObtainAvatar>([this](GameEvents::ObtainAvatar* e) {
            sent.push_back("avatar " + std::to_string(e->avatarId) + (e->isCompletePuzzle ? " puzzle" : ""));
        }));
        listeners_.push_back(
            bus->Listen<GameEvents::ObtainBackground>([this](GameEvents::ObtainBackground* e) {
                sent.push_back("background " + std::to_string(e->backgroundId));
            }));
        // The dot callback captures nothing and reaches the list through this static pointer, so
        // dots land in the same sequence as the events and their order can be compared. Only one
        // fixture may be alive at a time.
        dots_ = &sent;
        playerdata::SetCollectionDotSource([](playerdata::CollectionDot dot) {
            dots_->push_back(dot == playerdata::CollectionDot::Theme ? "dot Theme" : "dot Avatar_Page");
        });
    }
    // The callback is global and outlives the fixture unless removed; a later dot would then write
    // through dots_ into a destroyed vector.
    ~CollectionRecord() override { playerdata::SetCollectionDotSource(nullptr); }

    QUserCollectionData& Collection() { return Record().collectionData(); }
    std::vector<std::string> Take() { return std::exchange(sent, {}); }
    int TakeSaves() { return std::exchange(saves, 0); }

    int saves = 0;
    std::vector<std::string> sent;

private:
    static inline std::vector<std::string>* dots_ = nullptr;
    // These two are declared after the counter and the list, so they are destroyed first, while
    // the things their callbacks write to still exist.
    base::Connection saves_;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(CollectionRecord, RoundTripsUnderItsKeysInOrder) {
    QUserCollectionData& collection = Collection();
    EXPECT_EQ(collection.backgroundList(), std::vector<int>{1}) << "a new player owns background 1";
    EXPECT_TRUE(collection.avatarList().empty());
    // Pieces keep the order in which they were won, so 7 stays before 2 in the saved list.
    collection.ObtainPuzzle(PuzzleType::Background, 3, 7);
    collection.ObtainPuzzle(PuzzleType::Background, 3, 2);
    // The arguments are type, puzzle, piece and position: piece 7 of background 3 lies on position
    // 5, saved as a map from piece to position.
    collection.PutOnPuzzle(1, 3, 7, 5);
    collection.ObtainPuzzle(PuzzleType::Avatar, 14, 0);
    collection.ObtainAvatar(9, false);
    // Saved as a pair, the state first and its time stamp second.
    collection.SetPuzzlePreViewState(2, 14, 1, 1700000000);

    const Json saved = collection.ToJson();
    // The serializer writes numbers as text, as everywhere in the record.
    EXPECT_EQ(
        saved.dump(),
        R"({"_backgroundPuzzleCollectedDic":{"3":["7","2"]},"_backgroundPuzzlePutDic":{"3":{"7":"5"}},)"
        R"("_backgroundList":["1"],"_backgroundPuzzlePreView":{},"_avatarPuzzleCollectedDic":{"14":["0"]},)"
        R"("_avatarPuzzlePutDic":{},"_avatarList":["9"],"_avatarPuzzlePreView":{"14":["1","1700000000"]}})");
    EXPECT_EQ(Record().ToJson()["_collectionData"], saved);

    QUserData loaded;
    loaded.collectionData().FromJson(saved);
    EXPECT_EQ(loaded.collectionData().ToJson(), saved) << "loading replaces the new record's background list";
    loaded.collectionData().FromJson(Json());
    EXPECT_EQ(loaded.collectionData().ToJson(), saved) << "a null document changes nothing";
}

// Wins each piece twice to separate storing from announcing. Only the first win of a piece saves,
// but both count for the task and light the dots. Type 0 is stored nowhere and saves nothing, yet
// is announced like a background.
TEST_F(CollectionRecord, APieceIsKeptOnceButEveryWinCountsAndLights) {
    struct Case {
        PuzzleType type;
        int saves;
        std::vector<std::string> sent;
    };
    // The order matters: the avatar page lights before the task event, the theme button after it.
    const std::vector<std::string> avatarWin{"dot Avatar_Page", "task 9 1", "dot Theme"};
    const std::vector<std::string> otherWin{"task 9 1", "dot Theme"};
    for (const Case& c : {Case{PuzzleType::Avatar, 1, avatarWin}, Case{PuzzleType::Background, 1, otherWin},
                          Case{static_cast<PuzzleType>(0), 0, otherWin}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Drains what the previous case left, so that each case starts from zero.
        Take();
        TakeSaves();
        Collection().ObtainPuzzle(c.type, 5, 3);
        EXPECT_EQ(TakeSaves(), c.saves);
        EXPECT_EQ(Take(), c.sent);
        Collection().ObtainPuzzle(c.type, 5, 3);
        EXPECT_EQ(TakeSaves(), 0) << "a piece won twice saves nothing";
        EXPECT_EQ(Take(), c.sent);
    }
    EXPECT_EQ(Collection().GetAvatarFragmentCount(5), 1);
    EXPECT_EQ(Collection().GetBackgroundFragmentCount(5), 1);
    // The list for type 0 is the avatar's own, although winning a piece of type 0 added nothing to
    // it.
    EXPECT_EQ(Collection().GetPuzzleList(0, 5), Collection().GetPuzzleList(2, 5)) << "type 0 reads as avatar";
}

// A piece is right when its number equals its position. With 4 and 0 both on position 0, only 0 is
// right and the count is 1, with 2 still free. Moving 4 to position 4 raises the count to 2.
TEST_F(CollectionRecord, BoardKeepsStackedPiecesAndCountsOnlyRightOnes) {
    QUserCollectionData& c = Collection();
    for (int piece : {4, 0, 2}) c.ObtainPuzzle(PuzzleType::Background, 2, piece);
    EXPECT_EQ(c.GetFreePuzzle(1, 2).get(), c.GetPuzzleList(1, 2))
        << "nothing placed: the collected list itself";
    EXPECT_TRUE(c.NeedPutPuzzle(1, 2));
    EXPECT_FALSE(c.NeedPutPuzzle(1, 8));
    // A puzzle without won pieces gives null and not an empty list, so callers must test the
    // result before using it.
    EXPECT_EQ(c.GetFreePuzzle(1, 8), nullptr);

    TakeSaves();
    c.TakeOffPuzzle(1, 2, 4);
    EXPECT_EQ(TakeSaves(), 0) << "no board, nothing to take off";
    c.PutOnPuzzle(1, 2, 4, 0);
    c.PutOnPuzzle(1, 2, 0, 0);
    EXPECT_EQ(TakeSaves(), 2);
    EXPECT_TRUE(c.HasMulPuzzleOnThisPos(1, 2, 0));
    EXPECT_EQ(c.GetRightPuzzleCount(1, 2), 1);
    EXPECT_EQ(*c.GetFreePuzzle(1, 2), std::vector<int>{2});

    // The board is keyed by piece, so a second placement replaces the first: two entries remain,
    // and position 0 is no longer shared.
    c.PutOnPuzzle(1, 2, 4, 4);  // moves the piece, never copies it
    EXPECT_FALSE(c.HasMulPuzzleOnThisPos(1, 2, 0));
    EXPECT_EQ(c.GetRightPuzzleCount(1, 2), 2);
    EXPECT_EQ(c.GetPuzzleOnBoard(1, 2)->size(), 2u);
    c.PutOnPuzzle(1, 2, 2, 2);
    EXPECT_FALSE(c.NeedPutPuzzle(1, 2)) << "every won piece lies on the board";
    c.TakeOffPuzzle(1, 2, 2);
    EXPECT_TRUE(c.NeedPutPuzzle(1, 2));
    EXPECT_EQ(c.GetRightPuzzleCount(2, 2), 0) << "the avatar of the same id is another puzzle";
}

TEST_F(CollectionRecord, CompletingOwnsThePictureAndAnAvatarIsNewUntilRestart) {
    QUserCollectionData& c = Collection();
    c.ObtainPuzzle(PuzzleType::Avatar, 6, 0);
    c.PutOnPuzzle(2, 6, 0, 0);
    c.ObtainPuzzle(PuzzleType::Background, 4, 1);
    Take();
    c.CompleteCurrentPuzzle(2, 6);
    // Background 4 has one won piece and nothing on the board, and is still granted: the call asks
    // for no placed piece, so deciding that a puzzle is finished is up to the caller.
    c.CompleteCurrentPuzzle(1, 4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"avatar 6 puzzle", "background 4"}));
    EXPECT_TRUE(c.IsAvatarCollected(6));
    EXPECT_TRUE(c.IsNewAvatar(6));
    // Completion clears both the won pieces and the board, so these lookups return null
    // afterwards.
    EXPECT_EQ(c.GetPuzzleList(2, 6), nullptr);
    EXPECT_EQ(c.GetPuzzleOnBoard(2, 6), nullptr);
    EXPECT_FALSE(c.IsBackgroundUnlock(4)) << "an owned background keeps no pieces";
    EXPECT_EQ(c.backgroundList(), (std::vector<int>{1, 4}));

    TakeSaves();
    c.ObtainAvatar(6, false);
    c.ObtainBackground(4);
    EXPECT_EQ(TakeSaves(), 0);
    EXPECT_TRUE(Take().empty()) << "owning twice sends nothing";

    // Going through JSON stands in for a restart, since only what ToJson writes reaches the new
    // record.
    QUserData restarted;
    restarted.collectionData().FromJson(c.ToJson());
    EXPECT_TRUE(restarted.collectionData().IsAvatarCollected(6));
    EXPECT_FALSE(restarted.collectionData().IsNewAvatar(6)) << "the new mark lives in memory only";
    c.RemoveTempAvatarList(6);
    EXPECT_FALSE(c.IsNewAvatar(6));

    // The background a new player starts with survives the deletion.
    c.DebugDeleteAllBg();
    EXPECT_EQ(c.backgroundList(), std::vector<int>{1});
}

TEST_F(CollectionRecord, PreviewReadsBackForADayAfterItsStamp) {
    QUserCollectionData& c = Collection();
    const int now = static_cast<int>(QNewTimeUtils::GetLocalNowTime());
    c.SetPuzzlePreViewState(1, 3, 1, 0);
    EXPECT_EQ(c.GetPuzzlePreViewState(1, 3), 0) << "stamped at 0: long expired";
    // The limit is inclusive: a stamp exactly 86400 seconds old still counts, and one of 86401
    // reads as state 0.
    c.SetPuzzlePreViewState(1, 3, 1, now - 86400);
    EXPECT_EQ(c.GetPuzzlePreViewState(1, 3), 1);
    // The state changes to 2 while the stamp from the previous call stays, so the preview is still
    // within its day. The first call had no older stamp to keep and read as expired.
    c.SetPuzzlePreViewState(1, 3, 2, 0);
    EXPECT_EQ(c.GetPuzzlePreViewState(1, 3), 2) << "a later stamp of 0 keeps the old one";
    c.SetPuzzlePreViewState(1, 3, 2, now - 86401);
    EXPECT_EQ(c.GetPuzzlePreViewState(1, 3), 0);
    EXPECT_EQ(c.GetPuzzlePreViewState(2, 3), 0) << "the avatar of that id has none";

    TakeSaves();
    c.SetPuzzlePreViewState(3, 3, 1, now);
    EXPECT_EQ(TakeSaves(), 1) << "another type stores nothing but still saves";
    EXPECT_EQ(c.GetPuzzlePreViewState(3, 3), 0);
}

}  // namespace
}  // namespace persisttest
