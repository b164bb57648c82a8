/*
 * Tries layout and widget components one at a time on a live UI: a test builds an object, adds the
 * component, runs frames and reads back sizes, positions, text or counters. Elements hang under
 * the manager's content root unless given a parent, and that root measures 1080 by 1920, from
 * which the scale and cover numbers follow. Several components read their fields or their sprite
 * when they start, so tests set these before the first frame, or keep the object inactive until it
 * is ready. Frame steps are given explicitly where elapsed time decides the result.
 */
#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/LinearLayoutGroup.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/match3/view/QEraseMapUIBackground.h"
#include "game/ui/dialogs/QMaskArea.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "game/ui/layout/QHorizonMidCenter.h"
#include "game/ui/layout/QPageIndicator.h"
#include "game/ui/layout/QScrollViewDefault.h"
#include "game/ui/layout/UIAdapter.h"
#include "game/ui/layout/UIBackgroundAdapt2.h"
#include "game/ui/pictures/QImageConverter.h"
#include "game/ui/widgets/QAnimCallDeliver.h"
#include "game/ui/widgets/QAnimationEvent.h"
#include "game/ui/widgets/QButtonCoolDown.h"
#include "game/ui/widgets/QParallaxTrigger.h"
#include "game/ui/widgets/WriteTextEffect.h"

namespace uitest {
namespace {

// Makes an opaque white picture of the given size, four bytes to a pixel. Only its proportions and
// size matter to the tests. The cast comes first so that the product is worked out as size_t and
// not as int.
std::shared_ptr<engine::Sprite> SpriteOf(int width, int height) {
    engine::Image pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "picture";
    sprite->rect = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    sprite->texture = engine::Texture::Create(std::move(pixels), "picture");
    return sprite;
}

class UiLayout : public UiFixture {
protected:
    engine::GameObject& Element(const char* name, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::Create(name, parent ? parent : Manager().contentTrans.Get());
        // Called for its effect: it gives the new object a RectTransform, so the result can be
        // dropped.
        engine::RectTransform::Of(object);
        return object;
    }
};

TEST_F(UiLayout, AdapterScalesToTheScreenWithinItsLimits) {
    struct Case {
        UIAdapter::AdaptType type;
        float maxScale, minScale, expected;
    };
    // The sprite is 100 by 50 on a 1080 by 1920 screen, so the width asks for 10.8 and the height
    // for 38.4. FullScreen takes the larger one, so that no edge stays bare. A limit of -1 is off;
    // a maximum of 2 cuts 38.4 down to 2, and a minimum of 40 lifts it to 40.
    const Case cases[] = {
        {UIAdapter::AdaptType::FullScreen, -1.0f, -1.0f, 38.4f},
        {UIAdapter::AdaptType::Width, -1.0f, -1.0f, 10.8f},
        {UIAdapter::AdaptType::Height, -1.0f, -1.0f, 38.4f},
        {UIAdapter::AdaptType::FullScreen, 2.0f, -1.0f, 2.0f},
        {UIAdapter::AdaptType::FullScreen, -1.0f, 40.0f, 40.0f},
    };
    auto sprite = SpriteOf(100, 50);
    for (const Case& c : cases) {
        auto& object = Element("art");
        object.AddComponent<engine::UiImage>().SetSprite(sprite);
        auto& adapter = object.AddComponent<UIAdapter>();
        adapter.adaptType = c.type;
        adapter.maxScale = c.maxScale;
        adapter.minScale = c.minScale;
        RunFrames(1);
        EXPECT_NEAR(object.GetTransform().LocalScale().x, c.expected, 1e-3f);
        // The rect takes the sprite's own size and all the fitting is done by the scale, so the
        // limits never show up here.
        EXPECT_EQ(engine::RectTransform::Of(object).Size(), glm::vec2(100.0f, 50.0f));
    }
    // Without a sprite when it starts, nothing changes.
    auto& bare = Element("bare");
    bare.AddComponent<engine::UiImage>();
    bare.GetTransform().SetLocalScale(glm::vec3(3.0f));
    bare.AddComponent<UIAdapter>().adaptType = UIAdapter::AdaptType::FullScreen;
    RunFrames(1);
    EXPECT_FLOAT_EQ(bare.GetTransform().LocalScale().x, 3.0f);
}

TEST_F(UiLayout, BackgroundCoversTheCanvasAndKeepsItsMarkedSpot) {
    // The spot is a plain object, or a UI element anchored at the centre or at the bottom-left
    // corner (where its anchored position differs from its local one).
    // Both backgrounds that keep a spot, the layout one and the loading screen's, keep it alike.
    enum class Mark { Plain, Centred, Cornered };
    for (const bool loadingScreen : {false, true})
        for (const Mark kind : {Mark::Plain, Mark::Centred, Mark::Cornered}) {
            // The number names the failing pair: the mark's kind from 0 to 2, plus 10 for the
            // loading screen's background. A 12 is the cornered mark on the loading screen.
            SCOPED_TRACE(static_cast<int>(kind) + (loadingScreen ? 10 : 0));
            auto& background = Element("background");
            auto& rect = engine::RectTransform::Of(background);
            rect.SetSize({200.0f, 100.0f});
            auto& mark = engine::GameObject::Create("door", &background);
            if (kind != Mark::Plain) {
                auto& markRect = engine::RectTransform::Of(mark);
                markRect.SetSizeDelta({10.0f, 10.0f});
                if (kind == Mark::Cornered) {
                    markRect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
                    markRect.SetPivot(glm::vec2(0.0f));
                }
            }
            mark.GetTransform().SetLocalPosition(glm::vec3(50.0f, 25.0f, 7.0f));  // three quarters across, up
            // The cornered mark is measured from the bottom-left of a 200 by 100 parent, so the
            // same spot reads 50 + 100 = 150 across and 25 + 50 = 75 up.
            if (auto* markRect = mark.GetComponent<engine::RectTransform>())
                markRect->SetAnchoredPosition(kind == Mark::Cornered ? glm::vec2(150.0f, 75.0f)
                                                                     : glm::vec2(50.0f, 25.0f));
            // All three kinds have to start from the same local spot, because a single expected
            // position serves them all.
            ASSERT_EQ(glm::vec2(mark.GetTransform().LocalPosition()), glm::vec2(50.0f, 25.0f));
            auto& image = background.AddComponent<engine::UiImage>();
            image.SetSprite(SpriteOf(40, 20));
            if (loadingScreen)
                background.AddComponent<QEraseMapUIBackground>().refPoint =
                    engine::Ref<engine::GameObject>(&mark);
            else
                background.AddComponent<UIBackgroundAdapt2>().refPoint =
                    engine::Ref<engine::GameObject>(&mark);
            RunFrames(1);
            // The 40 by 20 sprite is twice as wide as high, so covering a height of 1920 takes a
            // width of 3840. The mark sat a quarter of the width and height from the centre, and
            // so moves to 960 and 480 while its depth of 7 is kept.
            EXPECT_EQ(rect.Size(), glm::vec2(3840.0f, 1920.0f));
            EXPECT_EQ(mark.GetTransform().LocalPosition(), glm::vec3(960.0f, 480.0f, 7.0f));
            background.SetActive(false);
        }
}

// The loading screen's background starts before its raw picture comes: it leaves the fit to the
// converter's completion, which whoever sets the picture runs.
TEST_F(UiLayout, ABackgroundStartedWithoutAPictureFitsOnItsConvertersCompletion) {
    auto& background = Element("background");
    auto& rect = engine::RectTransform::Of(background);
    rect.SetSize({200.0f, 100.0f});
    auto& image = background.AddComponent<engine::UiImage>();
    auto& converter = background.AddComponent<QImageConverter>();
    background.AddComponent<QEraseMapUIBackground>();
    // The background starts here without a sprite. It leaves its size alone and hands its fit to
    // the converter instead.
    RunFrames(1);
    EXPECT_EQ(rect.Size(), glm::vec2(200.0f, 100.0f));
    ASSERT_TRUE(converter.ConvertCallBack());
    image.SetSprite(SpriteOf(40, 20));
    // The fit happens inside the callback, so the new size can be read without running a frame.
    converter.ConvertCallBack()();
    EXPECT_EQ(rect.Size(), glm::vec2(3840.0f, 1920.0f));
    // Gone before the picture came, it fits nothing.
    auto callback = converter.ConvertCallBack();
    engine::Destroy(*background.GetComponent<QEraseMapUIBackground>());
    RunFrames(1);
    // The earlier fit already left the covering size, so the rect is set back first. Otherwise a
    // late callback that fitted again would go unnoticed.
    rect.SetSize({200.0f, 100.0f});
    callback();
    EXPECT_EQ(rect.Size(), glm::vec2(200.0f, 100.0f));
}

TEST_F(UiLayout, RowAndColumnAreCentred) {
    auto& row = Element("row");
    for (const char* name : {"a", "b", "c"})
        engine::RectTransform::Of(Element(name, &row)).SetSize({100.0f, 40.0f});
    row.GetComponent<engine::RectTransform>();
    auto& center = row.AddComponent<QHorizonMidCenter>();
    center.space = 10.0f;
    // Center returns the length of the whole row: 3 * 100 + 2 * 10 = 320. The first child's centre
    // lies at -160 + 50 = -110, and each further one 110 to the right.
    EXPECT_EQ(center.Center(), 320);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row.Child(0)).AnchoredPosition().x, -110.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row.Child(1)).AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row.Child(2)).AnchoredPosition().x, 110.0f);
    center.dir = QHorizonMidCenter::Direction::Vertical;
    // The column is 3 * 40 + 2 * 10 = 140 high. Its first child is at 70 - 20 = 50 and the others
    // follow downwards.
    EXPECT_EQ(center.Center(), 140);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row.Child(0)).AnchoredPosition().y, 50.0f);  // top first
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row.Child(2)).AnchoredPosition().y, -50.0f);
}

TEST_F(UiLayout, ScrollListOpensAtItsEndThroughItsFirstFrames) {
    auto& view = Element("list");
    engine::RectTransform::Of(view).SetSize({400.0f, 400.0f});
    auto& content = Element("content", &view);
    engine::RectTransform::Of(content).SetSize({400.0f, 2000.0f});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&engine::RectTransform::Of(content));
    view.AddComponent<QScrollViewDefault>().defaultPos = QScrollViewDefault::Pos::BOTTOM;
    int resets = 0;
    for (int frame = 0; frame < 14; ++frame) {
        // Moving the list away before every frame makes each reset visible. A frame counts only if
        // the component brought the position back to 0, the bottom end.
        scroll.SetVerticalNormalizedPosition(0.5f);  // content laid out meanwhile moves it
        RunFrames(1);
        if (scroll.VerticalNormalizedPosition() < 0.01f) ++resets;
    }
    // The loop runs for more frames than there are resets. An exact match therefore also shows
    // that the component lets go afterwards and leaves scrolling to the player.
    EXPECT_EQ(resets, QScrollViewDefault::kFurtherResets);
}

TEST_F(UiLayout, PageDotsAreReusedWhenTheCountChanges) {
    auto& row = Element("dots");
    // The row stays inactive until its icon is assigned, so that the indicator has it when it
    // starts.
    row.SetActive(false);
    row.AddComponent<engine::HorizontalLayoutGroup>();
    auto& dot = Element("dot", &row).AddComponent<engine::UiImage>();
    auto& pages = row.AddComponent<QPageIndicator>();
    pages._icon = engine::Ref<engine::UiImage>(&dot);
    row.SetActive(true);
    EXPECT_EQ(row.GetComponent<engine::HorizontalLayoutGroup>()->ChildAlignment(),
              engine::TextAnchor::MiddleCenter);
    auto active = [&] {
        int n = 0;
        for (const auto& d : pages.Dots()) n += d->Owner().ActiveSelf() ? 1 : 0;
        return n;
    };
    pages.SetCount(3);
    // Three children and not four: the icon serves as the first dot and only two copies are added.
    EXPECT_EQ(row.ChildCount(), 3u);
    pages.SetCount(1);
    EXPECT_EQ(active(), 1);
    pages.SetCount(3);
    EXPECT_EQ(active(), 3);
    // Going down to one dot hid the others without destroying them, so going back up shows the
    // same three objects.
    EXPECT_EQ(row.ChildCount(), 3u);
}

TEST_F(UiLayout, MaskAreaLetsTouchesThroughItsHoleOnly) {
    auto& blocker = Element("cover");
    auto& hole = Element("hole");
    auto& holeRect = engine::RectTransform::Of(hole);
    holeRect.SetSize({200.0f, 200.0f});
    auto& mask = blocker.AddComponent<QMaskArea>();
    // True means that the cover catches the touch. Without a hole it does so everywhere, even at
    // the centre of the screen.
    EXPECT_TRUE(mask.IsRaycastLocationValid({540.0f, 960.0f}));
    mask.maskArea = engine::Ref<engine::RectTransform>(&holeRect);
    RunFrames(1);
    // The 200 by 200 hole sits at the centre (540, 960), so it spans 440 to 640 across and 860 to
    // 1060 up. A touch there passes through, while (100, 100) is still caught.
    EXPECT_FALSE(mask.IsRaycastLocationValid({540.0f, 960.0f}));
    EXPECT_TRUE(mask.IsRaycastLocationValid({100.0f, 100.0f}));
}

class PromptTypewriter : public UiFixture {};

TEST_F(PromptTypewriter, TypesCodePointsAtItsSpeedAndFinishesOnce) {
    auto& object = engine::GameObject::Create("line", Manager().contentTrans.Get());
    object.SetActive(false);
    engine::RectTransform::Of(object);
    auto& label = object.AddComponent<engine::UiText>();
    label.SetText("Ünïcödé!!!");  // ten characters, more bytes
    object.AddComponent<WriteTextEffect>();
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "");
    // At eight characters a second, a frame of 0.125 s is worth exactly one character. The step
    // has an exact binary value, so the timer gathers no rounding error over the frames.
    RunFrames(1, 0.125);
    EXPECT_EQ(label.GetText(), "");  // 0 characters in the first frame
    RunFrames(1, 0.125);
    EXPECT_EQ(label.GetText(), "Ü");
    auto* typing = object.GetComponent<WriteTextEffect>();
    // 11 characters' worth at 8 a second: timer 1.375, reached after the 11th further frame.
    RunFrames(9, 0.125);
    EXPECT_EQ(label.GetText(), "Ünïcödé!!!");
    EXPECT_TRUE(typing->IsActive());
    RunFrames(1, 0.125);
    EXPECT_FALSE(typing->IsActive());
    EXPECT_EQ(label.GetText(), "Ünïcödé!!!");
}

TEST_F(PromptTypewriter, ASpeedOfZeroBecomesOne) {
    auto& object = engine::GameObject::Create("line");
    object.SetActive(false);
    object.AddComponent<engine::UiText>().SetText("ab");
    object.AddComponent<WriteTextEffect>().charsPerSecond = 0;
    object.SetActive(true);
    // The speed is corrected as soon as the object becomes active, before any frame has run.
    EXPECT_EQ(object.GetComponent<WriteTextEffect>()->charsPerSecond, 1);
}

class UiWidgets : public UiFixture {};

TEST_F(UiWidgets, CoolDownSwallowsASecondTapWithinItsTime) {
    auto& object = engine::GameObject::Create("buy", Manager().contentTrans.Get());
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<QButtonCoolDown>().cdTime = 1.0f;
    int clicks = 0;
    auto counted = button.OnClick().Connect([&] { ++clicks; });
    // A frame passes before the first tap, so the cool-down has started by then.
    RunFrames(1);
    button.Invoke();
    RunFrames(10, 0.05);
    button.Invoke();
    EXPECT_EQ(clicks, 1);
    // The second tap came after 0.5 s of a 1 s rest and was dropped. These frames bring the total
    // to 1.25 s, so the next tap counts; the dropped one did not extend the rest.
    RunFrames(15, 0.05);
    button.Invoke();
    EXPECT_EQ(clicks, 2);
    // Hidden in the middle of a rest, it is tappable again when shown.
    object.SetActive(false);
    object.SetActive(true);
    // The third tap began a new rest and no time has passed since. This tap counts only because
    // hiding the object ended that rest.
    button.Invoke();
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiWidgets, AnimationHooksIgnorePositionsTheyDoNotHave) {
    auto& object = engine::GameObject::Create("chest");
    auto& events = object.AddComponent<QAnimationEvent>();
    int called = 0;
    events.AddEvent([&] { ++called; });
    events.AddEvent(nullptr);
    // The list holds two entries: the counter at 0 and an empty function at 1. Positions 5 and -1
    // lie outside it and the empty entry is skipped, so only the call with 0 counts.
    events.LinkEvent(5);
    events.LinkEvent(1);
    events.LinkEvent(-1);
    events.LinkEvent(0);
    EXPECT_EQ(called, 1);
    auto& deliver = object.AddComponent<QAnimCallDeliver>();
    deliver._events = {"LinkEvent"};
    // There is one name in the list, so -1 and 3 are both out of range and the counter stays at 1.
    deliver.CallByIndex(-1);
    deliver.CallByIndex(3);
    EXPECT_EQ(called, 1);
}

TEST_F(UiWidgets, ParallaxTriggerLogsEachChangeOnce) {
    auto& trigger = engine::GameObject::Create("parallax").AddComponent<QParallaxTrigger>();
    // A trigger that has not played yet has nothing to stop, so this call logs nothing.
    trigger.Stop();
    EXPECT_FALSE(log_->Contains("effect stop"));
    trigger.Play();
    trigger.Play();
    int plays = 0;
    // Contains could not tell one message from two, so the entries are counted to show that the
    // second Play added none.
    for (const auto& entry : log_->Entries()) plays += entry.message == "effect play" ? 1 : 0;
    EXPECT_EQ(plays, 1);
    trigger.Stop();
    EXPECT_TRUE(log_->Contains("effect stop"));
}

}  // namespace
}  // namespace uitest
