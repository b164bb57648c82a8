/*
 * Exercises the QGameTools helpers for the network check, the random player name and the avatar,
 * frame and background pictures. The network tests set reachability through the native layer, step
 * frames through the wait, and gather the outcome from two sides: the callback's answers and the
 * tip events on the bus. The name tests move the wall clock, because the pick follows that clock
 * and leaves the shared random generator alone. The picture tests start from stale content, so a
 * slot or key that was not reset can be told from one that was.
 */
#include "GameToolsFixture.h"

#include "base/Random.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/overlays/QMainWaitingDialog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace gametoolstest {
namespace {

// Supplies the waiting overlay's prefab and a string table with the single tip row, and records
// the text of each tip event. The answers are added by the callbacks that the tests pass in.
class GameTools_Network : public GameToolsFixture {
protected:
    GameTools_Network() {
        AddTemplate("otherui/Main_Waiting_Dialog", "Main_Waiting_Dialog.prefab", R"({
            "name": "Main_Waiting_Dialog",
            "components": [{"type": "RectTransform"}, {"type": "QMainWaitingDialog", "fields": {"rotateObj": "spinner"}}],
            "children": [{"name": "spinner", "components": [{"type": "RectTransform"}]}]})");
        // The shipped English text of the tip.
        const auto strings =
            nlohmann::json::parse(ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/strings.json"));
        for (const auto& row : strings)
            if (row["id"] == "TID_CODE_FB_NET_ERROR") englishTip_ = row["EN"].get<std::string>();
        nlohmann::json table =
            nlohmann::json::array({{{"id", "TID_CODE_FB_NET_ERROR"}, {"value", englishTip_}}});
        LoadTable("string", table.dump());
        listener_ = QEventManager::Instance()->Listen<GameEvents::PromptShowTip>(
            [this](GameEvents::PromptShowTip* e) { tips_.push_back(e->text); });
    }
    // The listener captures this, so it has to leave the bus before the tips_ it writes to is
    // destroyed.
    ~GameTools_Network() override { QEventManager::Instance()->RemoveListener(listener_); }

    bool OverlayShown() {
        engine::GameObject* overlay = QMainWaitingDialog::CurrentDialog();
        // No overlay object and an inactive one both count as not shown.
        return overlay && overlay->ActiveSelf();
    }

    std::string englishTip_;
    std::vector<std::string> tips_;
    std::vector<bool> answers_;
    QEventManager::ListenerPtr listener_;
};

TEST_F(GameTools_Network, OnlineAnswersAtOnceWithoutOverlayOrDraw) {
    const base::RandomState before = base::Random::Shared().State();
    QGameTools::CheckNetwork([this](bool online) { answers_.push_back(online); });
    EXPECT_EQ(answers_, (std::vector<bool>{true}));
    EXPECT_FALSE(OverlayShown());
    // Equal states show that the online path drew no wait time; a draw here would shift what later
    // users of the shared generator get.
    EXPECT_EQ(base::Random::Shared().State(), before);
    QGameTools::CheckNetwork({});  // no callback is fine
}

TEST_F(GameTools_Network, OfflineWaitsTwoToFiveSecondsThenShowsTheTip) {
    ASSERT_FALSE(englishTip_.empty()) << "TID_CODE_FB_NET_ERROR needs an English text";
    Native().SetReachable(false);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        answers_.clear();
        tips_.clear();
        base::Random::Shared().Seed(seed);
        base::Random probe;
        // The probe takes over the shared generator's state and draws from the same range, so it
        // foretells the wait that CheckNetwork is about to pick without using up a shared draw.
        probe.SetState(base::Random::Shared().State());
        const float wait = probe.Range(2.0f, 5.0f);
        ASSERT_GE(wait, 2.0f);
        ASSERT_LE(wait, 5.0f);

        QGameTools::CheckNetwork([this](bool online) { answers_.push_back(online); });
        EXPECT_EQ(base::Random::Shared().State(), probe.State()) << "one float draw";
        EXPECT_TRUE(OverlayShown());
        // Stops about a tenth of a second before the wait ends, at 60 frames a second. A wait of 3
        // s gives about 2.9 x 60 = 174 frames, and the cast drops a fraction, so the stop errs on
        // the early side.
        RunFrames(static_cast<int>((wait - 0.1f) * 60.0f));
        EXPECT_TRUE(OverlayShown());
        EXPECT_TRUE(answers_.empty());
        // Twelve frames are 0.2 s, enough to pass the last tenth of the wait.
        RunFrames(12);
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 0) << "hidden exactly once";
        EXPECT_EQ(tips_, (std::vector<std::string>{englishTip_}));
        EXPECT_EQ(answers_, (std::vector<bool>{false}));
    }
}

TEST_F(GameTools_Network, BackOnlineDuringTheWaitAnswersTrueWithoutTip) {
    Native().SetReachable(false);
    QGameTools::CheckNetwork([this](bool online) { answers_.push_back(online); });
    // The network returns before a frame has run, so a true answer has to come from a second look
    // when the wait ends, not from the state at the call.
    Native().SetReachable(true);
    // 310 frames outlast the longest wait of 5 s, so this test need not know which wait was drawn.
    RunFrames(5 * 60 + 10);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(tips_.empty());
    EXPECT_EQ(answers_, (std::vector<bool>{true}));
}

using GameTools_PlayerName = GameToolsFixture;

// Asks for membership in a language's set rather than for one name, since the row picked depends
// on the clock.
TEST_F(GameTools_PlayerName, TheLanguagePicksTheColumn) {
    // All five fixture rows give the row's text in the column whose name holds the code.
    const std::set<std::string> german = {"Birne", "Apfel", "Zitrone", "Traube", "Beere"};
    const std::set<std::string> chinese = {"小梨", "小苹果", "小柠檬", "小葡萄", "小莓"};
    const std::set<std::string> english = {"Pear", "Apple", "Lemon", "Grape", "Berry"};
    QLocalizationManager& localization = *QLocalizationManager::Instance();
    localization.SetCurrentLang("DE");
    EXPECT_TRUE(german.contains(QGameTools::GetRandomPlayerName()));
    localization.SetCurrentLang("CH");  // traditional Chinese has no column of its own: the CHS names
    EXPECT_TRUE(chinese.contains(QGameTools::GetRandomPlayerName()));
    localization.SetCurrentLang("TH");
    EXPECT_TRUE(english.contains(QGameTools::GetRandomPlayerName()));
}

TEST_F(GameTools_PlayerName, SameMillisecondSameNameAndTheSharedDrawsAreKept) {
    QLocalizationManager::Instance()->SetCurrentLang("EN");
    const std::string first = QGameTools::GetRandomPlayerName();
    EXPECT_EQ(QGameTools::GetRandomPlayerName(), first);

    std::set<std::string> seen;
    for (int ms = 0; ms < 40; ++ms) {
        // The clock counts microseconds, so each step is one millisecond.
        wall_->Advance(1000);
        seen.insert(QGameTools::GetRandomPlayerName());
    }
    EXPECT_GT(seen.size(), 1u) << "different milliseconds pick different rows";

    base::Random::Shared().Seed(1234);
    std::vector<int> expected;
    for (int i = 0; i < 3; ++i) expected.push_back(base::Random::Shared().Range(0, 1000));
    // Rewinds to the seed the expected values came from. Had the name used the shared generator,
    // the three draws after it would be shifted.
    base::Random::Shared().Seed(1234);
    QGameTools::GetRandomPlayerName();
    for (int value : expected) EXPECT_EQ(base::Random::Shared().Range(0, 1000), value);
}

class GameTools_Avatar : public GameToolsFixture {
protected:
    GameTools_Avatar() {
        auto& object = engine::GameObject::Create("avatar", &Canvas());
        object.AddComponent<engine::RectTransform>();
        image_ = &object.AddComponent<engine::UiImage>();
        stale_ = std::make_shared<engine::Sprite>();
        stale_->name = "stale";
    }
    std::string Shown() const {
        auto sprite = image_->GetSprite();
        return sprite ? sprite->name : std::string("(none)");
    }
    engine::UiImage* image_ = nullptr;
    std::shared_ptr<engine::Sprite> stale_;
};

TEST_F(GameTools_Avatar, SocialIdAndMissingPicturesFallBackToTheDefaultAvatar) {
    for (int id : {QGameTools::FACEBOOK_AVATAR_ID, 2, 77, 1}) {
        SCOPED_TRACE(testing::Message() << "avatar " << id);
        image_->SetOverrideSprite(stale_);
        // With both slots stale, a ShowAvatar that renewed just one of them would fail one of the
        // two checks below.
        image_->SetSprite(stale_);
        QGameTools::ShowAvatar(image_, id, "");
        EXPECT_EQ(image_->OverrideSprite(), nullptr);
        EXPECT_EQ(Shown(), "avatar1");
    }
}

TEST_F(GameTools_Avatar, FramesAreClearedAndNotDrawn) {
    image_->SetOverrideSprite(stale_);
    image_->SetSprite(stale_);
    QGameTools::ShowAvatarFrame(image_, 3);
    EXPECT_EQ(image_->OverrideSprite(), nullptr);
    EXPECT_EQ(Shown(), "(none)");
}

TEST_F(GameTools_Avatar, BackgroundPictureKeyIsBundleAndName) {
    // Starts filled, so the first call has to clear the key itself when it finds no picture.
    std::optional<std::string> key = "left over";
    QGameTools::GetBackgroundSprite(77, key);
    EXPECT_FALSE(key.has_value());
    QGameTools::GetBackgroundSprite(1, key);
    // The name follows the bundle path with no separator: "Background/Big/orchard" and then
    // "orchard".
    EXPECT_EQ(key, "Background/Big/orchardorchard");
    QGameTools::GetBackgroundSprite("save_lily_bg", key);
    EXPECT_EQ(key, "Background/Big/save_lily_bgsave_lily_bg");
}

}  // namespace
}  // namespace gametoolstest
