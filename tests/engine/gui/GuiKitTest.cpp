// The kit as players see it: the portrait style demo from the packed bundles, and UI labels laid
// out by the render text engine.
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RenderTextLayouter.h"
#include "engine/gui/SpriteName.h"
#include "engine/gui/UiText.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <map>
#include <cmath>
#include <string>

namespace {

using rendertest::Rgba;

struct Hsv {
    float hue = 0.0f;  // degrees
    float saturation = 0.0f;
    float value = 0.0f;
};

Hsv ToHsv(const Rgba& c) {
    const float r = c[0] / 255.0f, g = c[1] / 255.0f, b = c[2] / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b}), span = high - low;
    Hsv out;
    out.value = high;
    out.saturation = high > 0.0f ? span / high : 0.0f;
    if (span <= 0.0f) return out;
    if (high == r) out.hue = 60.0f * std::fmod((g - b) / span + 6.0f, 6.0f);
    else if (high == g) out.hue = 60.0f * ((b - r) / span + 2.0f);
    else out.hue = 60.0f * ((r - g) / span + 4.0f);
    return out;
}

// Bundles opened by the demo, kept for one test: their pictures live in that test's window.
std::map<std::string, std::shared_ptr<engine::AssetBundle>>& OpenBundles() {
    static std::map<std::string, std::shared_ptr<engine::AssetBundle>> open;
    return open;
}

class GuiKit : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera_->SetOrthographicSize(960.0f);
        engine::RenderTextLayouter::InstallShared();
    }
    void TearDown() override {
        engine::TextLayouter::Install(nullptr);
        engine::SpriteLookup::Install(nullptr);
        engine::AnimationAssets::Install(nullptr, nullptr);
        OpenBundles().clear();
        RenderFixture::TearDown();
    }
};

// The packed style demo, with its sprites found in the bundles as the game finds them.
engine::GameObject* ShowStyleDemo() {
    auto bundle = [](const std::string& name) {
        auto& open = OpenBundles();
        if (!open[name]) open[name] = engine::AssetLibrary::OpenBundle(name);
        return open[name];
    };
    engine::SpriteLookup::Install([bundle](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
        const std::size_t colon = name.find(':');
        auto from = bundle(std::string(colon == std::string_view::npos ? "common" : name.substr(0, colon)));
        return from ? from->LoadSprite(colon == std::string_view::npos ? name : name.substr(colon + 1)) : nullptr;
    });
    engine::AnimationAssets::Install(
        [bundle](std::string_view name) -> std::shared_ptr<const engine::AnimationClip> {
            const std::size_t colon = name.find(':');
            auto from = bundle(std::string(name.substr(0, colon)));
            auto clip = from ? from->LoadClip(name.substr(colon + 1)) : nullptr;
            return clip ? clip->clip : nullptr;
        },
        nullptr);
    auto demo = bundle("demo");
    if (!demo) return nullptr;
    auto style = demo->LoadTemplate("style");
    return style ? &engine::Instantiate(*style) : nullptr;
}

TEST_F(GuiKit, StyleDemoShowsTheKitsHuesAndKeepsEveryLabelInsideItsRectangle) {
    engine::GameObject* demo = ShowStyleDemo();
    ASSERT_TRUE(demo) << "the bundles under " << engine::AssetLibrary::DataFolder() << " lack demo/style: run scripts/build";
    DrawFrame();
    DrawFrame();  // layout settles a frame on

    auto pointIn = [&](const char* path, float fx, float fy) {
        engine::GameObject* object = demo->Find(path);
        EXPECT_TRUE(object) << path;
        if (!object) return glm::vec2(0.0f);
        const engine::UiRect rect = engine::RectTransform::Of(*object).WorldRect();
        return rect.min + rect.size * glm::vec2(fx, fy);
    };
    struct Probe {
        const char* path;
        float fx, fy;             // where in the element, as parts of its size from the bottom left
        float hueLow, hueHigh;    // degrees; a range past 360 wraps
        float minSaturation, maxSaturation, minValue;
    };
    const Probe probes[] = {
        {"level/body/play", 0.12f, 0.55f, 85.0f, 140.0f, 0.45f, 1.0f, 0.45f},   // green Play
        {"level/ribbon", 0.14f, 0.6f, 345.0f, 375.0f, 0.55f, 1.0f, 0.55f},      // red ribbon
        {"level/panel", 0.04f, 0.5f, 25.0f, 55.0f, 0.05f, 0.35f, 0.85f},        // cream panel
        {"level", 0.01f, 0.5f, 15.0f, 40.0f, 0.45f, 1.0f, 0.35f},               // wooden frame
        {"board/r0c0", 0.06f, 0.5f, 210.0f, 240.0f, 0.35f, 1.0f, 0.2f},         // navy board floor
    };
    for (const Probe& probe : probes) {
        const glm::vec2 at = pointIn(probe.path, probe.fx, probe.fy);
        const Rgba color = At(at.x, at.y);
        const Hsv hsv = ToHsv(color);
        const float hue = hsv.hue < probe.hueLow ? hsv.hue + 360.0f : hsv.hue;
        EXPECT_TRUE(hue >= probe.hueLow && hue <= probe.hueHigh && hsv.saturation >= probe.minSaturation &&
                    hsv.saturation <= probe.maxSaturation && hsv.value >= probe.minValue)
            << probe.path << ": rgb " << color[0] << " " << color[1] << " " << color[2] << " hue " << hsv.hue << " sat "
            << hsv.saturation << " val " << hsv.value;
    }

    const std::vector<engine::UiText*> labels = demo->GetComponentsInChildren<engine::UiText>();
    ASSERT_EQ(labels.size(), 6u);  // title, Collect, three counts, Play
    for (const engine::UiText* label : labels) {
        const engine::TextLayoutResult& layout = label->Layout();
        const engine::UiRect rect = const_cast<engine::UiText*>(label)->Rect().Rect();
        EXPECT_EQ(layout.missingGlyphs, 0) << label->GetText();
        EXPECT_TRUE(layout.fits) << label->GetText();
        int drawn = 0;
        for (const engine::GlyphQuad& glyph : layout.glyphs) {
            if (glyph.max.x <= glyph.min.x) continue;
            ++drawn;
            EXPECT_TRUE(glyph.min.x >= rect.min.x - 0.5f && glyph.min.y >= rect.min.y - 0.5f &&
                        glyph.max.x <= rect.Max().x + 0.5f && glyph.max.y <= rect.Max().y + 0.5f)
                << "\"" << label->GetText() << "\" glyph " << glyph.min.x << "," << glyph.min.y << " .. " << glyph.max.x << ","
                << glyph.max.y << " outside " << rect.min.x << "," << rect.min.y << " .. " << rect.Max().x << "," << rect.Max().y;
        }
        EXPECT_GT(drawn, 0) << label->GetText();
    }
}

// A label in a box of its own, laid out now.
struct Label {
    engine::GameObject& object = engine::GameObject::Create("label");
    engine::UiText& text = object.AddComponent<engine::UiText>();
    Label(const std::string& words, glm::vec2 size, float fontSize) {
        engine::RectTransform::Of(object).SetSizeDelta(size);
        text.SetText(words);
        text.SetFontSize(fontSize);
    }
};

TEST_F(GuiKit, DemoPopupSpringsOpenPastItsSizeAndSettlesAtOne) {
    engine::GameObject* demo = ShowStyleDemo();
    ASSERT_TRUE(demo) << "run scripts/build";
    engine::GameObject* popup = demo->Find("level");
    ASSERT_TRUE(popup);
    auto* clips = popup->GetComponent<engine::ClipAnimation>();
    ASSERT_TRUE(clips) << "the kit's pop-up carries its clips";
    EXPECT_NEAR(clips->Length("open"), 0.35f, 1e-4f);
    EXPECT_NEAR(clips->Length("close"), 0.2f, 1e-4f);

    ASSERT_TRUE(clips->Play("open"));
    const float first = popup->GetTransform().LocalScale().x;
    float highest = first;
    for (int frame = 0; frame < 30; ++frame) {
        world_->RunFrame(1.0 / 60.0);
        highest = std::max(highest, popup->GetTransform().LocalScale().x);
    }
    EXPECT_LT(first, 0.7f) << "it starts small";
    EXPECT_GT(highest, 1.04f) << "it overshoots its size";
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().y, 1.0f);
    EXPECT_FALSE(clips->IsPlaying());

    ASSERT_TRUE(clips->Play("close"));
    for (int frame = 0; frame < 15; ++frame) world_->RunFrame(1.0 / 60.0);
    EXPECT_NEAR(popup->GetTransform().LocalScale().x, 0.7f, 1e-4f) << "it shrinks away";
}

// The pop-up fades in as one piece: at the open clip's first frame none of it shows, not the
// frame, panel, ribbon, words nor buttons, and at its end the picture is the settled one.
TEST_F(GuiKit, DemoPopupFadesInAsAWhole) {
    engine::GameObject* demo = ShowStyleDemo();
    ASSERT_TRUE(demo) << "run scripts/build";
    engine::GameObject* popup = demo->Find("level");
    ASSERT_TRUE(popup);
    auto* clips = popup->GetComponent<engine::ClipAnimation>();
    ASSERT_TRUE(clips);
    // A frame that draws without moving the clips on.
    auto drawStill = [&] {
        render_->CaptureNextFrame();
        world_->RunFrame(0.0);
        return render_->Screenshot();
    };
    auto largestDifference = [](const engine::Image& a, const engine::Image& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
            largest = std::max(largest, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
        return largest;
    };
    DrawFrame();
    const engine::Image settled = drawStill();
    popup->SetActive(false);
    const engine::Image without = drawStill();
    popup->SetActive(true);
    ASSERT_GT(largestDifference(settled, without), 100) << "the pop-up shows";

    ASSERT_TRUE(clips->Play("open"));
    EXPECT_LE(largestDifference(drawStill(), without), 2) << "nothing of the pop-up shows at alpha 0";
    world_->RunFrame(0.04);
    const engine::Image fading = drawStill();
    EXPECT_GT(largestDifference(fading, without), 20);
    for (int frame = 0; frame < 30; ++frame) world_->RunFrame(1.0 / 60.0);
    EXPECT_LE(largestDifference(drawStill(), settled), 2);
}

TEST_F(GuiKit, ForeignLinesFindEveryGlyphInTheFallbackFont) {
    // Chinese and Korean come from the fallback face, Russian from either; none may show a box.
    for (const char* line : {"欢迎来到果园，再玩一关！", "과수원에 오신 것을 환영합니다", "Добро пожаловать в сад!"}) {
        Label label(line, {1000.0f, 120.0f}, 48.0f);
        const engine::TextLayoutResult& layout = label.text.Layout();
        EXPECT_EQ(layout.missingGlyphs, 0) << line;
        std::size_t characters = 0;
        for (const char* at = line; *at; ++at) characters += (static_cast<unsigned char>(*at) & 0xC0) != 0x80;
        EXPECT_EQ(layout.glyphs.size(), characters) << line << ": one quad per character, spaces included";
    }
}

TEST_F(GuiKit, OutlineAndShadowAreQuadsOutsideTheGlyphMeshAndTextShrinksToFit) {
    Label label("Play now", {600.0f, 120.0f}, 60.0f);
    label.text.SetOutline({0.1f, 0.3f, 0.1f, 1.0f}, 4.0f);
    label.text.SetShadow({0.0f, 0.0f, 0.0f, 0.5f}, {0.0f, -5.0f});
    const engine::TextLayoutResult& layout = label.text.Layout();
    ASSERT_EQ(layout.glyphs.size(), 8u);
    const std::size_t visible = 7;  // the space draws nothing around it
    // The drop is the outlined glyph again, lower: nine copies for it and eight for the outline.
    EXPECT_EQ(layout.outline.size(), visible * 17) << "an outlined drop and an outline per visible glyph";
    EXPECT_EQ(layout.fontSizeUsed, 60.0f);

    Label tight("A long title that cannot fit", {300.0f, 80.0f}, 60.0f);
    tight.text.SetWrap(false);
    EXPECT_FALSE(tight.text.Layout().fits) << "without shrinking the words overflow";
    tight.text.SetShrinkToFit(true, 10.0f);
    const engine::TextLayoutResult& shrunk = tight.text.Layout();
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.fontSizeUsed, 60.0f);
    EXPECT_GE(shrunk.fontSizeUsed, 10.0f);
    const engine::UiRect rect = tight.text.Rect().Rect();
    for (const engine::GlyphQuad& glyph : shrunk.glyphs) {
        EXPECT_GE(glyph.min.x, rect.min.x - 0.5f);
        EXPECT_LE(glyph.max.x, rect.Max().x + 0.5f);
    }

    // Tagged words keep their colour; the rest take the label's.
    Label tagged("a<color=#FF0000>b</color>c", {300.0f, 80.0f}, 40.0f);
    tagged.text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    const engine::TextLayoutResult& colours = tagged.text.Layout();
    ASSERT_EQ(colours.glyphs.size(), 3u);
    EXPECT_EQ(colours.glyphs[1].color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(colours.glyphs[2].color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
