#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/LineBreak.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/sdl/TtfFontFace.h"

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
    const char* lines[] = {"开始游戏，收集水果！", "게임을 시작하세요", "Начать игру: уровень 12",
                           "Level 12 — Collect ✓"};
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
                EXPECT_GE(quad.page, 0)
                    << "no picture for U+" << std::hex << static_cast<unsigned>(quad.codePoint);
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
    const auto firstGlyphVertex =
        static_cast<std::uint32_t>(list.Vertices().size() - layout.Quads().size() * 4);
    for (std::size_t i = indices.size() - glyphIndices; i < indices.size(); ++i)
        ASSERT_GE(indices[i], firstGlyphVertex);
}

// World text strokes its outline all round a glyph: every copy sits at the outline's width, and no
// two neighbouring directions leave a wide gap (a gap shows as a bump at a sharp corner).
TEST_F(RenderText, OutlineCopiesSurroundEachGlyphEvenly) {
    engine::TextLayout layout;
    engine::TextSettings settings;
    settings.outline = true;
    settings.outlineWidth = 5.0f;
    layout.Layout("A", settings);
    ASSERT_EQ(layout.Quads().size(), 1u);
    ASSERT_GE(layout.Quads()[0].page, 0);
    engine::DrawList list;
    layout.Append(list, {}, glm::mat4(1.0f), {}, engine::BlendMode::Alpha, nullptr);
    // The outline's quads come first, the glyph's four corners last.
    const auto& vertices = list.Vertices();
    ASSERT_GE(vertices.size(), 8u);
    const glm::vec2 glyph = vertices[vertices.size() - 4].position;
    std::vector<float> angles;
    for (std::size_t at = 0; at + 4 < vertices.size(); at += 4) {
        const glm::vec2 offset = vertices[at].position - glyph;
        EXPECT_NEAR(std::hypot(offset.x, offset.y), 5.0f, 1e-3f);
        angles.push_back(std::atan2(offset.y, offset.x));
    }
    ASSERT_GE(angles.size(), 2u);
    std::sort(angles.begin(), angles.end());
    float widestGap = angles.front() + 2.0f * float(M_PI) - angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i)
        widestGap = std::max(widestGap, angles[i] - angles[i - 1]);
    EXPECT_LE(widestGap, float(M_PI) / 8.0f + 1e-3f);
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

    // A word too wide for a box of two lines shrinks whole rather than break inside itself.
    engine::TextLayout word;
    engine::TextSettings settings;
    settings.rect = {-150, -50, 150, 50};
    settings.wrap = true;
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 80;
    word.Layout("Spielstandsicherung", settings);
    EXPECT_TRUE(word.Fits());
    EXPECT_EQ(word.LineCount(), 1) << "split at " << word.FontSize();
}

// The lines of a layout as text, trailing spaces dropped.
std::vector<std::u32string> LinesOf(const engine::TextLayout& layout) {
    std::vector<std::u32string> lines(static_cast<std::size_t>(layout.LineCount()));
    for (const auto& quad : layout.Quads())
        if (quad.codePoint != U'\n') lines[static_cast<std::size_t>(quad.line)] += quad.codePoint;
    for (auto& line : lines)
        while (!line.empty() && line.back() == U' ') line.pop_back();
    return lines;
}

bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7AF; }

// Each line of the table is set at many widths; at every one, Korean breaks only where a space
// is, Chinese and Japanese break between characters, no line opens with closing punctuation or
// ends with an opening one, and a Latin word that fits is never cut.
TEST_F(RenderText, LinesBreakByScript) {
    const char* table[] = {
        "네트워크에 연결되어 있지 않습니다. 연결을 확인한 후 다시 시도해 주세요.",
        "효과가 지속되는 동안 모든 레벨에서 라인 로켓을 무료로 받아요.",
        "网络未连接，请检查网络后重试。每关消耗一点体力，体力会随时间恢复。",
        "開局時帶一枚火箭（可消除一整行），「限時」優惠、立即領取！",
        "ネットワークに接続されていません。接続を確認して、もう一度お試しください。",
        "Pomvaleは進行状況をこの端末に保存し、ログインするとサーバーにも保存します。",
        "Pomvale 会将你的进度保存在本设备上；登录后，也会保存在我们的服务器上。",
        "Нет подключения к сети. Проверьте соединение и попробуйте снова.",
        "Keine Netzwerkverbindung. Bitte prüfe deine Verbindung (WLAN) und versuche es erneut!",
    };
    const std::u32string neverFirst = U"。，、．！？：；）」』】〕〉》ー々っゃゅょッャュョ,.!?:;)]";
    const std::u32string neverLast = U"（「『【〔〈《([";
    for (const char* text : table) {
        for (float width = 480.0f; width <= 960.0f; width += 23.0f) {
            SCOPED_TRACE(std::string(text) + " at width " + std::to_string(width));
            engine::TextLayout layout;
            engine::TextSettings settings;
            settings.size = 40;
            settings.rect = {0, -1000, width, 0};
            settings.align = engine::TextAlign::UpperLeft;
            layout.Layout(text, settings);
            EXPECT_LE(layout.InkBounds().z, width + 1.0f);
            const std::vector<std::u32string> lines = LinesOf(layout);
            ASSERT_FALSE(lines.empty());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ASSERT_FALSE(lines[i].empty());
                if (i > 0) EXPECT_EQ(neverFirst.find(lines[i].front()), std::u32string::npos) << "line " << i;
                if (i + 1 < lines.size())
                    EXPECT_EQ(neverLast.find(lines[i].back()), std::u32string::npos) << "line " << i;
            }
            // What the layout joined back without its breaks is the text; a break between two
            // letters of one word, Korean or Latin, leaves no space at the join.
            const std::u32string source = [&] {
                std::u32string all;
                for (std::size_t pos = 0; pos < std::strlen(text);) all += base::DecodeUtf8(text, pos);
                return all;
            }();
            std::size_t at = 0;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ASSERT_EQ(source.compare(at, lines[i].size(), lines[i]), 0) << "line " << i;
                at += lines[i].size();
                if (i + 1 == lines.size()) break;
                const char32_t last = lines[i].back(), next = source[at];
                const bool spaced = next == U' ';
                auto latin = [](char32_t c) { return c < 0x80 && std::isalpha(static_cast<int>(c)); };
                const bool lettersJoin = (IsHangul(last) && IsHangul(next)) || (latin(last) && latin(next));
                EXPECT_FALSE(!spaced && lettersJoin) << "a word is cut after line " << i;
                while (at < source.size() && source[at] == U' ') ++at;
            }
        }
    }
    // Text without spaces breaks between characters.
    engine::TextLayout layout;
    engine::TextSettings settings;
    settings.size = 40;
    settings.rect = {0, -1000, 300, 0};
    layout.Layout("网络未连接请检查网络后重试每关消耗一点体力", settings);
    EXPECT_GE(layout.LineCount(), 3);
}

// Pairs on either side of a possible break: what the script allows.
TEST(LineBreak, PairsByScript) {
    struct Case {
        char32_t before, after;
        bool allowed;
    };
    const Case cases[] = {
        {U' ', U'a', true},    {U'a', U' ', false},   {U'a', U'b', false},   {U'한', U'국', false},
        {U' ', U'한', true},   {U'网', U'络', true},  {U'网', U'，', false}, {U'，', U'请', true},
        {U'す', U'。', false}, {U'。', U'接', true},  {U'（', U'可', false}, {U'行', U'）', false},
        {U'）', U'「', true},  {U'ン', U'ー', false}, {U'し', U'ょ', false}, {U'a', U'网', true},
        {U'网', U'a', true},   {U'5', U'分', true},   {U'(', U'W', false},   {U'N', U')', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LineBreak::Allowed(c.before, c.after), c.allowed)
            << "U+" << std::hex << static_cast<unsigned>(c.before) << " U+" << static_cast<unsigned>(c.after);
}

// A tip that would end on one word takes a word down with it and keeps its number of lines.
TEST_F(RenderText, LastLineKeepsAWordCompany) {
    const char* texts[] = {"Each level costs one energy. It refills over time.",
                           "Spend coins on boosters and extra moves.",
                           "Rare gems buy the best things in the orchard.", "网络未连接，请检查网络后重试。"};
    int lonely = 0;
    for (const char* text : texts) {
        for (float width = 240.0f; width <= 640.0f; width += 10.0f) {
            SCOPED_TRACE(std::string(text) + " at width " + std::to_string(width));
            engine::TextSettings settings;
            settings.size = 40;
            settings.rect = {0, -1000, width, 0};
            engine::TextLayout plain;
            plain.Layout(text, settings);
            settings.avoidLoneWord = true;
            engine::TextLayout kept;
            kept.Layout(text, settings);
            EXPECT_EQ(kept.LineCount(), plain.LineCount());
            EXPECT_LE(kept.InkBounds().z, width + 1.0f);
            const std::vector<std::u32string> before = LinesOf(plain), after = LinesOf(kept);
            if (before.size() < 2) continue;
            auto oneWord = [](const std::u32string& line) {
                for (std::size_t i = 1; i < line.size(); ++i)
                    if (engine::LineBreak::Allowed(line[i - 1], line[i])) return false;
                return true;
            };
            // Only a line before with a word to spare can keep the last one company, and only when
            // the two words fit one line.
            const std::u32string& previous = before[before.size() - 2];
            if (!oneWord(before.back()) || oneWord(previous)) continue;
            std::size_t from = previous.size() - 1;
            while (from > 0 && !engine::LineBreak::Allowed(previous[from - 1], previous[from])) --from;
            std::string pair;
            for (char32_t c : previous.substr(from) + U" " + before.back()) base::AppendUtf8(pair, c);
            engine::TextLayout together;
            settings.wrap = false;
            together.Layout(pair, settings);
            settings.wrap = true;
            if (together.PreferredSize().x > width) continue;
            ++lonely;
            EXPECT_GT(after.back().size(), before.back().size()) << "still one word on the last line";
        }
    }
    EXPECT_GT(lonely, 5) << "the widths never left a word alone";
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
    EXPECT_TRUE(
        Near(At(first.corners[0].x - 3, midY), {0, 0, 255, 255}, 60));  // the outline, outside the glyph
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
    EXPECT_TRUE(
        Near(At(low.x + (high.x - low.x) * 0.3f, low.y + (high.y - low.y) * 0.8f), {0, 0, 0, 255}, 40));
}

}  // namespace
}  // namespace rendertest
