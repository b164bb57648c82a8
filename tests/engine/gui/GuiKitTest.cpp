// The kit as players see it: the portrait style demo from the packed bundles, and UI labels laid
// out by the render text engine.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonAsset.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RenderTextLayouter.h"
#include "engine/gui/SpriteName.h"
#include "engine/gui/UiText.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Template.h"

namespace {

using rendertest::Rgba;

// Saturation and value run from 0 to 1. A grey has no hue of its own and keeps 0, so a hue means
// something only together with a saturation above 0.
struct Hsv {
    float hue = 0.0f;  // degrees
    float saturation = 0.0f;
    float value = 0.0f;
};

// The strongest channel picks the sector of the colour wheel and the difference of the other two
// moves the hue within it. Orange (255, 128, 0) has red highest, so its hue is 60 * 0.502, about
// 30 degrees.
Hsv ToHsv(const Rgba& c) {
    const float r = c[0] / 255.0f, g = c[1] / 255.0f, b = c[2] / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b}), span = high - low;
    Hsv out;
    out.value = high;
    // Black has no strongest channel to divide by, so its saturation is set to 0.
    out.saturation = high > 0.0f ? span / high : 0.0f;
    if (span <= 0.0f) return out;
    // Adding 6 before the modulo keeps reds that lean to blue out of the negatives: (255, 0, 64)
    // gives -0.25, then 5.75, then about 345 degrees rather than -15.
    if (high == r)
        out.hue = 60.0f * std::fmod((g - b) / span + 6.0f, 6.0f);
    else if (high == g)
        out.hue = 60.0f * ((b - r) / span + 2.0f);
    else
        out.hue = 60.0f * ((r - g) / span + 4.0f);
    return out;
}

// Bundles opened by the demo, kept for one test: their pictures live in that test's window.
std::map<std::string, std::shared_ptr<engine::AssetBundle>>& OpenBundles() {
    static std::map<std::string, std::shared_ptr<engine::AssetBundle>> open;
    return open;
}

// Runs each kit test in a render window with the shared text layouter installed. The layouter,
// sprite lookup and animation lookup are process-wide, so whatever a test installs has to be taken
// out again before the next one starts.
class GuiKit : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera_->SetOrthographicSize(960.0f);
        engine::RenderTextLayouter::InstallShared();
    }
    void TearDown() override {
        // The lookups go first, since a call through them could open a bundle again after the
        // clearing. The bundles go before the base class tears down, because their pictures belong
        // to the window it closes.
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
        // A bundle that failed to open leaves a null entry, which counts as not open, so the next
        // request tries again. One that opened is shared by the sprite lookup, the clip lookup and
        // the demo itself.
        if (!open[name]) open[name] = engine::AssetLibrary::OpenBundle(name);
        return open[name];
    };
    // A sprite name may carry its bundle before a colon: "demo:star" is "star" in "demo", while
    // plain "star" is looked for in "common". The lambda takes `bundle` by value because it
    // outlives this function.
    engine::SpriteLookup::Install([bundle](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
        const std::size_t colon = name.find(':');
        auto from = bundle(std::string(colon == std::string_view::npos ? "common" : name.substr(0, colon)));
        return from ? from->LoadSprite(colon == std::string_view::npos ? name : name.substr(colon + 1))
                    : nullptr;
    });
    // Clip names go by the same bundle:name form, but without the "common" default that sprites
    // have. A missing bundle or clip gives null.
    engine::AnimationAssets::Install(
        [bundle](std::string_view name) -> std::shared_ptr<const engine::AnimationClip> {
            const std::size_t colon = name.find(':');
            auto from = bundle(std::string(name.substr(0, colon)));
            auto clip = from ? from->LoadClip(name.substr(colon + 1)) : nullptr;
            return clip ? clip->clip : nullptr;
        },
        nullptr);
    // The lookups are in place before the template is loaded and instantiated, so names it refers
    // to can be resolved by then. Null comes back when the bundle or the template is missing, and
    // callers must check for it before using the demo.
    auto demo = bundle("demo");
    if (!demo) return nullptr;
    auto style = demo->LoadTemplate("style");
    return style ? &engine::Instantiate(*style) : nullptr;
}

TEST_F(GuiKit, StyleDemoShowsTheKitsHuesAndKeepsEveryLabelInsideItsRectangle) {
    engine::GameObject* demo = ShowStyleDemo();
    ASSERT_TRUE(demo) << "the bundles under " << engine::AssetLibrary::DataFolder()
                      << " lack demo/style: run scripts/build";
    DrawFrame();
    DrawFrame();  // layout settles a frame on

    // Turns a fraction of an element's rectangle into a world point: (0, 0) is its bottom left
    // corner and (1, 1) its top right. A missing path is reported with EXPECT because ASSERT
    // cannot be used in a function that returns a value; the probe then goes on from the origin.
    auto pointIn = [&](const char* path, float fx, float fy) {
        engine::GameObject* object = demo->Find(path);
        EXPECT_TRUE(object) << path;
        if (!object) return glm::vec2(0.0f);
        const engine::UiRect rect = engine::RectTransform::Of(*object).WorldRect();
        return rect.min + rect.size * glm::vec2(fx, fy);
    };
    struct Probe {
        const char* path;
        float fx, fy;           // where in the element, as parts of its size from the bottom left
        float hueLow, hueHigh;  // degrees; a range past 360 wraps
        float minSaturation, maxSaturation, minValue;
    };
    // Each point is chosen off centre, and each range is loose enough for shading but narrow
    // enough to tell the parts of the kit apart.
    const Probe probes[] = {
        {"level/body/play", 0.12f, 0.55f, 85.0f, 140.0f, 0.45f, 1.0f, 0.45f},  // green Play
        {"level/ribbon", 0.14f, 0.6f, 345.0f, 375.0f, 0.55f, 1.0f, 0.55f},     // red ribbon
        {"level/panel", 0.04f, 0.5f, 25.0f, 55.0f, 0.05f, 0.35f, 0.85f},       // cream panel
        {"level", 0.01f, 0.5f, 15.0f, 40.0f, 0.45f, 1.0f, 0.35f},              // wooden frame
        {"board/r0c0", 0.06f, 0.5f, 210.0f, 240.0f, 0.35f, 1.0f, 0.2f},        // navy board floor
    };
    for (const Probe& probe : probes) {
        const glm::vec2 at = pointIn(probe.path, probe.fx, probe.fy);
        const Rgba color = At(at.x, at.y);
        const Hsv hsv = ToHsv(color);
        // Lifts a hue below the range by a full turn. For the ribbon's 345 to 375 a red of 5
        // becomes 365 and passes, as 350 does unchanged. In a range without a wrap a low hue still
        // fails: 10 becomes 370, far above the 140 allowed for green.
        const float hue = hsv.hue < probe.hueLow ? hsv.hue + 360.0f : hsv.hue;
        EXPECT_TRUE(hue >= probe.hueLow && hue <= probe.hueHigh && hsv.saturation >= probe.minSaturation &&
                    hsv.saturation <= probe.maxSaturation && hsv.value >= probe.minValue)
            << probe.path << ": rgb " << color[0] << " " << color[1] << " " << color[2] << " hue " << hsv.hue
            << " sat " << hsv.saturation << " val " << hsv.value;
    }

    const std::vector<engine::UiText*> labels = demo->GetComponentsInChildren<engine::UiText>();
    ASSERT_EQ(labels.size(), 6u);  // title, Collect, three counts, Play
    for (const engine::UiText* label : labels) {
        const engine::TextLayoutResult& layout = label->Layout();
        // Glyph quads are in the label's own space, so they are held against its local rectangle
        // and not against the world one.
        const engine::UiRect rect = const_cast<engine::UiText*>(label)->Rect().Rect();
        EXPECT_EQ(layout.missingGlyphs, 0) << label->GetText();
        EXPECT_TRUE(layout.fits) << label->GetText();
        int drawn = 0;
        for (const engine::GlyphQuad& glyph : layout.glyphs) {
            // Quads without width, such as those of spaces, draw nothing and are left out of the
            // bounds check and the count.
            if (glyph.max.x <= glyph.min.x) continue;
            ++drawn;
            EXPECT_TRUE(glyph.min.x >= rect.min.x - 0.5f && glyph.min.y >= rect.min.y - 0.5f &&
                        glyph.max.x <= rect.Max().x + 0.5f && glyph.max.y <= rect.Max().y + 0.5f)
                << "\"" << label->GetText() << "\" glyph " << glyph.min.x << "," << glyph.min.y << " .. "
                << glyph.max.x << "," << glyph.max.y << " outside " << rect.min.x << "," << rect.min.y
                << " .. " << rect.Max().x << "," << rect.Max().y;
        }
        // Without this a label that laid out no visible glyph would pass the loop above with
        // nothing checked.
        EXPECT_GT(drawn, 0) << label->GetText();
    }
}

// A label in a box of its own, laid out now.
struct Label {
    // The object must stay declared before the text, because members are initialised in that order
    // and the text is added to the object. Both are references, so the object stays in the world
    // when the Label goes out of scope.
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
    // Read before any frame runs, so Play itself has to put the clip's first pose on the object.
    const float first = popup->GetTransform().LocalScale().x;
    float highest = first;
    // Thirty frames are 0.5 s, well past the 0.35 s clip, so the loop covers the overshoot as well
    // as the end. The highest scale is gathered on the way because the overshoot is gone by the
    // last frame.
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
    // Fifteen frames are 0.25 s, past the end of the 0.2 s clip. The scale has to hold the clip's
    // last pose after that and not jump back to 1.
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
        // The capture is asked for before the frame that it records, and a frame of 0 s draws
        // without letting time pass.
        render_->CaptureNextFrame();
        world_->RunFrame(0.0);
        return render_->Screenshot();
    };
    // The largest difference in any one channel, from 0 to 255. One wrong pixel is enough to raise
    // it, where an average would hide it. Only the length both images share is compared.
    auto largestDifference = [](const engine::Image& a, const engine::Image& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
            largest = std::max(largest, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
        return largest;
    };
    DrawFrame();
    const engine::Image settled = drawStill();
    // Switching the pop-up off gives the picture of everything behind it, which is what the first
    // frame of the fade must match.
    popup->SetActive(false);
    const engine::Image without = drawStill();
    popup->SetActive(true);
    // If the pop-up did not show in the settled picture, matching the empty one later would prove
    // nothing.
    ASSERT_GT(largestDifference(settled, without), 100) << "the pop-up shows";

    ASSERT_TRUE(clips->Play("open"));
    EXPECT_LE(largestDifference(drawStill(), without), 2) << "nothing of the pop-up shows at alpha 0";
    // 0.04 s is about a ninth of the 0.35 s clip, so the pop-up has begun to show. This keeps the
    // check at alpha 0 from passing on a pop-up that never comes back.
    world_->RunFrame(0.04);
    const engine::Image fading = drawStill();
    EXPECT_GT(largestDifference(fading, without), 20);
    for (int frame = 0; frame < 30; ++frame) world_->RunFrame(1.0 / 60.0);
    EXPECT_LE(largestDifference(drawStill(), settled), 2);
}

TEST_F(GuiKit, ForeignLinesFindEveryGlyphInTheFallbackFont) {
    // Chinese and Korean come from the fallback face, Russian from either; none may show a box.
    for (const char* line :
         {"欢迎来到果园，再玩一关！", "과수원에 오신 것을 환영합니다", "Добро пожаловать в сад!"}) {
        Label label(line, {1000.0f, 120.0f}, 48.0f);
        const engine::TextLayoutResult& layout = label.text.Layout();
        EXPECT_EQ(layout.missingGlyphs, 0) << line;
        std::size_t characters = 0;
        // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. The
        // Chinese line is 36 bytes long but has 12 lead bytes, so it needs 12 quads.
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
    // The drop is the outlined glyph again, lower: seventeen copies for it and sixteen for the outline.
    EXPECT_EQ(layout.outline.size(), visible * 33) << "an outlined drop and an outline per visible glyph";
    EXPECT_EQ(layout.fontSizeUsed, 60.0f);
    // The outline of the first glyph: copies at the outline's width all round, no wide gap between
    // two neighbours (a gap shows as a bump at a sharp corner).
    const engine::GlyphQuad& first = layout.glyphs[0];
    std::vector<float> angles;
    // The drops of all seven visible glyphs come first, 7 * 17 = 119 quads, so the first glyph's
    // sixteen outline copies are quads 119 to 134. A copy has the size of its glyph, so the
    // difference of their corners is how far it was moved.
    for (std::size_t i = visible * 17; i < visible * 17 + 16; ++i) {
        const glm::vec2 offset = layout.outline[i].min - first.min;
        EXPECT_NEAR(std::hypot(offset.x, offset.y), 4.0f, 1e-3f);
        angles.push_back(std::atan2(offset.y, offset.x));
    }
    std::sort(angles.begin(), angles.end());
    // Starts with the gap across the seam where atan2 jumps from pi to -pi, which the sorted
    // neighbours below do not cover. Sixteen even copies lie 22.5 degrees apart: with -157.5 first
    // and 180 last, the seam gap is -157.5 + 360 - 180 = 22.5.
    float widestGap = angles.front() + 2.0f * float(M_PI) - angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i)
        widestGap = std::max(widestGap, angles[i] - angles[i - 1]);
    EXPECT_LE(widestGap, float(M_PI) / 8.0f + 1e-3f);

    Label tight("A long title that cannot fit", {300.0f, 80.0f}, 60.0f);
    // With wrapping off the 28 characters must stay on one line, so only a smaller font can bring
    // them inside 300 units. The size may go down to 10 and no further.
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
    // Tags take no quads: the three glyphs are a, b and c, so index 1 is the tagged letter and
    // index 2 shows that the closing tag gives the label's colour back.
    ASSERT_EQ(colours.glyphs.size(), 3u);
    EXPECT_EQ(colours.glyphs[1].color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(colours.glyphs[2].color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(GuiKit, LabelsOfOneFitGroupShrinkToOneSize) {
    // Two buttons side by side in a row, a third button elsewhere in the same group name, and a
    // plain label in the row: only the two in the row share a size.
    auto element = [](const char* name, engine::GameObject* parent, glm::vec2 size) -> engine::GameObject& {
        auto& object = engine::GameObject::Create(name, parent);
        engine::RectTransform::Of(object).SetSizeDelta(size);
        return object;
    };
    // Each text sits on a child of the element passed in, so two labels in a row have the row as
    // their grandparent. All of them have the same box, font size and shrink limits, which leaves
    // words, group and place as the only differences.
    auto label = [&](engine::GameObject& parent, const std::string& words,
                     const std::string& group) -> engine::UiText& {
        auto& text = element("label", &parent, {300.0f, 80.0f}).AddComponent<engine::UiText>();
        text.SetText(words);
        text.SetFontSize(60.0f);
        text.SetWrap(false);
        text.SetShrinkToFit(true, 10.0f);
        text.SetFitGroup(group);
        return text;
    };
    auto& dialog = element("dialog", nullptr, {1000.0f, 1000.0f});
    auto& row = element("row", &dialog, {1000.0f, 200.0f});
    engine::UiText& shortLabel = label(element("left", &row, {300.0f, 80.0f}), "Local", "choice");
    engine::UiText& longLabel =
        label(element("right", &row, {300.0f, 80.0f}), "Keep the cloud copy", "choice");
    engine::UiText& plain = label(element("plain", &row, {300.0f, 80.0f}), "Local", "");
    engine::UiText& elsewhere = label(element("other", &dialog, {300.0f, 80.0f}), "Local", "choice");
    auto& otherDialog = element("dialog2", nullptr, {1000.0f, 1000.0f});
    engine::UiText& lone = label(element("button", &otherDialog, {300.0f, 80.0f}), "Local", "choice");

    const float shrunk = longLabel.Layout().fontSizeUsed;
    // The long label has to be clearly below 60 here, or the equal sizes that follow would hold
    // without any grouping.
    ASSERT_LT(shrunk, 50.0f) << "the long label shrinks";
    EXPECT_TRUE(longLabel.Layout().fits);
    EXPECT_EQ(shortLabel.Layout().fontSizeUsed, shrunk) << "its neighbour follows it down";
    EXPECT_TRUE(shortLabel.Layout().fits);
    EXPECT_EQ(plain.Layout().fontSizeUsed, 60.0f) << "a label outside the group keeps its own size";
    EXPECT_EQ(elsewhere.Layout().fontSizeUsed, 60.0f)
        << "the group is the row that holds more than one of them";
    EXPECT_EQ(lone.Layout().fontSizeUsed, 60.0f) << "a group of one is no group";

    // A member hidden or mended no longer holds the other down.
    longLabel.Owner().Parent()->SetActive(false);
    EXPECT_EQ(shortLabel.Layout().fontSizeUsed, 60.0f);
    longLabel.Owner().Parent()->SetActive(true);
    EXPECT_EQ(shortLabel.Layout().fontSizeUsed, shrunk);
    longLabel.SetText("Cloud");
    EXPECT_EQ(shortLabel.Layout().fontSizeUsed, 60.0f);
    EXPECT_EQ(longLabel.Layout().fontSizeUsed, 60.0f);
}

}  // namespace
