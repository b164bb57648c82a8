/*
 * Drives the prompt layer with the events the game sends it: short tips, the loading fade with its
 * blur and background picture, and item icons flying to their counters. The fixture builds the
 * layer in code with clips of known length, so the tests can step frames by hand and compare
 * callback times with sums of those lengths. Each loading fade follows one path: cover the screen,
 * hand the caller a continue function, wait until it is called, then open. The picture tests also
 * follow reference counts in the shared picture pool and the textures alive on the render device.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Files.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/ui/overlays/QFlyResource.h"
#include "game/home/resources/QUserCoinLabel.h"
#include "game/home/resources/QUserGemLabel.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/overlays/QCommonPromptLayer.h"
#include "game/ui/pictures/QRawImageManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace uitest {
namespace {

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->AddCurve("", engine::ClipProperty::ScaleY,
                   engine::AnimationCurve::Linear({{0.0f, 0.5f}, {length, 1.0f}}));
    clip->SetLength(length);
    return clip;
}

class Prompt : public UiFixture {
protected:
    Prompt() {
        // Tables come from the JSON files in the source tree, so the tests run on the real game
        // data. A file that cannot be opened gives nullopt instead of an empty text.
        QTableManager::Instance().SetSources({[](std::string_view name) -> std::optional<std::string> {
                                                  std::ifstream file(std::string(POMVALE_SOURCE_DIR) +
                                                                     "/assets/tables/" + std::string(name) +
                                                                     ".json");
                                                  if (!file) return std::nullopt;
                                                  std::stringstream text;
                                                  text << file.rdbuf();
                                                  return text.str();
                                              },
                                              [] { return std::string("EN"); }});
        // Must follow SetSources, which tells the manager where to read the table from.
        QTableManager::Instance().LoadOneTable("item");
        BuildOverlay();
        fade_ = &engine::TweenManager::Instance();
    }

    // The overlay as its template lays it out, built in code.
    void BuildOverlay() {
        auto& object = engine::GameObject::Create("Common_Prompt_Layer", Manager().topUITrans.Get());
        // The root stays inactive until every reference below is set, so the layer never becomes
        // active half wired.
        object.SetActive(false);
        engine::RectTransform::Of(object);
        auto& tipObject = engine::GameObject::Create("tip", &object);
        auto& tipRect = engine::RectTransform::Of(tipObject);
        // This is the resting place of the tip; the tip test moves it away and expects a new tip
        // to return here.
        tipRect.SetAnchoredPosition({0.0f, 300.0f});
        tipObject.AddComponent<engine::ClipAnimation>().AddClip(Clip("ui_tip_appear", 0.3f));
        tipObject.SetActive(false);
        auto& label = engine::GameObject::Create("tipLabel", &tipObject).AddComponent<engine::UiText>();
        auto& fadeObject = engine::GameObject::Create("screenFade", &object);
        auto& fade = fadeObject.AddComponent<engine::ClipAnimation>();
        // The fade test relies on both lengths: covered 0.45 s after the start, cleared 0.45 s
        // after opening begins.
        fade.AddClip(Clip("loading_appear", 0.45f));
        fade.AddClip(Clip("loading_disappear", 0.45f));
        fadeObject.SetActive(false);
        auto& blur = engine::GameObject::Create("blurBg", &fadeObject).AddComponent<engine::UiImage>();
        gem_ = &engine::GameObject::Create("gemEffect", &object);
        gem_->AddComponent<QFlyResource>();
        // The template itself is never shown; flying icons are active copies of it placed under
        // the same parent. There is a template for gems and one for energy, but none for coins,
        // which the item tests depend on.
        gem_->SetActive(false);
        auto& energy = engine::GameObject::Create("energyEffect", &object);
        energy.AddComponent<QFlyResource>();
        energy.SetActive(false);

        auto& layer = object.AddComponent<QCommonPromptLayer>();
        layer.tip = engine::Ref<engine::RectTransform>(&tipRect);
        layer.tipLabel = engine::Ref<engine::UiText>(&label);
        layer.screenFade = engine::Ref<engine::ClipAnimation>(&fade);
        layer.blurBg = engine::Ref<engine::UiImage>(&blur);
        layer.gemEffect = engine::Ref<engine::GameObject>(gem_);
        layer.energyEffect = engine::Ref<engine::GameObject>(&energy);
        object.SetActive(true);
        layer_ = &layer;
    }

    // Hands the event straight to the layer's own event component, so the layer is the receiver
    // under test. Ownership of the event moves along.
    void Send(EventPtr<QGameEvent> event) { layer_->GetEventComp().Send(std::move(event)); }
    engine::GameObject& TipObject() { return layer_->tip->Owner(); }
    engine::GameObject& FadeObject() { return layer_->screenFade->Owner(); }
    double Now() { return World().GetTime().TimeSinceStart(); }
    // The icons now flying: copies of the gem template beside it.
    int FlyingIcons() {
        int count = 0;
        // A copy is recognised by sharing the template's name and parent. Inactive ones are
        // skipped, so an icon that has been hidden no longer counts.
        for (engine::GameObject* child : gem_->Parent()->Children()) {
            if (child != gem_ && child->Name() == gem_->Name() && child->ActiveSelf()) ++count;
        }
        return count;
    }

    // None of these pointers own anything: BuildOverlay fills the first two from scene objects,
    // and they are dead once the overlay is destroyed.
    QCommonPromptLayer* layer_ = nullptr;
    engine::GameObject* gem_ = nullptr;
    engine::TweenManager* fade_ = nullptr;
};

TEST_F(Prompt, TipLastsTwoSecondsAndASecondOneReplacesIt) {
    Send(GameEvents::PromptShowTip::Create("First"));
    EXPECT_TRUE(TipObject().ActiveSelf());
    EXPECT_TRUE(layer_->tip->Owner().GetComponent<engine::ClipAnimation>()->IsPlaying("ui_tip_appear"));
    EXPECT_EQ(CountInTrace("PlayAudio ui_tips"), 1);
    RunFrames(50, 0.02);  // 1 s
    // Moves the tip off its place, so the check below proves that a second tip resets the position
    // and not just the text.
    layer_->tip->SetAnchoredPosition({0.0f, 999.0f});
    Send(GameEvents::PromptShowTip::Create("Second"));
    EXPECT_EQ(layer_->tipLabel->GetText(), "Second");
    EXPECT_EQ(layer_->tip->AnchoredPosition(), glm::vec2(0.0f, 300.0f));
    // The first tip's two seconds would have ended at 2.0 s. Still being visible at 2.5 s shows
    // that its timer was replaced, not left running beside the new one.
    RunFrames(75, 0.02);  // 2.5 s after the first, 1.5 s after the second
    EXPECT_TRUE(TipObject().ActiveSelf());
    RunFrames(30, 0.02);  // 2.1 s after the second
    EXPECT_FALSE(TipObject().ActiveSelf());

    Send(GameEvents::PromptShowTip::Create("Third"));
    Send(GameEvents::CloseTip::Create());
    EXPECT_FALSE(TipObject().ActiveSelf());
    // Closing must also end the pending tween; left running, it could hide a later tip too early.
    EXPECT_FALSE(fade_->IsTweening(QCommonPromptLayer::kTipId));
}

TEST_F(Prompt, LoadingFadeCoversAfterItsTimeWaitsForContinueAndClears) {
    // -1 means the callback has not run yet, as the clock does not give negative times.
    double coveredAt = -1, clearedAt = -1, openingAt = -1;
    std::function<void()> proceed;
    Send(GameEvents::LoadingFade::Create(
        GameEvents::LoadingFade::LoadingType::EnterGame,
        [&](std::function<void()> next) {
            coveredAt = Now();
            // The continue function is kept instead of called, which holds the fade in its covered
            // state for as long as the test wants.
            proceed = std::move(next);
        },
        [&] { openingAt = Now(); }, [&] { clearedAt = Now(); }));
    RunFrames(1, 0.02);
    const double start = Now();
    EXPECT_TRUE(FadeObject().ActiveSelf());
    EXPECT_TRUE(layer_->screenFade->IsPlaying("loading_appear"));
    // The end of a level stops every animation but the long-lived ones: the fade goes on.
    fade_->KillAllExcept({"prompt_fly_res", "screen_fade_tween", "audio_stop_fade_tween"});
    // 0.6 s is enough for both the 0.45 s clip and the 0.5 s blur.
    RunFrames(30, 0.02);
    // Stops here if the cover callback never came, because proceed would then be empty and calling
    // it would throw.
    ASSERT_GE(coveredAt, 0.0);
    EXPECT_NEAR(coveredAt - start, 0.45, 0.03);
    EXPECT_NEAR(layer_->BlurSize(), QCommonPromptLayer::kMaxBlur, 1e-4f);  // blurred in over 0.5 s
    RunFrames(100, 0.02);                                                  // it waits for the caller
    EXPECT_LT(openingAt, 0.0);
    EXPECT_TRUE(FadeObject().ActiveSelf());
    const double proceedAt = Now();
    proceed();
    RunFrames(30, 0.02);
    // Opening starts about one frame after proceed, at 0.02 s. The disappearing clip then adds
    // 0.45 s, which gives the 0.47 s below.
    EXPECT_NEAR(openingAt - proceedAt, 0.02, 0.025);
    EXPECT_NEAR(clearedAt - proceedAt, 0.47, 0.03);
    EXPECT_FALSE(FadeObject().ActiveSelf());
    EXPECT_NEAR(layer_->BlurSize(), QCommonPromptLayer::kMaxBlur, 1e-4f);  // entering a level stays blurred
}

// The loading screen shows the player's background, held until the next loading screen gives it
// back; a background without a picture keeps the one shown last.
TEST_F(Prompt, LoadingFadeShowsThePlayersBackgroundAndGivesItBackOnTheNext) {
    QTableManager::Instance().LoadOneTable("backgrounds");
    QNewResourceManager::Instance()->Init();
    QRawImageManager::Instance()->Init();
    auto& image =
        engine::GameObject::Create("backgroundImage", &FadeObject()).AddComponent<engine::UiImage>();
    // The fixture leaves backgroundImage unset; only the tests that deal with the picture attach
    // one.
    layer_->backgroundImage = engine::Ref<engine::UiImage>(&image);
    auto player = std::make_shared<QUserData>();
    player->SetBackgroundId(3);
    QGameRuntime::Instance()->SetUserData(player);
    // Taken by reference, so every later lookup sees the current counts.
    const auto& pool = QRawImageManager::Instance()->Pool();
    auto fade = [&] {
        Send(GameEvents::LoadingFade::Create(
            GameEvents::LoadingFade::LoadingType::ChangeBg, [](std::function<void()> next) { next(); },
            nullptr));
        // 1.2 s covers a whole fade, about 0.45 s to cover and 0.47 s to open, so each call
        // returns with the screen clear again.
        RunFrames(60, 0.02);
    };
    fade();
    const std::string mill = "Background/Big/windmillwindmill";
    ASSERT_NE(image.GetSprite(), nullptr) << "run scripts/build: the windmill picture is missing";
    EXPECT_EQ(image.GetSprite()->Size(), glm::vec2(1080.0f, 1920.0f));
    // The count stays at 1 after the fade has ended, since the picture is only given back when the
    // next fade begins.
    EXPECT_EQ(pool.at(mill).refCount, 1) << "held while the loading screen is over";
    player->SetBackgroundId(5);
    fade();
    // The entry remains in the pool at count 0; at() would throw if it had been removed.
    EXPECT_EQ(pool.at(mill).refCount, 0) << "the next loading screen gives the old picture back";
    EXPECT_EQ(pool.at("Background/Big/forestforest").refCount, 1);
    const auto shown = image.GetSprite();
    player->SetBackgroundId(999);
    fade();
    // The forest picture is given back, so its count drops to 0, but the image keeps its own hold
    // on the sprite and still shows it.
    EXPECT_EQ(image.GetSprite(), shown) << "no picture: the last one stays";
    EXPECT_EQ(pool.at("Background/Big/forestforest").refCount, 0);
}

// A device that keeps the pixels itself, as a window's does: textures drop their CPU copy.
class PixelDevice : public engine::NullRenderDevice {
public:
    // The one difference from the null device: textures learn that their pixels are held here and
    // drop their own copy.
    bool HasPixels() const override { return true; }
};

// The player's big picture keeps no pixels once on such a device; its blurred copy is still made
// once, from the picture's bytes, and without one the blur layer stays clear instead of a sheet.
TEST_F(Prompt, ABackgroundWithoutPixelsStillGetsItsBlurredCopy) {
    // Declared first so that it is destroyed last: every local that holds a texture, such as
    // blurred below, goes before it.
    PixelDevice device;
    engine::RenderDevice::SetCurrent(&device);
    QTableManager::Instance().LoadOneTable("backgrounds");
    QNewResourceManager::Instance()->Init();
    QRawImageManager::Instance()->Init();
    auto& image =
        engine::GameObject::Create("backgroundImage", &FadeObject()).AddComponent<engine::UiImage>();
    layer_->backgroundImage = engine::Ref<engine::UiImage>(&image);
    auto player = std::make_shared<QUserData>();
    player->SetBackgroundId(2);
    QGameRuntime::Instance()->SetUserData(player);
    EXPECT_FALSE(layer_->blurBg->GetSprite());
    // Full blur is asked for while there is no blurred picture, the case in which the layer has to
    // stay transparent.
    layer_->SetBlurSize(QCommonPromptLayer::kMaxBlur);
    EXPECT_FLOAT_EQ(layer_->blurBg->GetColor().a, 0.0f) << "nothing blurred to show yet";
    // The callback ignores its continue function, so the fade stays covered during all the checks
    // that follow.
    Send(GameEvents::LoadingFade::Create(
        GameEvents::LoadingFade::LoadingType::EnterGame, [](std::function<void()>) {}, nullptr));
    RunFrames(40, 0.02);
    ASSERT_NE(image.GetSprite(), nullptr) << "run scripts/build: the lakeside picture is missing";
    // Shows that the case is real: the picture has no pixels left to read, so the blurred copy
    // must have come from the file's bytes.
    EXPECT_EQ(image.GetSprite()->texture->CpuCopy(), nullptr);
    const auto blurred = layer_->blurBg->GetSprite();
    ASSERT_NE(blurred, nullptr);
    // A quarter of 1080 by 1920 on each side, the size checked for the windmill picture above.
    EXPECT_EQ(blurred->texture->Width(), 270);
    EXPECT_EQ(blurred->texture->Height(), 480);
    EXPECT_FLOAT_EQ(layer_->blurBg->GetColor().a, 1.0f);
    // Every texture made on the device goes before the device does.
    layer_->ReleaseSprite();
    engine::Destroy(layer_->Owner());
    RunFrames(1, 0.02);
    // A picture at count 0 stays in the pool for a while. Calling the sweep delayTime times by
    // hand gets it dropped without waiting.
    for (int sweep = 0; sweep < QRawImageManager::delayTime; ++sweep)
        QRawImageManager::Instance()->SecondsUpdate();
    // The local variable blurred still holds one sprite, which accounts for the single texture
    // left.
    EXPECT_EQ(device.LiveTextures(), 1u) << "only the blurred copy held here";
    // The device is a local object, so it must stop being the current one before the test returns.
    engine::RenderDevice::SetCurrent(nullptr);
}

TEST_F(Prompt, LeavingALevelStartsBlurredAndClearsWhileOpening) {
    // A picture with pixels, so that the blurred layer has its copy.
    auto picture = std::make_shared<engine::Sprite>();
    engine::Image pixels;
    pixels.width = pixels.height = 16;
    // 16 x 16 pixels of 4 bytes each make 1024 bytes, all the same value; only the presence of
    // pixels matters, not the picture.
    pixels.pixels.assign(16 * 16 * 4, 180);
    picture->texture = engine::Texture::Create(pixels, "plain");
    picture->rect = {0.0f, 0.0f, 16.0f, 16.0f};
    auto& image =
        engine::GameObject::Create("backgroundImage", &FadeObject()).AddComponent<engine::UiImage>();
    layer_->backgroundImage = engine::Ref<engine::UiImage>(&image);
    // Sets the picture directly, so this test needs neither player data nor the picture pool.
    layer_->SetBackgroundSprite(picture);
    std::function<void()> proceed;
    Send(GameEvents::LoadingFade::Create(
        GameEvents::LoadingFade::LoadingType::QuitGame,
        [&](std::function<void()> next) { proceed = std::move(next); }, nullptr));
    // Two frames are 0.04 s, far too short for a 0.5 s blur to build up, so full blur here means
    // it was set at once.
    RunFrames(2, 0.02);
    EXPECT_FLOAT_EQ(layer_->BlurSize(), QCommonPromptLayer::kMaxBlur);
    EXPECT_FLOAT_EQ(layer_->blurBg->GetColor().a, 1.0f);
    RunFrames(30, 0.02);
    // Calling an empty std::function throws, so the test stops here if the covered state was never
    // reached.
    ASSERT_TRUE(proceed);
    proceed();
    // 0.8 s leaves room for the 0.45 s opening. Unlike entering a level, this fade must end with
    // no blur and a transparent layer.
    RunFrames(40, 0.02);
    EXPECT_NEAR(layer_->BlurSize(), 0.0f, 1e-4f);
    EXPECT_NEAR(layer_->blurBg->GetColor().a, 0.0f, 1e-4f);
}

TEST_F(Prompt, ThreeGemsAndACoinFinishFourTimesAndLeaveApart) {
    auto& bar = engine::GameObject::Create("bar", Manager().contentTrans.Get());
    // This counter is the target the gems fly to, and its HitCount shows how many arrived.
    auto& gemCounter = engine::GameObject::Create("gems", &bar).AddComponent<QUserGemLabel>();
    gemCounter.GetTransform().SetPosition(glm::vec3(300.0f, 800.0f, 0.0f));
    std::vector<std::pair<int, double>> finished;
    std::vector<glm::vec3> starts;
    const double sent = Now();
    // Items are pairs of id and amount, with id 2 for gems and 1 for coins. Turns come 0.15 s
    // apart: gems leave at 0, 0.15 and 0.45 s, and the coin takes the turn at 0.30 s. One icon
    // flies per entry, whatever its amount.
    Send(GameEvents::PlayAddItemsAnimation::Create(std::vector<ItemData>{{2, 5}, {2, 1}, {1, 100}, {2, 3}},
                                                   {},
                                                   [&](int id) { finished.emplace_back(id, Now() - sent); }));
    std::vector<double> departures;
    int flying = 0;
    // The 2 s watched here outlast the final landing, 0.45 + 0.8 = 1.25 s after the first
    // departure.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1, 0.01);
        const int now = FlyingIcons();
        // A rise in the count marks a departure. That works because the last gem leaves at 0.45 s,
        // before the first lands at 0.8 s, so no landing can hide a departure.
        if (now > flying) {
            departures.push_back(Now() - sent);
            // At the first departure there is a single active copy, so starts[0] is surely the
            // icon that just left; it is the only start position checked.
            for (engine::GameObject* child : gem_->Parent()->Children()) {
                if (child != gem_ && child->Name() == gem_->Name() && child->ActiveSelf() &&
                    starts.size() < departures.size())
                    starts.push_back(child->GetTransform().Position());
            }
        }
        flying = now;
    }
    ASSERT_EQ(departures.size(), 3u);
    // The tolerance is a little over one frame of 0.01 s, the finest step at which a departure can
    // be seen.
    EXPECT_NEAR(departures[1] - departures[0], 0.15, 0.011);
    EXPECT_NEAR(departures[2] - departures[1], 0.30, 0.011);  // the coin's turn came between
    ASSERT_EQ(finished.size(), 4u);
    // The coin has no icon and reports at its turn; each gem 0.8 s after it left.
    EXPECT_EQ(finished[0].first, 1);
    // The coin is third in the list but finishes first, at 0.30 s, because it has no flight to
    // wait for.
    EXPECT_NEAR(finished[0].second, departures[0] + 0.30, 0.011);
    EXPECT_NEAR(finished[1].second, departures[0] + 0.8, 0.02);
    EXPECT_EQ(gemCounter.HitCount(), 3);
    EXPECT_EQ(FlyingIcons(), 0);
    // Without start positions the icons start on the circle pattern around the origin.
    ASSERT_GE(starts.size(), 1u);
    // The first place of the pattern is its centre, so the first icon starts on the origin itself.
    EXPECT_NEAR(starts[0].x, 0.0f, 1.0f);
    EXPECT_NEAR(starts[0].y, 0.0f, 1.0f);
}

TEST_F(Prompt, AnIconFlyingIntoAClosingDialogGoesWithItAndStillFinishesOnce) {
    AddDialog("otherui", "Bag", "", "TraceDialog",
              R"({"name": "gems", "position": [0, 700, 0], "components": [{"type": "RectTransform"}]})");
    auto* dialog = Manager().PushDialog("otherui", "Bag");
    auto& counter = dialog->Owner().Find("gems")->AddComponent<QUserGemLabel>();
    int finished = 0;
    Send(GameEvents::PlayAddItemsAnimation::Create(2, 10, glm::vec3(0.0f, -500.0f, 0.0f),
                                                   [&](int) { ++finished; }));
    // 0.3 s into a flight of 0.8 s: the icon is in the air and has not yet hit the counter.
    RunFrames(15, 0.02);
    ASSERT_EQ(FlyingIcons(), 1);
    EXPECT_NE(dialog->FlyFx(), nullptr);
    EXPECT_EQ(counter.HitCount(), 0);
    // The counter goes with its dialog: it is looked at through a handle from here on.
    engine::Ref<QUserGemLabel> counterRef(&counter);
    Manager().PopDialog(dialog);
    // One frame lets the destruction of the dialog take effect before the checks.
    RunFrames(1, 0.02);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_FALSE(counterRef) << "the dialog's counter outlived it";
    // Runs well past the time the icon would have landed, so a second report from a leftover tween
    // would show up in the count.
    RunFrames(100, 0.02);
    EXPECT_EQ(finished, 1);
}

TEST_F(Prompt, ItemsWithoutTargetOrIconReportAtOnce) {
    int finished = 0;
    // No gem counter exists in the scene, so there is nowhere to fly. The callback must come
    // before FlyResource returns, as no frame is run in this test.
    layer_->FlyResource({2, 1}, glm::vec3(0.0f), [&](int) { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log_->Contains("can 't find flyTagret, type is GEM"));
    // Now the target exists but coins have no icon template, the other way a flight can be
    // impossible; the caller still gets its report.
    engine::GameObject::Create("coins", Manager().contentTrans.Get()).AddComponent<QUserCoinLabel>();
    layer_->FlyResource({1, 5}, glm::vec3(0.0f), [&](int) { ++finished; });
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace uitest
