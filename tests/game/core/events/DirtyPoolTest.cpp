// Create overloads on a dirty pool: the spare object of each type is left with every field set by an
// earlier use, and each overload must hand back that same object with the fields its listeners read
// written, fixed writes (null, 0, false, INVALID) included. Argument orders that differ from the
// field order are checked with values that a swap would show.
#include "AllCatalogueHeaders.h"
#include "engine/TestLog.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventObjectPool.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GameEvents;

// A "item" and an "audio" table of a few rows: a booster with its name, the gem, and the button sound.
void LoadFixtureTables() {
    // Static, because the table source below is kept by the table manager and reads this map after
    // the function has returned. The lambda can use it without a capture for the same reason.
    static const std::map<std::string, std::string> assets = {
        {"item", R"([{"id": 2, "type": "GEM", "type_param": ""},
                     {"id": 21, "type": "BOOSTER", "type_param": "pre_small_erase"}])"},
        {"audio", R"([{"id": 11, "type": 1, "resource": "ui_click", "volume": "1", "scenes": 0}])"},
    };
    // The sources must be set before the two loads below, which take their rows from them. A name
    // other than these two answers nullopt, so the test does not depend on the shipped tables.
    QTableManager::Instance().SetSources({[](std::string_view name) -> std::optional<std::string> {
                                              auto found = assets.find(std::string(name));
                                              if (found == assets.end()) return std::nullopt;
                                              return found->second;
                                          },
                                          [] { return std::string("EN"); }});
    QTableManager::Instance().LoadOneTable("item");
    QTableManager::Instance().LoadOneTable("audio");
}

// Which of two callbacks an event holds: the stale one of the earlier use or the one just given.
struct Calls {
    // Raised when a callback left by the earlier use is called. A case that expects 0 here proves
    // that the overload replaced or emptied the callback fields it calls.
    int stale = 0;
    int fresh = 0;
};

// The type of the event is hidden inside run, so cases of different event types fit in one list.
// The name goes into the trace of a failure, since many cases fail on similar lines.
struct Case {
    std::string name;
    std::function<void(Calls&)> run;
};

// Leaves the spare object of T dirty, makes the event through the overload, and checks that the
// spare came back and what the overload wrote.
template <typename T, typename Dirty, typename Make, typename Check>
Case DirtyCase(std::string name, Dirty dirty, Make make, Check check) {
    // The three steps are captured by copy because the case runs long after DirtyCase has
    // returned. Calls comes in by reference, so the callbacks handed out by dirty and make count
    // into the same object that check reads.
    return {std::move(name), [dirty, make, check](Calls& calls) {
                const QGameEvent* spare = nullptr;
                {
                    // This block must end before make runs: leaving it releases the handle, which
                    // puts the dirty object back into the pool. Only its address is kept in spare,
                    // for comparison and not for reading. T needs a Create without arguments for
                    // this step, whichever overload is under test.
                    auto used = T::Create();
                    dirty(*used, calls);
                    spare = used.get();
                }
                auto event = make(calls);
                // Without this check a newly built event would pass with its default values and
                // prove nothing about the overload's writes. A failure returns from this case's
                // lambda, so check is skipped and the loop in the test goes on with the next case.
                ASSERT_EQ(static_cast<const QGameEvent*>(event.get()), spare)
                    << "the spare object was not reused";
                check(*event, calls);
            }};
}

// Takes any arguments and returns nothing, so one helper fits callbacks of different signatures.
// It refers to the case's Calls and may be called only while that object lives.
auto StaleCallback(Calls& calls) {
    return [&calls](auto&&...) { ++calls.stale; };
}
auto FreshCallback(Calls& calls) {
    return [&calls](auto&&...) { ++calls.fresh; };
}

// Every value differs from what the three UserAddItem cases expect, so a field that an overload
// forgets keeps 77, GEM, 5, Debug, false or the old drop entry and fails its check.
void DirtyUserAddItem(UserAddItem& e, Calls&) {
    e.itemId = 77;
    e.itemType = ItemType::GEM;
    e.count = 5;
    e.slot = ResourceSlot::Debug;
    e.sync = false;
    e.dropItem = std::make_shared<DropItem>(DropItem{99, 9, 1, 2});
}

// Both lists hold two entries, so an overload that appended to them instead of replacing them
// would give the wrong size. For example, one given start position would end up as three.
void DirtyWithAnim(UserAddItemsWithAnim& e, Calls& calls) {
    e.items = {{9, 9}, {8, 8}};
    e.startPositions = {{1, 1, 1}, {2, 2, 2}};
    e.slot = ResourceSlot::Debug;
    e.onFinish = StaleCallback(calls);
}

// The text in typeParam matters most here: two of the cases expect an empty one, which passes only
// if the overload writes it even when there is nothing to put in.
void DirtyCost(UserCheckAndCostItem& e, Calls& calls) {
    e.itemType = ItemType::CANDY;
    e.itemId = 10;
    e.count = 9;
    e.callback = StaleCallback(calls);
    e.slot = ResourceSlot::Debug;
    e.typeParam = "in_shuffle";
}

// The editor flag is a parameter because the two overloads write opposite values: each case starts
// from the one it must not end with. extraData is null here since both cases expect a real object.
void DirtyStartGame(EraseStartGame& e, Calls&, bool editor) {
    e.levelId = 9;
    e.mapDatas = {std::make_shared<QEraseMapData>(), std::make_shared<QEraseMapData>()};
    e.extraData = nullptr;
    e.usedItems = {{"in_cannon", true}};
    e.isEditor = editor;
    e.gameMode = QGameMode::MASTER;
    e.endLastGame = true;
}

// Three items and two positions, more than most cases pass, so leftovers at the end of either list
// would show.
void DirtyAnimation(PlayAddItemsAnimation& e, Calls& calls) {
    e.items = {{9, 9}, {8, 8}, {7, 7}};
    e.startPositions = {{1, 1, 1}, {2, 2, 2}};
    e.onFinish = StaleCallback(calls);
}

// All three callbacks are filled, including startFadeOut, which the overload with two callbacks
// has to empty again.
void DirtyFade(LoadingFade& e, Calls& calls) {
    e.loadingType = LoadingFade::LoadingType::SaveLily;
    e.fadeIn = StaleCallback(calls);
    e.startFadeOut = StaleCallback(calls);
    e.fadeOut = StaleCallback(calls);
}

// Three different coordinates, and none of them equal to a position used by the dirty steps.
const glm::vec3 kFrom{3, 4, 0};

// What the tutorial's step offers the step events: its tutorial and its name.
struct FakeStep {
    // The step event is made from this local struct, so the overload has to work from these member
    // names and not from one fixed step class. Renaming a member here breaks that case.
    IntroName introName = IntroName::Intro_Level_Chest;
    std::string stepName = "chest_swipe";
};

// The map, the extra data and the drop entry are made once and shared by the cases. The lambdas
// capture the shared pointers by value, which keeps the objects alive after this function returns
// and lets the checks compare pointers, not contents.
std::vector<Case> Cases() {
    auto map = std::make_shared<const QEraseMapData>();
    auto extra = std::make_shared<QEraseMapExtraData>(map, 12, true);
    auto drop = std::make_shared<const DropItem>(DropItem{33, 1, 7, 4});
    return {
        DirtyCase<UserAddItem>(
            "UserAddItem by id", DirtyUserAddItem,
            [](Calls&) { return UserAddItem::Create(20, 3, ResourceSlot::Task, true); },
            [](UserAddItem& e, Calls&) {
                // An id is given but no kind, so the kind must be written back to INVALID and the
                // drop entry to null. Otherwise GEM and the old entry from the dirty step would
                // travel along with item 20.
                EXPECT_EQ(e.itemId, 20);
                EXPECT_EQ(e.itemType, ItemType::INVALID);
                EXPECT_EQ(e.count, 3);
                EXPECT_EQ(e.slot, ResourceSlot::Task);
                EXPECT_TRUE(e.sync);
                EXPECT_EQ(e.dropItem, nullptr);
            }),
        DirtyCase<UserAddItem>(
            "UserAddItem by kind", DirtyUserAddItem,
            [](Calls&) {
                return UserAddItem::Create(ItemType::COIN, 100, ResourceSlot::CompleteLevel, true);
            },
            [](UserAddItem& e, Calls&) {
                // The reverse of the case by id: the kind is given and the id has to be reset to
                // 0, or the old 77 would still name an item.
                EXPECT_EQ(e.itemId, 0);
                EXPECT_EQ(e.itemType, ItemType::COIN);
                EXPECT_EQ(e.count, 100);
                EXPECT_EQ(e.slot, ResourceSlot::CompleteLevel);
                EXPECT_TRUE(e.sync);
                EXPECT_EQ(e.dropItem, nullptr);
            }),
        DirtyCase<UserAddItem>(
            "UserAddItem from a drop entry", DirtyUserAddItem,
            [drop](Calls&) { return UserAddItem::Create(drop, ResourceSlot::Puzzle, true); },
            [drop](UserAddItem& e, Calls&) {
                // The id comes out of the entry {33, 1, 7, 4}, and the count must be 1, not 7 or
                // 4. The event also has to hold the same entry object, which the pointer
                // comparison at the end checks.
                EXPECT_EQ(e.itemId, 33);
                EXPECT_EQ(e.itemType, ItemType::INVALID);
                EXPECT_EQ(e.count, 1);
                EXPECT_EQ(e.slot, ResourceSlot::Puzzle);
                EXPECT_TRUE(e.sync);
                EXPECT_EQ(e.dropItem, drop);
            }),
        DirtyCase<UserAddItemsWithAnim>(
            "UserAddItemsWithAnim with one start position", DirtyWithAnim,
            [](Calls& c) {
                // The single position is wrapped into a list of one, so listeners read
                // startPositions in the same way for every overload.
                return UserAddItemsWithAnim::Create({{1, 50}, {2, 5}}, ResourceSlot::Task, kFrom,
                                                    FreshCallback(c));
            },
            [](UserAddItemsWithAnim& e, Calls& c) {
                EXPECT_EQ(e.items, (std::vector<ItemData>{{1, 50}, {2, 5}}));
                EXPECT_EQ(e.startPositions, (std::vector<glm::vec3>{kFrom}));
                EXPECT_EQ(e.slot, ResourceSlot::Task);
                // Calling the field is how the test tells which callback it holds, since two
                // std::function objects can't be compared. The old one would raise stale and leave
                // fresh at 0.
                e.onFinish();
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<UserAddItemsWithAnim>(
            "UserAddItemsWithAnim with start positions", DirtyWithAnim,
            [](Calls& c) {
                // The list type is spelled out so that the call picks the overload for several
                // positions, not the one for a single vector.
                return UserAddItemsWithAnim::Create({{1, 50}}, ResourceSlot::DailyBonus,
                                                    std::vector<glm::vec3>{kFrom, {5, 6, 7}},
                                                    FreshCallback(c));
            },
            [](UserAddItemsWithAnim& e, Calls& c) {
                EXPECT_EQ(e.items, (std::vector<ItemData>{{1, 50}}));
                EXPECT_EQ(e.startPositions, (std::vector<glm::vec3>{kFrom, {5, 6, 7}}));
                EXPECT_EQ(e.slot, ResourceSlot::DailyBonus);
                e.onFinish();
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<UserAddItemsWithAnim>(
            "UserAddItemsWithAnim by kind", DirtyWithAnim,
            [](Calls& c) {
                // The kind is turned into an item id, here 4. The fixture's item table has no row
                // 4, so the id does not come from the table.
                return UserAddItemsWithAnim::Create(ItemType::UNLIMITED_ENERGY, 3600,
                                                    ResourceSlot::EnergyReward, kFrom, FreshCallback(c));
            },
            [](UserAddItemsWithAnim& e, Calls& c) {
                EXPECT_EQ(e.items, (std::vector<ItemData>{{4, 3600}}));
                EXPECT_EQ(e.startPositions, (std::vector<glm::vec3>{kFrom}));
                EXPECT_EQ(e.slot, ResourceSlot::EnergyReward);
                e.onFinish();
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<UserAddItemsWithAnim>(
            "UserAddItemsWithAnim by a kind without an item", DirtyWithAnim,
            [](Calls& c) {
                // A kind that stands for no single item gives id 0 and keeps the count of 2. Row
                // 21 of the fixture is a BOOSTER, and still its id is not picked.
                return UserAddItemsWithAnim::Create(ItemType::BOOSTER, 2, ResourceSlot::Other, kFrom,
                                                    FreshCallback(c));
            },
            [](UserAddItemsWithAnim& e, Calls&) {
                EXPECT_EQ(e.items, (std::vector<ItemData>{{0, 2}}));
            }),
        DirtyCase<UserAddItemsWithAnim>(
            "UserAddItemsWithAnim by id", DirtyWithAnim,
            [](Calls& c) {
                // Here the id is known, so 21 goes through unchanged, in contrast to the case by
                // kind just above.
                return UserAddItemsWithAnim::Create(21, 2, ResourceSlot::Other, kFrom, FreshCallback(c));
            },
            [](UserAddItemsWithAnim& e, Calls& c) {
                EXPECT_EQ(e.items, (std::vector<ItemData>{{21, 2}}));
                EXPECT_EQ(e.startPositions, (std::vector<glm::vec3>{kFrom}));
                EXPECT_EQ(e.slot, ResourceSlot::Other);
                e.onFinish();
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<UserCheckAndCostItem>(
            "UserCheckAndCostItem by id reads the item row", DirtyCost,
            [](Calls& c) {
                // The caller passes just the id. The kind and the typeParam expected below come
                // from row 21 of the fixture table, so LoadFixtureTables must have run first.
                return UserCheckAndCostItem::Create(21, 1, FreshCallback(c), ResourceSlot::BuyBooster);
            },
            [](UserCheckAndCostItem& e, Calls& c) {
                EXPECT_EQ(e.itemType, ItemType::BOOSTER);
                EXPECT_EQ(e.itemId, 21);
                EXPECT_EQ(e.count, 1);
                EXPECT_EQ(e.slot, ResourceSlot::BuyBooster);
                EXPECT_EQ(e.typeParam, "pre_small_erase");
                // The value passed is ignored by the counting callback; what matters is that the
                // fresh one was stored.
                e.callback(true);
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<UserCheckAndCostItem>(
            "UserCheckAndCostItem by an id without a row", DirtyCost,
            [](Calls& c) {
                // The fixture has no row 9999. The id is kept as given while the kind becomes
                // INVALID and typeParam empty, so nothing of the old CANDY entry stays. The lookup
                // also writes a log entry, which the test looks for after the loop.
                return UserCheckAndCostItem::Create(9999, 1, FreshCallback(c), ResourceSlot::Other);
            },
            [](UserCheckAndCostItem& e, Calls&) {
                EXPECT_EQ(e.itemType, ItemType::INVALID);
                EXPECT_EQ(e.itemId, 9999);
                EXPECT_EQ(e.typeParam, "");
            }),
        DirtyCase<UserCheckAndCostItem>(
            "UserCheckAndCostItem by kind", DirtyCost,
            [](Calls& c) {
                // The other direction: from the kind GEM the event gets item id 2. Its typeParam
                // must be empty, replacing the "in_shuffle" of the dirty step.
                return UserCheckAndCostItem::Create(ItemType::GEM, 40, FreshCallback(c),
                                                    ResourceSlot::BuyEnergy);
            },
            [](UserCheckAndCostItem& e, Calls& c) {
                EXPECT_EQ(e.itemType, ItemType::GEM);
                EXPECT_EQ(e.itemId, 2);
                EXPECT_EQ(e.count, 40);
                EXPECT_EQ(e.slot, ResourceSlot::BuyEnergy);
                EXPECT_EQ(e.typeParam, "");
                e.callback(false);
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<EraseStartGame>(
            "EraseStartGame after an editor play",
            [](EraseStartGame& e, Calls& c) { DirtyStartGame(e, c, true); },
            [map, extra](Calls&) {
                // The dirty event had two maps, one used item, MASTER and both flags true, so each
                // argument here has to overwrite a different old value.
                return EraseStartGame::Create(5, {map}, extra, {{"pre_bomb_erase", false}}, QGameMode::NORMAL,
                                              false);
            },
            [map, extra](EraseStartGame& e, Calls&) {
                EXPECT_EQ(e.levelId, 5);
                // The size is asserted before the first element is read, because indexing an empty
                // list is undefined behaviour. The same holds for usedItems below.
                ASSERT_EQ(e.mapDatas.size(), 1u);
                EXPECT_EQ(e.mapDatas[0], map);
                EXPECT_EQ(e.extraData, extra);
                ASSERT_EQ(e.usedItems.size(), 1u);
                EXPECT_EQ(e.usedItems[0].booster, "pre_bomb_erase");
                EXPECT_FALSE(e.isEditor);
                EXPECT_EQ(e.gameMode, QGameMode::NORMAL);
                EXPECT_FALSE(e.endLastGame);
            }),
        DirtyCase<EraseStartGame>(
            "EraseStartGame for the editor after a play that ended the last one",
            [](EraseStartGame& e, Calls& c) { DirtyStartGame(e, c, false); },
            [map, extra](Calls&) { return EraseStartGame::CreateEditor(7, map, {}, extra); },
            [map, extra](EraseStartGame& e, Calls&) {
                // CreateEditor gets neither a game mode nor an end flag, so NORMAL and false are
                // fixed writes, and isEditor is set to true by the overload itself. The single map
                // arrives as a list of one.
                EXPECT_EQ(e.levelId, 7);
                EXPECT_EQ(e.mapDatas, (std::vector<std::shared_ptr<const QEraseMapData>>{map}));
                EXPECT_EQ(e.extraData, extra);
                EXPECT_TRUE(e.usedItems.empty());
                EXPECT_TRUE(e.isEditor);
                EXPECT_EQ(e.gameMode, QGameMode::NORMAL);
                EXPECT_FALSE(e.endLastGame);
            }),
        DirtyCase<EraseExitManually>(
            "EraseExitManually restart carries the exit bit",
            [](EraseExitManually& e, Calls&) { e.option = QEraseExitOption::NULL_; },
            [](Calls&) { return EraseExitManually::Create(QEraseExitOption::RESTART); },
            [](EraseExitManually& e, Calls&) { EXPECT_EQ(static_cast<int>(e.option), 3); }),
        DirtyCase<EraseExitManually>(
            "EraseExitManually quit",
            [](EraseExitManually& e, Calls&) { e.option = QEraseExitOption::RESTART; },
            [](Calls&) { return EraseExitManually::Create(QEraseExitOption::MANUALLY_EXIT); },
            [](EraseExitManually& e, Calls&) { EXPECT_EQ(e.option, QEraseExitOption::MANUALLY_EXIT); }),
        DirtyCase<EraseSetActionAllowed>(
            "EraseSetActionAllowed with no actions", [](EraseSetActionAllowed& e, Calls&) { e.mask = 15; },
            [](Calls&) { return EraseSetActionAllowed::Create({}); },
            [](EraseSetActionAllowed& e, Calls&) { EXPECT_EQ(e.mask, 0u); }),
        DirtyCase<EraseSetActionAllowed>(
            "EraseSetActionAllowed ORs the actions", [](EraseSetActionAllowed& e, Calls&) { e.mask = 15; },
            [](Calls&) {
                // The two actions together give the mask 10. The old mask 15 already has these
                // bits set, so an overload that ORed into it without starting from 0 would leave
                // 15 and fail.
                return EraseSetActionAllowed::Create({QEraseActionType::TAP, QEraseActionType::SLIDE});
            },
            [](EraseSetActionAllowed& e, Calls&) { EXPECT_EQ(e.mask, 10u); }),
        DirtyCase<SelectMainDialogMenu>(
            "SelectMainDialogMenu without immediately",
            [](SelectMainDialogMenu& e, Calls&) {
                // immediately starts as true because the call below leaves that argument out:
                // false can then come only from the overload's own write.
                e.menu = MainDialogMenu::Setting;
                e.immediately = true;
            },
            [](Calls&) { return SelectMainDialogMenu::Create(MainDialogMenu::Theme); },
            [](SelectMainDialogMenu& e, Calls&) {
                EXPECT_EQ(e.menu, MainDialogMenu::Theme);
                EXPECT_FALSE(e.immediately);
            }),
        DirtyCase<LoadingFade>(
            "LoadingFade without a start of the fade-out", DirtyFade,
            [](Calls& c) {
                // The two callbacks are meant for fadeIn and fadeOut. The one in between is not
                // given and must end up empty, or listeners would run the start of an earlier
                // fade.
                return LoadingFade::Create(LoadingFade::LoadingType::ChangeBg, FreshCallback(c),
                                           FreshCallback(c));
            },
            [](LoadingFade& e, Calls& c) {
                EXPECT_EQ(e.loadingType, LoadingFade::LoadingType::ChangeBg);
                EXPECT_FALSE(e.startFadeOut);
                // fadeIn takes a callback of its own, so an empty one is passed. The counter
                // ignores it, which leaves exactly one count for fadeIn and one for fadeOut.
                e.fadeIn([] {});
                e.fadeOut();
                EXPECT_EQ(c.fresh, 2);
                EXPECT_EQ(c.stale, 0);
            }),
        DirtyCase<LoadingFade>(
            "LoadingFade with all three", DirtyFade,
            [](Calls& c) {
                // The same counter is used three times, so a count of 3 below means that each of
                // the three fields was called with a fresh callback in it.
                return LoadingFade::Create(LoadingFade::LoadingType::EnterGame, FreshCallback(c),
                                           FreshCallback(c), FreshCallback(c));
            },
            [](LoadingFade& e, Calls& c) {
                EXPECT_EQ(e.loadingType, LoadingFade::LoadingType::EnterGame);
                e.fadeIn([] {});
                e.startFadeOut();
                e.fadeOut();
                EXPECT_EQ(c.fresh, 3);
                EXPECT_EQ(c.stale, 0);
            }),
        DirtyCase<PlayAudio>(
            "PlayAudio of a sound without a row", [](PlayAudio& e, Calls&) { e.audioName = "stale"; },
            [](Calls&) { return PlayAudio::Create(ButtonSound::None); },
            [](PlayAudio& e, Calls&) { EXPECT_EQ(e.audioName, "ui_button"); }),
        DirtyCase<PlayAudio>(
            "PlayAudio of a sound with a row", [](PlayAudio& e, Calls&) { e.audioName = "stale"; },
            [](Calls&) { return PlayAudio::Create(ButtonSound::Button); },
            [](PlayAudio& e, Calls&) { EXPECT_EQ(e.audioName, "ui_click"); }),
        DirtyCase<EventOpenDone>(
            "EventOpenDone copies the EventOpen",
            [](EventOpenDone& e, Calls&) {
                e.eventId = 1;
                e.isNew = false;
                e.eventUniqueId = 2;
            },
            [](Calls&) { return EventOpenDone::Create(*EventOpen::Create(40, true, 2024)); },
            [](EventOpenDone& e, Calls&) {
                // The source EventOpen is a temporary that is released at the end of the statement
                // that makes the new event. The three values therefore have to be in the new event
                // itself by the time they are read here.
                EXPECT_EQ(e.eventId, 40);
                EXPECT_TRUE(e.isNew);
                EXPECT_EQ(e.eventUniqueId, 2024);
            }),
        DirtyCase<PlayAddItemsAnimation>(
            "PlayAddItemsAnimation of items", DirtyAnimation,
            [](Calls& c) {
                // The element type is written out to choose the overload for a list of items; the
                // next case passes a map instead.
                return PlayAddItemsAnimation::Create(std::vector<ItemData>{{1, 5}}, {kFrom},
                                                     FreshCallback(c));
            },
            [](PlayAddItemsAnimation& e, Calls& c) {
                EXPECT_EQ(e.items, (std::vector<ItemData>{{1, 5}}));
                EXPECT_EQ(e.startPositions, (std::vector<glm::vec3>{kFrom}));
                // The argument is there because this onFinish takes one, unlike the onFinish of
                // UserAddItemsWithAnim. The counter does not look at its value.
                e.onFinish(1);
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<PlayAddItemsAnimation>(
            "PlayAddItemsAnimation of a map keeps its order", DirtyAnimation,
            [](Calls& c) {
                // The entries are written with key 10 first, but std::map iterates by rising key,
                // so the expected items are {2, 7} and then {10, 3}. Taking them over in another
                // order would fail the check.
                return PlayAddItemsAnimation::Create(std::map<int, int>{{10, 3}, {2, 7}}, {kFrom, kFrom},
                                                     FreshCallback(c));
            },
            [](PlayAddItemsAnimation& e, Calls& c) {
                EXPECT_EQ(e.items, (std::vector<ItemData>{{2, 7}, {10, 3}}));
                EXPECT_EQ(e.startPositions, (std::vector<glm::vec3>{kFrom, kFrom}));
                e.onFinish(2);
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<PlayAddItemsAnimation>(
            "PlayAddItemsAnimation of one item", DirtyAnimation,
            [](Calls& c) { return PlayAddItemsAnimation::Create(3, 20, kFrom, FreshCallback(c)); },
            [](PlayAddItemsAnimation& e, Calls& c) {
                // One id and one count become a list with a single item, and the position a list
                // with a single position. The three items and two positions of the dirty step must
                // be gone.
                EXPECT_EQ(e.items, (std::vector<ItemData>{{3, 20}}));
                EXPECT_EQ(e.startPositions, (std::vector<glm::vec3>{kFrom}));
                e.onFinish(3);
                EXPECT_EQ(c.fresh, 1);
            }),
        DirtyCase<FinishOneStepIntro>(
            "FinishOneStepIntro from a step",
            [](FinishOneStepIntro& e, Calls&) {
                e.introName = IntroName::Intro_Level_1;
                e.step = "old";
            },
            [](Calls&) { return FinishOneStepIntro::Create(FakeStep{}); },
            [](FinishOneStepIntro& e, Calls&) {
                // The step's stepName arrives in the event's field called step, so the two names
                // differ on purpose between FakeStep and the event.
                EXPECT_EQ(e.introName, IntroName::Intro_Level_Chest);
                EXPECT_EQ(e.step, "chest_swipe");
            }),
        DirtyCase<BI_LogError>(
            "BI_LogError takes the slot first",
            [](BI_LogError& e, Calls&) {
                e.error = "old error";
                e.slot = "old slot";
            },
            [](Calls&) { return BI_LogError::Create("purchase", "no product"); },
            [](BI_LogError& e, Calls&) {
                // Both arguments are texts, so swapping them would still compile. The different
                // texts are what reveals the order.
                EXPECT_EQ(e.slot, "purchase");
                EXPECT_EQ(e.error, "no product");
            }),
        DirtyCase<TimeProps::TimeState>(
            "TimeState takes the flag first",
            [](TimeProps::TimeState& e, Calls&) {
                e.slot = "old";
                e.isTimeValid = false;
            },
            [](Calls&) { return TimeProps::TimeState::Create(true, "ntp"); },
            [](TimeProps::TimeState& e, Calls&) {
                // The flag is dirtied with false and the slot with another text, so both arguments
                // must really be written.
                EXPECT_TRUE(e.isTimeValid);
                EXPECT_EQ(e.slot, "ntp");
            }),
        DirtyCase<ErasePlayLevel>(
            "ErasePlayLevel takes the file name second",
            [map](ErasePlayLevel& e, Calls&) {
                // endLastGame starts as false, the opposite of the value passed, and the map list
                // has two entries where one is expected.
                e.levelId = 1;
                e.usedItems = {{"in_arrow", true}};
                e.eraseMapDatas = {map, map};
                e.endLastGame = false;
                e.levelFileName = "old";
            },
            [map](Calls&) { return ErasePlayLevel::Create(12, "level_0012", {map}, {}, true); },
            [map](ErasePlayLevel& e, Calls&) {
                EXPECT_EQ(e.levelId, 12);
                // The file name is passed second, right after the level id, although the dirty
                // step, like the checks, reaches it as a field of its own. "old" here would mean
                // that it was skipped.
                EXPECT_EQ(e.levelFileName, "level_0012");
                EXPECT_EQ(e.eraseMapDatas.size(), 1u);
                EXPECT_TRUE(e.usedItems.empty());
                EXPECT_TRUE(e.endLastGame);
            }),
        DirtyCase<TryPopDialog>(
            "TryPopDialog takes the condition first",
            [](TryPopDialog& e, Calls& c) {
                // Each field gets a value that the call below does not pass, index 9 against 3 for
                // example, and both callbacks are stale ones.
                e.eventType = PopEvent::rate;
                e.trigger = StaleCallback(c);
                e.condition = ::PopCondition::m3_fail;
                e.holdQuene = StaleCallback(c);
                e.index = 9;
            },
            [](Calls& c) {
                return TryPopDialog::Create(::PopCondition::game_start, PopEvent::daily_bonus, 3,
                                            FreshCallback(c), FreshCallback(c));
            },
            [](TryPopDialog& e, Calls& c) {
                EXPECT_EQ(e.condition, ::PopCondition::game_start);
                EXPECT_EQ(e.eventType, PopEvent::daily_bonus);
                EXPECT_EQ(e.index, 3);
                // Each callback is called once with what its signature asks for. Two fresh calls
                // and no stale one mean that both fields were replaced.
                e.trigger(nullptr);
                e.holdQuene();
                EXPECT_EQ(c.fresh, 2);
                EXPECT_EQ(c.stale, 0);
            }),
    };
}

TEST(EventCatalogue, CreateOverloadsOnADirtyPool) {
    // The log has to exist before the cases run, because the message about item 9999 is written
    // while they do and is looked up at the end.
    enginetest::TestLog log;
    LoadFixtureTables();
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Several cases use the same event type, so the pool is emptied first. The spare object
        // that make gets back can then only be the one this case has just dirtied, not one left by
        // the case before.
        QEventObjectPool::Instance().Clear();
        // New counters for each case, so that a check for one fresh call is not upset by calls of
        // earlier cases.
        Calls calls;
        c.run(calls);
    }
    // The pool still holds the last case's event, whose callbacks may refer to a Calls object that
    // is gone by now. Clearing it keeps such leftovers away from the tests that follow.
    QEventObjectPool::Instance().Clear();
    // The report comes from the UserCheckAndCostItem case with id 9999, so removing that case or
    // changing its id breaks this line too.
    EXPECT_TRUE(log.Contains("9999")) << "an item id without a row is reported";
}

}  // namespace
