#include "base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/sdl/TtfFontFace.h"
#include "engine/render/RenderFixture.h"

namespace rendertest {
namespace {

class RenderText : public ::testing::Test {
protected:
    void SetUp() override {
        engine::sdl::TtfFontFace::Install();
        font_ = engine::Font::Get("DR_Black");
        ASSERT_TRUE(font_) << "fonts-comfortaa and fonts-wqy-microhei are needed";
    }
    std::shared_ptr<engine::Font> font_;
};

TEST_F(RenderText, FontNamesOfTheDataShareOneFont) {
    EXPECT_EQ(engine::Font::Get("GodoB"), font_);
    EXPECT_EQ(engine::Font::Get("Fonts/Arial Black"), font_);
}

// Every glyph of these lines comes from one of the two faces: none is a missing-glyph box.
TEST_F(RenderText, ChineseKoreanRussianHaveEveryGlyph) {
    const char* lines[] = {"开始游戏，收集水果！", "게임을 시작하세요", "Начать игру: уровень 12", "Level 12 — Collect ✓"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        engine::TextLayout layout;
        engine::TextSettings settings;
        settings.rect = {-500, -100, 500, 100};
        layout.Layout(line, settings);
        EXPECT_EQ(layout.MissingGlyphs(), 0);
        int drawn = 0;
        for (const auto& quad : layout.Quads()) {
            EXPECT_FALSE(quad.missing);
            if (quad.codePoint != U' ') {
                EXPECT_GE(quad.page, 0) << "no picture for U+" << std::hex << static_cast<unsigned>(quad.codePoint);
                ++drawn;
            }
        }
        EXPECT_GT(drawn, 5);
    }
    // And a character neither face has is reported, not drawn as a box.
    engine::TextLayout layout;
    layout.Layout("a\U000E0100b", {});
    EXPECT_EQ(layout.MissingGlyphs(), 1);
    EXPECT_EQ(layout.Quads()[1].page, -1);
}

TEST_F(RenderText, OneQuadPerCharacterSpacesIncludedTagsNot) {
    engine::TextLayout layout;
    const std::string text = "Tap <color=#FF0000>two</color> gems\nnow";
    layout.Layout(text, {});
    ASSERT_EQ(layout.Quads().size(), base::CodePointCount("Tap two gems\nnow"));
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_EQ(layout.Quads()[4].codePoint, U't');
    EXPECT_EQ(layout.Quads()[4].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.Quads()[8].color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(layout.Quads()[3].page, -1);  // the space: a quad of no size
    EXPECT_EQ(layout.Quads()[3].corners[0], layout.Quads()[3].corners[2]);

    // Outline and shadow add quads of their own; the glyph quads (sub-order 2) stay one per character.
    engine::TextSettings outlined;
    outlined.outline = true;
    outlined.shadow = true;
    layout.Layout(text, outlined);
    engine::DrawList list;
    layout.Append(list, {}, glm::mat4(1.0f), {}, engine::BlendMode::Alpha, nullptr);
    std::size_t glyphIndices = 0;
    for (const auto& item : list.Items()) {
        if (item.key.sub == 2) glyphIndices += item.indexCount;
    }
    EXPECT_EQ(glyphIndices / 6, layout.Quads().size());
    EXPECT_GT(list.Vertices().size(), layout.Quads().size() * 4 * 5);
    // Sorted, the glyphs (the last vertices added) draw last, over outline and shadow.
    list.Sort();
    const auto& indices = list.Indices();
    const auto firstGlyphVertex = static_cast<std::uint32_t>(list.Vertices().size() - layout.Quads().size() * 4);
    for (std::size_t i = indices.size() - glyphIndices; i < indices.size(); ++i) ASSERT_GE(indices[i], firstGlyphVertex);
}

TEST_F(RenderText, WrapsAtWordsAndAligns) {
    engine::TextLayout layout;
    engine::TextSettings settings;
    settings.size = 40;
    settings.rect = {-150, -300, 150, 300};
    settings.align = engine::TextAlign::UpperLeft;
    layout.Layout("Collect twenty apples before the moves run out", settings);
    EXPECT_GE(layout.LineCount(), 3);
    EXPECT_TRUE(layout.Fits());
    const glm::vec4 ink = layout.InkBounds();
    EXPECT_GE(ink.x, -152.0f);
    EXPECT_LE(ink.z, 151.0f);
    EXPECT_GT(ink.w, 250.0f);  // hangs from the top
    for (const auto& quad : layout.Quads()) {
        if (quad.codePoint == U'C') {
            EXPECT_EQ(quad.line, 0);
        }
    }
    // CJK breaks between characters without spaces.
    layout.Layout("收集二十个苹果然后通过这一关卡", settings);
    EXPECT_GE(layout.LineCount(), 2);
    EXPECT_LE(layout.InkBounds().z, 151.0f);
}

TEST_F(RenderText, ShrinkToFitStaysInsideItsRectangle) {
    struct Case {
        const char* text;
        glm::vec4 rect;
        bool wrap;
    };
    const Case cases[] = {
        {"Congratulations!", {-120, -30, 120, 30}, false},
        {"You have collected every single piece of fruit in the valley", {-200, -60, 200, 60}, true},
        {"恭喜你完成了所有的关卡", {-100, -25, 100, 25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::TextLayout layout;
        engine::TextSettings settings;
        settings.rect = c.rect;
        settings.wrap = c.wrap;
        settings.bestFit = true;
        settings.minSize = 8;
        settings.maxSize = 80;
        layout.Layout(c.text, settings);
        EXPECT_TRUE(layout.Fits());
        EXPECT_LT(layout.FontSize(), 80.0f);
        const glm::vec4 ink = layout.InkBounds();
        EXPECT_GE(ink.x, c.rect.x - 1);
        EXPECT_GE(ink.y, c.rect.y - 1);
        EXPECT_LE(ink.z, c.rect.z + 1);
        EXPECT_LE(ink.w, c.rect.w + 1);
        // One size up would not have fit.
        settings.bestFit = false;
        settings.size = layout.FontSize() + 1;
        engine::TextLayout bigger;
        bigger.Layout(c.text, settings);
        EXPECT_FALSE(bigger.Fits());
    }
}

class RenderTextDrawing : public RenderFixture {};

TEST_F(RenderTextDrawing, WorldTextShowsItsGlyphsWithOutline) {
    auto& object = engine::GameObject::Create("label");
    auto& text = object.AddComponent<engine::TextRenderer>();
    text.SetText("IIII");
    text.EditSettings([](engine::TextSettings& s) {
        s.size = 160;
        s.rect = {-400, -100, 400, 100};
        s.outline = true;
        s.outlineWidth = 6;
        s.outlineColor = {0, 0, 1, 1};
    });
    DrawFrame();
    const glm::vec4 ink = text.GetLayout().InkBounds();
    const float midY = (ink.y + ink.w) / 2;
    const auto& first = text.GetLayout().Quads()[0];
    const float stemX = (first.corners[0].x + first.corners[1].x) / 2;
    EXPECT_TRUE(Near(At(stemX, midY), {255, 255, 255, 255}, 30));
    EXPECT_TRUE(Near(At(first.corners[0].x - 3, midY), {0, 0, 255, 255}, 60));  // the outline, outside the glyph
    EXPECT_TRUE(Near(At(0, 300), {0, 0, 0, 255}));
}

// Glyphs rendered while no window is open (a headless start, a test before it) reach the window
// that opens later: its text shows ink, not flat boxes.
TEST_F(RenderTextDrawing, GlyphsRenderedBeforeTheWindowStillDraw) {
    engine::RenderDevice::SetCurrent(nullptr);
    auto& text = engine::GameObject::Create("label").AddComponent<engine::TextRenderer>();
    text.SetText("ЖЖЖ");  // not laid out by any test before, so its glyphs are new to the atlas
    text.EditSettings([](engine::TextSettings& s) { s.size = 200; });
    ASSERT_FALSE(text.GetLayout().Quads().empty());
    engine::Font::Get()->Atlas().Flush();  // as a headless frame would
    engine::RenderDevice::SetCurrent(&window_->Device());
    DrawFrame();
    const auto& quad = text.GetLayout().Quads()[0];
    const glm::vec2 low = quad.corners[0], high = quad.corners[2];
    // The letter's middle stroke is ink; the middle of its upper gap is not.
    EXPECT_TRUE(Near(At((low.x + high.x) / 2, (low.y + high.y) / 2), {255, 255, 255, 255}, 40));
    EXPECT_TRUE(Near(At(low.x + (high.x - low.x) * 0.3f, low.y + (high.y - low.y) * 0.8f), {0, 0, 0, 255}, 40));
}

}  // namespace
}  // namespace rendertest
