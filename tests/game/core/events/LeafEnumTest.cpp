// The small enums that the catalogue declares for its events: every enumerator has exactly one name and one value, names
// and values find each other both ways, and the first and last values are the ones files and
// peers use.
#include "AllCatalogueHeaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Holds one enum's checks behind a plain std::function, so that instantiations of Named for
// different enum types can sit in one vector. The name only labels failures.
struct EnumCase {
    std::string name;
    std::function<void()> check;
};

// Builds a case without running it. The lambda copies its captures because the parameters are gone
// when the test calls it, but the string_views inside the pairs still point at the caller's text,
// so pass literals. The count is the number of enumerators, not the last value plus one: IntroName
// has 38 entries and ends at 10001.
template <base::NamedEnum E>
EnumCase Named(std::string name, std::size_t count, std::pair<std::string_view, int> first,
               std::pair<std::string_view, int> last) {
    return {name, [=] {
                auto entries = base::EnumEntries<E>();
                // A wrong count returns from this lambda only, so the remaining enums are still
                // checked. It also keeps front() and back() below from running on an empty list.
                ASSERT_EQ(entries.size(), count);
                std::set<int> values;
                std::set<std::string_view> names;
                for (const auto& entry : entries) {
                    EXPECT_FALSE(entry.name.empty());
                    EXPECT_TRUE(values.insert(static_cast<int>(entry.value)).second)
                        << entry.name << " shares its value";
                    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " is declared twice";
                    EXPECT_EQ(base::EnumName(entry.value), entry.name);
                    // An unknown name gives nullopt, which never equals a value, so a failed
                    // lookup fails here too.
                    EXPECT_EQ(base::EnumFromName<E>(entry.name), entry.value);
                }
                // First and last follow the order of the entries. The first value need not be
                // zero: PuzzleType starts at 1 and ButtonSound at -1.
                EXPECT_EQ(entries.front().name, first.first);
                EXPECT_EQ(static_cast<int>(entries.front().value), first.second);
                EXPECT_EQ(entries.back().name, last.first);
                EXPECT_EQ(static_cast<int>(entries.back().value), last.second);
            }};
}


TEST(LeafEnums, EveryEnumeratorHasExactlyOneName) {
    using GameEvents::GameToHome;
    using GameEvents::LoadingFade;
    using GameEvents::ViewPointerEvent;
    // Adding an enumerator means raising its count here, and also changing the last pair if it
    // goes at the end.
    const std::vector<EnumCase> cases = {
        Named<ResourceSlot>("ResourceSlot", 24, {"EnterLevel", 0}, {"SaveLily", 23}),
        Named<RecordMergeResult>("RecordMergeResult", 4, {"None", 0}, {"Conflict", 3}),
        Named<SocialPlatformType>("SocialPlatformType", 4, {"None", 0}, {"Count", 3}),
        Named<MainDialogMenu>("MainDialogMenu", 6, {"None", 0}, {"LevelChest", 5}),
        Named<PuzzleType>("PuzzleType", 2, {"Background", 1}, {"Avatar", 2}),
        Named<EventName>("EventName", 4, {"DaviShop", 0}, {"EndlessTreasure", 3}),
        Named<IapBuyError>("IapBuyError", 4, {"None", 0}, {"NetWorkError", 3}),
        Named<RequestIdfaType>("RequestIdfaType", 2, {"Interstitial", 0}, {"RewardVideo", 1}),
        Named<PreloadType>("PreloadType", 3, {"Commom", 0}, {"Game", 2}),
        Named<ButtonSound>("ButtonSound", 7, {"None", -1}, {"Invalid", 120}),
        Named<UIINFO_MODE>("UIINFO_MODE", 2, {"pushDlg", 0}, {"popDlg", 1}),
        Named<LeaveApplicationReason>("LeaveApplicationReason", 4, {"Unknow", 0}, {"ClickAd", 3}),
        Named<IntroName>("IntroName", 38, {"Intro_Level_1", 0}, {"Intro_Level_Chest", 10001}),
        Named<GameToHome::Reason>("GameToHome::Reason", 4, {"none", 0}, {"m3_success", 3}),
        Named<LoadingFade::LoadingType>("LoadingFade::LoadingType", 5, {"EnterGame", 0}, {"SaveLily", 4}),
        Named<ViewPointerEvent::EventType>("ViewPointerEvent::EventType", 5, {"PointerDown", 0}, {"Drag", 4}),
        Named<QDirection>("QDirection", 9, {"NONE", 0}, {"RIGHT_BOTTOM", 34}),
        Named<QEraseActionType>("QEraseActionType", 6, {"NONE", 0}, {"ALL", 15}),
        Named<QEraseExitOption>("QEraseExitOption", 3, {"NULL", 0}, {"RESTART", 2}),
        Named<QGameMode>("QGameMode", 2, {"NORMAL", 0}, {"MASTER", 1}),
        Named<QMapMode>("QMapMode", 2, {"MOVE", 0}, {"TIME", 1}),
    };
    for (const auto& c : cases) {
        // All enums fail on the same lines above, so the trace is what tells which one broke.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST(LeafEnums, NullIsSpelledWithoutItsUnderscore) {
    // NULL is a standard macro and can't be an enumerator, hence the underscore in code. The text
    // form drops it, and the code spelling is not accepted as a second name.
    EXPECT_EQ(base::EnumName(QEraseExitOption::NULL_), "NULL");
    EXPECT_EQ(base::EnumFromName<QEraseExitOption>("NULL"), QEraseExitOption::NULL_);
    EXPECT_EQ(base::EnumFromName<QEraseExitOption>("NULL_"), std::nullopt);
}

}  // namespace
