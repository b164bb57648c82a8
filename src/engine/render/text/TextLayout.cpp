/*
 * Turns a UTF-8 string into one positioned quad per character and writes the quads to a draw list.
 * Layout strips colour tags into chars_, picks a size and calls Measure, which fills each
 * character's x, width and line along with lineWidths_ and preferred_; only then are quads placed
 * in the rectangle. Best fit and the lone-word rule work by running Measure again, so those fields
 * hold the result of the last run. Append draws the finished quads with a given transform and
 * tint, without laying out again.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Text.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/LineBreak.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},       {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"lime", {0, 1, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.65f, 0.16f, 0.16f, 1}},
};

bool ParseColor(std::string_view text, Color& out) {
    // One character is cut from each end: "red" in quotes becomes red, and a lone quote becomes
    // empty.
    if (!text.empty() && (text.front() == '"' || text.front() == '\''))
        text = text.substr(1, text.size() >= 2 ? text.size() - 2 : 0);
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            char digits[3] = {hex[i * 2], hex[i * 2 + 1], 0};
            char* end = nullptr;
            const long value = std::strtol(digits, &end, 16);
            // Both characters must be read: "1G" stops after one digit and is refused. With six
            // digits alpha stays 1, so #FF8000 gives 1, 0.502, 0, 1.
            if (end != digits + 2) return false;
            channels[i] = static_cast<float>(value) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == base::ToLowerInvariant(text)) {
            out = named.color;
            return true;
        }
    }
    return false;
}

glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

}  // namespace

void TextLayout::Layout(std::string_view utf8, const TextSettings& settings) {
    settings_ = settings;
    font_ = settings.font ? settings.font : Font::Get();
    quads_.clear();
    chars_.clear();
    lineCount_ = 0;
    missing_ = 0;
    fits_ = true;
    preferred_ = glm::vec2(0.0f);
    fontSize_ = settings.size;
    if (!font_) return;

    // Characters with their colours; tags are not characters.
    std::vector<Color> colorStack;
    Color current = settings.color;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (settings.richText && utf8[pos] == '<') {
            const std::size_t close = utf8.find('>', pos);
            if (close != std::string_view::npos) {
                const std::string_view tag = utf8.substr(pos + 1, close - pos - 1);
                Color color;
                // A colour that does not parse leaves the tag in the text as plain characters.
                if (tag.starts_with("color=") && ParseColor(tag.substr(6), color)) {
                    colorStack.push_back(current);
                    // The tag's alpha is scaled by the base alpha, so fading the whole text fades
                    // coloured runs too. Nested tags do not multiply: an opaque colour inside a
                    // half-transparent run is opaque again, times the base alpha.
                    current = {color.r, color.g, color.b, color.a * settings.color.a};
                    pos = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    if (!colorStack.empty()) {
                        current = colorStack.back();
                        colorStack.pop_back();
                    }
                    pos = close + 1;
                    continue;
                }
            }
        }
        const char32_t c = base::DecodeUtf8(utf8, pos);
        chars_.push_back({c, current, 0.0f, 0.0f, 0});
    }

    const float width = settings.rect.z - settings.rect.x;
    const float height = settings.rect.w - settings.rect.y;
    if (settings.bestFit) {
        // Sizes that fit form a prefix of the range, so a binary search finds the largest.
        int low = std::max(1, settings.minSize), high = std::max(low, settings.maxSize), best = low;
        while (low <= high) {
            const int mid = (low + high) / 2;
            Measure(mid, width, settings.wrap);
            // A size that has to split a word fits only in name: shrink further instead.
            if (preferred_.x <= width + 0.5f && preferred_.y <= height + 0.5f && !splitWord_) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        fontSize_ = static_cast<float>(best);
    }
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
    // The search may have ended on a size that failed, so the chosen one is measured again.
    Measure(pixelSize, width, settings.wrap);
    if (settings.wrap && settings.avoidLoneWord) KeepLastWordCompany(pixelSize, width);
    fits_ = preferred_.x <= width + 0.5f && preferred_.y <= height + 0.5f;

    // Faces render at whole sizes and the rest is scaling: 20.4 is rendered at 20 and enlarged by
    // 1.02.
    const float scale = fontSize_ / static_cast<float>(pixelSize);
    const Font::Metrics& metrics = font_->GetMetrics(pixelSize);
    const float lineHeight = metrics.lineHeight * settings.lineSpacing * scale;
    const int row = static_cast<int>(settings.align) / 3, column = static_cast<int>(settings.align) % 3;
    // The rectangle's y and w are its bottom and top, with y upward. Between 0 and 100, text 40
    // high starts at 100 for the top row, 70 for the middle and 40 for the bottom.
    float top = settings.rect.w;
    if (row == 1) top = (settings.rect.y + settings.rect.w) / 2.0f + preferred_.y / 2.0f;
    if (row == 2) top = settings.rect.y + preferred_.y;

    quads_.reserve(chars_.size());
    for (const Char& ch : chars_) {
        const float lineWidth = lineWidths_[static_cast<std::size_t>(ch.line)];
        float left = settings.rect.x;
        if (column == 1) left = (settings.rect.x + settings.rect.z) / 2.0f - lineWidth / 2.0f;
        if (column == 2) left = settings.rect.z - lineWidth;
        const float baseline = top - metrics.ascent * scale - static_cast<float>(ch.line) * lineHeight;
        const glm::vec2 pen{left + ch.x, baseline};
        TextQuad quad;
        quad.codePoint = ch.codePoint;
        quad.line = ch.line;
        quad.color = ch.color;
        const Font::Glyph& glyph = font_->GetGlyph(ch.codePoint, pixelSize);
        quad.missing =
            glyph.source == Font::Source::Missing && ch.codePoint != U'\n' && ch.codePoint != U'\r';
        if (quad.missing) ++missing_;
        if (glyph.page >= 0) {
            const float x0 = pen.x + glyph.left * scale, x1 = x0 + glyph.width * scale;
            const float y1 = pen.y + glyph.top * scale, y0 = y1 - glyph.height * scale;
            quad.corners[0] = {x0, y0};
            quad.corners[1] = {x1, y0};
            quad.corners[2] = {x1, y1};
            quad.corners[3] = {x0, y1};
            quad.uv = glyph.uv;
            quad.page = glyph.page;
        } else {
            // A character with no picture collapses to a point at the pen but keeps its index, so
            // quads_ and chars_ stay parallel.
            for (auto& corner : quad.corners) corner = pen;
        }
        quads_.push_back(quad);
    }
}

void TextLayout::Measure(int pixelSize, float width, bool wrap) {
    // During the best-fit search fontSize_ still holds the size asked for, not the one being
    // tried, so the ratio would be wrong; tried sizes are whole and need no scaling.
    const float scale = (settings_.bestFit ? 1.0f : fontSize_ / static_cast<float>(pixelSize));
    const Font::Metrics& metrics = font_->GetMetrics(pixelSize);
    lineWidths_.clear();
    splitWord_ = false;
    int line = 0;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // index of the first character after a break opportunity; 0: none
    float x = 0.0f;
    auto contentWidth = [&](std::size_t from, std::size_t to) {
        // Trailing spaces hang past the edge and are not counted.
        while (to > from && (chars_[to - 1].codePoint == U' ' || chars_[to - 1].codePoint == U'\n')) --to;
        return to > from ? chars_[to - 1].x + chars_[to - 1].width : 0.0f;
    };
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        Char& ch = chars_[i];
        ch.width = font_->GetGlyph(ch.codePoint, pixelSize).advance * scale;
        if (i > lineStart) x += font_->Kerning(chars_[i - 1].codePoint, ch.codePoint, pixelSize) * scale;
        ch.x = x;
        ch.line = line;
        if (ch.codePoint == U'\n') {
            lineWidths_.push_back(contentWidth(lineStart, i));
            ++line;
            lineStart = i + 1;
            lastBreak = 0;
            x = 0.0f;
            continue;
        }
        if (i > lineStart && LineBreak::Allowed(chars_[i - 1].codePoint, ch.codePoint)) lastBreak = i;
        const bool forced = wrap && i == forcedBreak_ && i > lineStart;
        // An overflowing space does not wrap by itself; it hangs past the edge and the next
        // character triggers the break.
        if (forced || (wrap && i > lineStart && ch.codePoint != U' ' && x + ch.width > width + 0.5f)) {
            // Break at the last opportunity; when the word alone is too wide, before this
            // character, or before the one ahead of it so that punctuation never opens a line.
            std::size_t start = forced ? i : lastBreak > lineStart ? lastBreak : i;
            // With "abcd," and no break opportunity, an overflowing comma takes the d along. The
            // test against lineStart + 1 leaves at least one character on the old line.
            if (!forced && start == i && i > lineStart + 1 && LineBreak::IsClosing(ch.codePoint))
                start = i - 1;
            if (!forced && !(lastBreak > lineStart)) splitWord_ = true;
            lineWidths_.push_back(contentWidth(lineStart, start));
            ++line;
            lineStart = start;
            lastBreak = 0;
            // Copied first, because the loop sets that x to 0. Characters at 50 and 80 become 0
            // and 30, and the pen goes on from 30.
            const float shift = chars_[start].x;
            for (std::size_t k = start; k <= i; ++k) {
                chars_[k].x -= shift;
                chars_[k].line = line;
            }
            x = ch.x;
        }
        x += ch.width;
    }
    lineWidths_.push_back(contentWidth(lineStart, chars_.size()));
    // A trailing newline counts: "ab\n" has two lines, the second of width 0. Empty text has no
    // lines, though lineWidths_ still holds one entry.
    lineCount_ = chars_.empty() ? 0 : line + 1;
    const float lineHeight = metrics.lineHeight * settings_.lineSpacing * scale;
    // descent is negative, so this is the sum of both extents. With ascent 16, descent -4, line
    // height 24 and spacing 1, three lines take 20 + 2 * 24 = 68.
    const float firstLine = (metrics.ascent - metrics.descent) * scale;
    preferred_.x = lineWidths_.empty() ? 0.0f : *std::max_element(lineWidths_.begin(), lineWidths_.end());
    preferred_.y = lineCount_ == 0 ? 0.0f : firstLine + static_cast<float>(lineCount_ - 1) * lineHeight;
}

bool TextLayout::LastLineIsOneWord() const {
    if (lineCount_ < 2) return false;
    std::size_t end = chars_.size();
    while (end > 0 && chars_[end - 1].codePoint == U' ') --end;
    std::size_t start = end;
    while (start > 0 && chars_[start - 1].line == lineCount_ - 1) --start;
    // Words are whatever the break rules separate, so two ideographs side by side already count as
    // more than one.
    for (std::size_t i = start + 1; i < end; ++i)
        if (LineBreak::Allowed(chars_[i - 1].codePoint, chars_[i].codePoint)) return false;
    return true;
}

void TextLayout::KeepLastWordCompany(int pixelSize, float width) {
    if (!LastLineIsOneWord()) return;
    // The line before gives its last word to the lone one, unless that makes another line.
    const int lines = lineCount_;
    // The last opportunity inside the line before wins: "the quick brown" over "fox" becomes "the
    // quick" over "brown fox". Both neighbours must be on that line, since a break at its start
    // already exists.
    std::size_t take = 0;
    for (std::size_t i = 1; i < chars_.size(); ++i)
        if (chars_[i].line == lines - 2 && chars_[i - 1].line == lines - 2 &&
            LineBreak::Allowed(chars_[i - 1].codePoint, chars_[i].codePoint))
            take = i;
    if (take == 0) return;
    forcedBreak_ = take;
    Measure(pixelSize, width, true);
    forcedBreak_ = 0;
    // Text split by a newline, such as "one two" over "three", would grow to three lines here, so
    // the forced break is undone. forcedBreak_ is already 0, and the next Measure restores the
    // plain wrapping.
    if (lineCount_ == lines && !LastLineIsOneWord()) return;
    Measure(pixelSize, width, true);
}

glm::vec4 TextLayout::InkBounds() const {
    bool any = false;
    glm::vec4 bounds(0.0f);
    for (const TextQuad& quad : quads_) {
        // Blank quads are points at the pen and would widen the box. With nothing visible the
        // result is all zeros.
        if (quad.page < 0) continue;
        const glm::vec4 box{quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y};
        if (!any) {
            bounds = box;
            any = true;
            continue;
        }
        bounds = {std::min(bounds.x, box.x), std::min(bounds.y, box.y), std::max(bounds.z, box.z),
                  std::max(bounds.w, box.w)};
    }
    return bounds;
}

void TextLayout::Append(DrawList& list, SortKey key, const glm::mat4& toWorld, const Color& tint,
                        BlendMode blend, const glm::vec4* clip) const {
    if (!font_ || quads_.empty()) return;
    // Must come before the PageTexture calls, as a new page has no texture until it is flushed.
    font_->Atlas().Flush();
    // Blank characters borrow the first page so that they never split a batch.
    const Texture* blankTexture = font_->Atlas().PageTexture(0);
    auto emit = [&](const TextQuad& quad, glm::vec2 offset, const Color& color, std::uint32_t sub) {
        const Texture* texture = quad.page >= 0 ? font_->Atlas().PageTexture(quad.page) : blankTexture;
        Vertex corners[4];
        const glm::vec2 uvs[4] = {
            {quad.uv.x, quad.uv.y}, {quad.uv.z, quad.uv.y}, {quad.uv.z, quad.uv.w}, {quad.uv.x, quad.uv.w}};
        // Clamped before the conversion, since a float outside the byte range has no defined
        // result; adding 0.5 rounds, so 0.5 becomes 128.
        const auto r = static_cast<std::uint8_t>(std::clamp(color.r * tint.r, 0.0f, 1.0f) * 255.0f + 0.5f);
        const auto g = static_cast<std::uint8_t>(std::clamp(color.g * tint.g, 0.0f, 1.0f) * 255.0f + 0.5f);
        const auto b = static_cast<std::uint8_t>(std::clamp(color.b * tint.b, 0.0f, 1.0f) * 255.0f + 0.5f);
        const auto a = static_cast<std::uint8_t>(std::clamp(color.a * tint.a, 0.0f, 1.0f) * 255.0f + 0.5f);
        for (int i = 0; i < 4; ++i) {
            corners[i].position = Apply(toWorld, quad.corners[i] + offset);
            corners[i].r = r;
            corners[i].g = g;
            corners[i].b = b;
            corners[i].a = a;
            corners[i].uv = uvs[i];
        }
        key.sub = sub;
        list.AddQuad(key, texture, blend, corners, clip);
    };
    if (settings_.shadow) {
        for (const TextQuad& quad : quads_) {
            if (quad.page < 0) continue;
            Color color = settings_.shadowColor;
            // The shadow fades with its character: alpha 0.5 on a 0.5 shadow gives 0.25, before
            // the tint.
            color.a *= quad.color.a;
            emit(quad, settings_.shadowOffset, color, 0);
        }
    }
    if (settings_.outline && settings_.outlineWidth > 0.0f) {
        for (const TextQuad& quad : quads_) {
            if (quad.page < 0) continue;
            Color color = settings_.outlineColor;
            color.a *= quad.color.a;
            // The offset is added in layout units before toWorld, so the outline scales with the
            // text. Each direction costs one more quad per visible glyph.
            for (const auto& d : kOutlineDirections)
                emit(quad, glm::vec2(d[0], d[1]) * settings_.outlineWidth, color, 1);
        }
    }
    // Every character, blank ones too, so that the glyph quads are exactly one per character.
    for (const TextQuad& quad : quads_) emit(quad, glm::vec2(0.0f), quad.color, 2);
}

}  // namespace engine
