/*
 * Checks how what the player sees of gems, energy and levels follows the player record: counters,
 * the energy countdown, flying icons, resource bars and the home screen's level label. A change to
 * the record reaches a label through events, which may also tell it to skip a change or to count
 * up to it. The fixture stands in for the overlay that flies the icons: it collects the requested
 * flights, and LandFlights calls their callbacks. Tests that measure time pass the frame length
 * themselves, so that a number of frames stands for a known time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/gui/Button.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/types/ItemData.h"
#include "game/home/main/QMainDialog.h"
#include "game/home/resources/LableUpdateAnimNone.h"
#include "game/home/resources/QResourceBar.h"
#include "game/home/resources/QUserEnergyLabel.h"
#include "game/home/resources/QUserGemLabel.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/PersistFixture.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/overlays/QFlyResource.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace hometest {
namespace {

constexpr int kGemItem = 2;
// An id that the item table is expected not to hold.
constexpr int kNoSuchItem = 987654;
constexpr double kFrame = 1.0 / 60.0;

// A gem label on the real player-data logic; flying icons land when the test says so, as the
// prompt overlay would land them.
class ResourceLabel : public persisttest::PersistFixture {
protected:
    // The order matters: the bundle opener is set before the resource manager's Init, and the
    // record holds 100 gems before the label exists, so the label opens on 100. The text comes
    // before the label on the same object, because a gem label without a text shows nothing.
    ResourceLabel() {
        StartLogic();
        QNewResourceManager::SetOpenerForTests(
            [](std::string_view name) { return engine::AssetLibrary::OpenBundle(name); });
        QNewResourceManager::Instance()->Init();
        listener_ = QEventManager::Instance()->Listen<GameEvents::PlayAddItemsAnimation>(
            [this](GameEvents::PlayAddItemsAnimation* e) {
                flights_.push_back({e->items, e->onFinish});
            });
        Record().SetGems(100);
        auto& object = engine::GameObject::Create("gems");
        text_ = &object.AddComponent<engine::UiText>();
        label_ = &object.AddComponent<QUserGemLabel>();
        RunFrames(1);
    }
    // The opener is static and would outlive the fixture, so it is replaced with an empty one.
    ~ResourceLabel() override { QNewResourceManager::SetOpenerForTests({}); }

    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    // Puts the gems in the record at once and asks for a flight; the label has to wait for
    // LandFlights before it shows them.
    void GrantGemsFlying(int count) {
        Send(GameEvents::UserAddItemsWithAnim::Create(std::vector<ItemData>{{kGemItem, count}},
                                                      ResourceSlot::Debug, glm::vec3(0.0f), {}));
    }
    void LandFlights() {
        // The list is emptied before a callback runs, so a landing that starts a new flight adds
        // to a fresh list and not to the one being walked. The clear is needed because a
        // moved-from vector has no promised content.
        auto pending = std::move(flights_);
        flights_.clear();
        for (auto& [items, onFinish] : pending)
            for (const ItemData& item : items) onFinish(item.itemId);
    }
    // Throws when the text is not a number, which fails the test.
    std::int64_t Shown() const { return std::stoll(text_->GetText()); }

    engine::UiText* text_ = nullptr;
    QUserGemLabel* label_ = nullptr;
    std::vector<std::pair<std::vector<ItemData>, std::function<void(int)>>> flights_;
    // Declared after flights_, so it is released before the list its handler writes to.
    QEventManager::ListenerPtr listener_;
};

TEST_F(ResourceLabel, AFlyingGrantHoldsTheOldNumberThenCountsUpOverAFifthOfASecond) {
    EXPECT_EQ(text_->GetText(), "100");
    GrantGemsFlying(50);
    EXPECT_EQ(Record().GetGems(), 150);
    RunFrames(3);
    EXPECT_EQ(text_->GetText(), "100");

    LandFlights();
    // Landing starts the count but must not move the number by itself; the first step comes with a
    // frame.
    EXPECT_EQ(Shown(), 100);
    std::vector<std::int64_t> samples;
    for (int frame = 0; frame < 14; ++frame) {
        RunFrames(1, kFrame);
        samples.push_back(Shown());
    }
    // Half-way it is between the two counts; it never runs back; it ends on the new count.
    EXPECT_GT(samples[5], 100);
    EXPECT_LT(samples[5], 150);
    EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end()));
    EXPECT_LT(samples[9], 150);
    EXPECT_EQ(samples[13], 150);

    // The style was for one change: the next one, without a pause, shows at once.
    Record().ModifyGems(5);
    EXPECT_EQ(text_->GetText(), "155");

    // A change while a count-up still runs shows the new number, which the count does not undo.
    GrantGemsFlying(45);
    LandFlights();
    RunFrames(3, kFrame);
    EXPECT_LT(Shown(), 200);
    // The record goes from 200 to 201 while the label is on its way from 155 to 200. Twenty more
    // frames outlast the count, so a count still running would have put 200 back over 201.
    Record().ModifyGems(1);
    EXPECT_EQ(text_->GetText(), "201");
    RunFrames(20, kFrame);
    EXPECT_EQ(text_->GetText(), "201");
}

TEST_F(ResourceLabel, ASyncGrantJumpsAndTheAnimThatFollowsOnlyClearsTheStyle) {
    // The record and the label move together here, from 100 to 120 with no flight to land, and no
    // count-up style may stay behind for the next change.
    Send(GameEvents::UserAddItem::Create(kGemItem, 20, ResourceSlot::Debug, true));
    EXPECT_EQ(text_->GetText(), "120");
    EXPECT_FALSE(label_->HasPendingAnim());
    RunFrames(20, kFrame);
    EXPECT_EQ(text_->GetText(), "120");
    // A style handed over with an unchanged value is dropped as well.
    Send(GameEvents::UserResSyncAnim::Create<LableUpdateAnimNone>(ItemType::GEM, true));
    EXPECT_FALSE(label_->HasPendingAnim());
    EXPECT_EQ(label_->CurrentDisplayCount(), 120);
}

TEST_F(ResourceLabel, PausesAreOneSkipEachAndOtherKindsAreIgnored) {
    Send(GameEvents::UserResSyncPause::Create(ItemType::GEM));
    Send(GameEvents::UserResSyncPause::Create(ItemType::GEM));
    Send(GameEvents::UserResSyncPause::Create(ItemType::COIN));
    // The record goes to 101 and the label skips it. The next change shows 102, so the skipped gem
    // is not lost, and neither the second gem pause nor the coin pause costs another skip.
    Record().ModifyGems(1);
    EXPECT_EQ(text_->GetText(), "100");
    Record().ModifyGems(1);
    EXPECT_EQ(text_->GetText(), "102");
}

TEST_F(ResourceLabel, ANewLabelShowsTheFirstValueAndALabelWithoutTextStaysInert) {
    auto& object = engine::GameObject::Create("gems2");
    // This object has no text component. The label must take the same change as the fixture's
    // label without failing and without storing a count.
    auto& inert = object.AddComponent<QUserGemLabel>();
    RunFrames(1);
    EXPECT_EQ(inert.CurrentDisplayCount(), QUserResLabel::kUnsetCount);
    Record().ModifyGems(-100);
    EXPECT_EQ(text_->GetText(), "0");
    EXPECT_EQ(inert.CurrentDisplayCount(), QUserResLabel::kUnsetCount);
}

TEST_F(ResourceLabel, TheArrivalEffectPlaysWhereTheIconLandedAndHidesASecondAfterTheLastArrival) {
    label_->PlayAddEffect({10.0f, 20.0f, 0.0f});
    engine::GameObject* effect = label_->AddEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveSelf());
    // The effect is laid out as a rectangle of its label: its place holds through the frames.
    RunFrames(30, kFrame);
    EXPECT_EQ(glm::vec2(effect->GetTransform().Position()), glm::vec2(10.0f, 20.0f));
    // The second arrival comes 0.5 s after the first. It moves the same effect object and starts
    // its second of showing again; without the restart the effect would be gone at the check 1.4 s
    // after the first arrival.
    label_->PlayAddEffect({-30.0f, 40.0f, 0.0f});
    EXPECT_EQ(label_->AddEffect(), effect);
    RunFrames(1, kFrame);
    EXPECT_EQ(glm::vec2(effect->GetTransform().Position()), glm::vec2(-30.0f, 40.0f));
    RunFrames(53, kFrame);  // 1.4 s after the first arrival
    EXPECT_TRUE(effect->ActiveSelf());
    RunFrames(12, kFrame);  // 1.1 s after the second
    EXPECT_FALSE(effect->ActiveSelf());
    // Both arrivals count as hits although they shared one effect object.
    EXPECT_EQ(label_->HitCount(), 2);
}

TEST_F(ResourceLabel, EnergyShowsFullTheTimeToTheNextPointOrTheUnlimitedTime) {
    auto& object = engine::GameObject::Create("energy");
    object.AddComponent<engine::UiText>();
    auto& energy = object.AddComponent<QUserEnergyLabel>();
    auto& countDown = engine::GameObject::Create("countDown", &object).AddComponent<engine::UiText>();
    // The references are filled in by hand, as the prefab would have them, before the first frame
    // lets the label refresh.
    energy.countDown = engine::Ref<engine::UiText>(&countDown);
    energy.plus = engine::Ref<engine::GameObject>(&engine::GameObject::Create("plus", &object));
    energy.normalEnergyIcon = engine::Ref<engine::GameObject>(&engine::GameObject::Create("normal", &object));
    energy.unlimitedEnergyIcon =
        engine::Ref<engine::GameObject>(&engine::GameObject::Create("unlimited", &object));

    // A new record starts with some unlimited energy: none here.
    Record().energyData().FromJson(
        base::Json{{"curValue", 5}, {"maxValue", 5}, {"recoverCd", 1800}, {"unlimitedEnergyEndTime", 0}});
    RunFrames(1);
    EXPECT_EQ(countDown.GetText(), "TID_UI_ENERGY_FULL");
    EXPECT_FALSE(energy.plus->ActiveSelf());
    EXPECT_TRUE(energy.normalEnergyIcon->ActiveSelf());

    // Three of five points, with a recovery time of 1800 s that began 600 s ago: 1200 s are left,
    // shown as 20:00.
    Record().energyData().FromJson(base::Json{
        {"curValue", 3}, {"maxValue", 5}, {"recoverCd", 1800}, {"cdStartBySystemUpTime", stableTime - 600}});
    // Called directly, so that the text is checked without waiting for the label's own refresh.
    energy.UpdateCountDown();
    EXPECT_EQ(countDown.GetText(), "20:00");
    EXPECT_TRUE(energy.plus->ActiveSelf());

    // 3700 s are one hour, one minute and 40 seconds. The check below compares only the hour, so
    // the time that passes during the frames does not matter.
    Record().energyData().IncreaseUnlimitedTimeStamp(3700, false);
    RunFrames(13, kFrame);  // the label refreshes itself every 0.2 s
    EXPECT_TRUE(energy.unlimitedEnergyIcon->ActiveSelf());
    EXPECT_FALSE(energy.normalEnergyIcon->ActiveSelf());
    EXPECT_FALSE(object.GetComponent<engine::UiText>()->Enabled());
    // Energy is still 3 of 5, which showed the plus a moment ago; unlimited time takes precedence
    // and hides it together with the number.
    EXPECT_FALSE(energy.plus->ActiveSelf());
    EXPECT_EQ(countDown.GetText().substr(0, 3), "01:");
}

TEST_F(ResourceLabel, AFlyingIconShowsItsItemAndACountOnlyAboveOne) {
    auto& object = engine::GameObject::Create("fly");
    auto& fly = object.AddComponent<QFlyResource>();
    fly.icon = engine::Ref<engine::UiImage>(
        &engine::GameObject::Create("icon", &object).AddComponent<engine::UiImage>());
    auto& count = engine::GameObject::Create("count", &object).AddComponent<engine::UiText>();
    fly.countLabel = engine::Ref<engine::UiText>(&count);

    EXPECT_TRUE(fly.Init(kGemItem, 1));
    ASSERT_NE(fly.icon->GetSprite(), nullptr);
    EXPECT_FALSE(count.Owner().ActiveSelf());
    // The same object again: the count label that the first Init hid has to come back, and 1500 is
    // written out in full.
    EXPECT_TRUE(fly.Init(kGemItem, 1500));
    EXPECT_TRUE(count.Owner().ActiveSelf());
    EXPECT_EQ(count.GetText(), "x1500");
    // An item the table does not know has no icon: nothing flies for it.
    EXPECT_FALSE(fly.Init(kNoSuchItem, 1));
}

TEST_F(ResourceLabel, ABarBuildsItsKindAndItsButtonStartsTheCurrentLevelOrGoesWithoutOne) {
    std::vector<int> prepared;
    // The listener is kept in a local variable so that it lasts through the clicks, and is
    // declared after the vector it writes to.
    auto listener = QEventManager::Instance()->Listen<GameEvents::EraseLevelPrepare>(
        [&prepared](GameEvents::EraseLevelPrepare* e) { prepared.push_back(e->levelId); });
    Record().SetLevel(7);
    auto& withButton = engine::GameObject::Create("coins");
    withButton.AddComponent<engine::RectTransform>();
    // The object is active, so the bar builds its content as the component is added, with its
    // default settings: a coin bar with a button.
    auto& coins = withButton.AddComponent<QResourceBar>();
    ASSERT_NE(coins.Content(), nullptr);
    EXPECT_EQ(coins.Content()->Name(), "Coin");
    EXPECT_FALSE(coins.Content()->Find("sale")->ActiveSelf());
    coins.Content()->GetComponent<engine::Button>()->Invoke();
    EXPECT_EQ(prepared, std::vector<int>{7});
    coins.ShowSale();
    EXPECT_TRUE(coins.Content()->Find("sale")->ActiveSelf());
    int replaced = 0;
    // The new handler replaces the default one and does not join it, so the list of prepared
    // levels stays at one entry.
    coins.SetOnClick([&replaced] { ++replaced; });
    coins.Content()->GetComponent<engine::Button>()->Invoke();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(prepared.size(), 1u);

    auto& plain = engine::GameObject::Create("gems");
    // Inactive until the kind and the button flag are set, because the bar reads them when it
    // builds its content on waking.
    plain.SetActive(false);
    plain.AddComponent<engine::RectTransform>();
    auto& gems = plain.AddComponent<QResourceBar>();
    gems.resourceBarType = ResourceBarType::Gem;
    gems.needButton = false;
    plain.SetActive(true);
    RunFrames(1);
    ASSERT_NE(gems.Content(), nullptr);
    EXPECT_EQ(gems.Content()->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(gems.Content()->Find("add"), nullptr);
    // Its counter follows the record like any gem label.
    EXPECT_EQ(gems.Content()->Find("count")->GetComponent<engine::UiText>()->GetText(), "100");
}

// The home screen's level label on the same player record (a level table of ten levels).
class HomeLevelLabel : public ResourceLabel {};

TEST_F(HomeLevelLabel, ShowsTheLevelAndTheMasterTitleOnceTheLastLevelIsCleared) {
    // Home is built again at every return, and takes the level as it registers.
    auto build = [this]() -> const QLocalizeLabel& {
        auto& object = engine::GameObject::Create("home");
        object.SetActive(false);
        auto& home = object.AddComponent<QMainDialog>();
        auto& text = engine::GameObject::Create("label", &object).AddComponent<engine::UiText>();
        home.levelLabel = engine::Ref<engine::UiText>(&text);
        // The level label is linked before the screen wakes, so that it is there when the screen
        // takes the level.
        object.SetActive(true);
        RunFrames(1);
        const QLocalizeLabel* label = text.Owner().GetComponent<QLocalizeLabel>();
        if (!label) throw std::runtime_error("no localized level label");
        return *label;
    };
    Record().SetLevel(7);
    const QLocalizeLabel& seventh = build();
    EXPECT_EQ(seventh.Key(), "TID_CODE_LEVEL_TITLE");
    EXPECT_EQ(seventh.GetParamType(), QLocalizeLabel::ParamType::INT);

    // The last level is current but not finished yet: still its number; cleared: the master title.
    Record().SetLevel(10);
    // With level 10 current and 9 finished the key stays the numbered title. Finishing 10 switches
    // it to the master title, which takes no number, so the parameter type changes to NONE as
    // well.
    Record().SetFinishedLevel(9);
    EXPECT_EQ(build().Key(), "TID_CODE_LEVEL_TITLE");
    Record().SetFinishedLevel(10);
    const QLocalizeLabel& master = build();
    EXPECT_EQ(master.Key(), "TID_UI_MATER_TITLE_GAME");
    EXPECT_EQ(master.GetParamType(), QLocalizeLabel::ParamType::NONE);
}

}  // namespace
}  // namespace hometest
