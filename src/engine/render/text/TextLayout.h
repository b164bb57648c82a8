#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Color.h"

namespace engine {

class Font;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// An outline is drawn as copies of each glyph shifted this many ways round it, one unit vector
// each; with fewer, the stroke shows bumps at sharp corners. World text and UI labels share it.
inline constexpr int kOutlineCopies = 16;
inline constexpr float kOutlineDirections[kOutlineCopies][2] = {
    {1, 0},  {0.92388f, 0.38268f},   {0.70711f, 0.70711f},   {0.38268f, 0.92388f},
    {0, 1},  {-0.38268f, 0.92388f},  {-0.70711f, 0.70711f},  {-0.92388f, 0.38268f},
    {-1, 0}, {-0.92388f, -0.38268f}, {-0.70711f, -0.70711f}, {-0.38268f, -0.92388f},
    {0, -1}, {0.38268f, -0.92388f},  {0.70711f, -0.70711f},  {0.92388f, -0.38268f}};

// How a text is set: shared by world text and UI labels.
struct TextSettings {
    std::shared_ptr<Font> font;  // null: the game font
    float size = 36.0f;          // units (canvas pixels)
    Color color{};
    TextAlign align = TextAlign::MiddleCenter;
    glm::vec4 rect{-200.0f, -50.0f, 200.0f, 50.0f};  // x0, y0, x1, y1 in local units
    bool wrap = true;                                // break lines at the rectangle's width
    float lineSpacing = 1.0f;                        // times the font's line height
    bool richText = true;  // <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> ... </color>
    // Shrink to fit: the largest whole size in minSize..maxSize at which the text fits the rectangle
    // without breaking inside a word (minSize when none does).
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // A wrapped text whose last line would hold one word alone takes a word down with it.
    bool avoidLoneWord = false;
    // Drawn under the glyphs as extra quads, so the glyph quads stay one per character.
    bool outline = false;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 2.0f;
    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{2.0f, -2.0f};
};

// One character's quad in local units: corners bottom left, bottom right, top right, top left.
// Blank characters (spaces, line breaks, glyphs no font has) get a quad of zero size at the pen.
struct TextQuad {
    glm::vec2 corners[4];
    glm::vec4 uv{0.0f};
    Color color{};
    int page = -1;  // glyph atlas page; -1 draws nothing
    char32_t codePoint = 0;
    int line = 0;
    bool missing = false;  // no face has this character
};

// Lays a UTF-8 string out in a rectangle: one quad per character (tags are not characters), in
// text order, so effects can address characters as vertices / 4. Reuses its storage between layouts.
class TextLayout {
public:
    void Layout(std::string_view utf8, const TextSettings& settings);

    const std::vector<TextQuad>& Quads() const { return quads_; }
    // For effects that rewrite per-character colours (the typewriter) after each layout.
    std::vector<TextQuad>& MutableQuads() { return quads_; }
    int LineCount() const { return lineCount_; }
    // The size used, after shrinking to fit.
    float FontSize() const { return fontSize_; }
    // Width of the widest line and height of all lines, at the size used.
    glm::vec2 PreferredSize() const { return preferred_; }
    // Whether the text fit the rectangle at the size used.
    bool Fits() const { return fits_; }
    int MissingGlyphs() const { return missing_; }
    // The box around every drawn glyph, x0, y0, x1, y1; zero when nothing is drawn.
    glm::vec4 InkBounds() const;

    // Shadow, then outline, then glyphs, with `key`'s sub-order 0, 1 and 2.
    void Append(DrawList& list, SortKey key, const glm::mat4& toWorld, const Color& tint, BlendMode blend,
                const glm::vec4* clip) const;

private:
    struct Char {
        char32_t codePoint;
        Color color;
        float x;      // pen position on its line
        float width;  // advance
        int line;
    };
    void Measure(int pixelSize, float width, bool wrap);
    bool LastLineIsOneWord() const;
    void KeepLastWordCompany(int pixelSize, float width);

    std::shared_ptr<Font> font_;
    TextSettings settings_;
    std::vector<Char> chars_;
    std::vector<float> lineWidths_;
    std::vector<TextQuad> quads_;
    int lineCount_ = 0;
    float fontSize_ = 0.0f;
    glm::vec2 preferred_{0.0f};
    bool fits_ = true;
    bool splitWord_ = false;  // the last measure broke a line inside a word that was too wide
    int missing_ = 0;
    std::size_t forcedBreak_ = 0;  // a line starts at this character; 0: none
};

}  // namespace engine
