/*
 * Collects shapes as lines of SVG markup in _body, in call order, and Finish wraps them into a
 * complete document. SVG paints in document order, so a later shape covers an earlier one.
 */
#include "game/tools/bot/SvgWriter.h"

#include <fmt/format.h>

namespace {

// Looks at each input character once, so the ampersands it writes are not escaped again: a<b
// becomes a&lt;b. The quote is covered because colours and anchors land inside quoted attributes.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

SvgWriter::SvgWriter(int width, int height) : _width(width), _height(height) {}

void SvgWriter::Rect(float x, float y, float w, float h, std::string_view fill, std::string_view stroke) {
    // Coordinates are rounded to one decimal, so 12.34 is written as 12.3.
    _body +=
        fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}" stroke="{}"/>)",
                    x, y, w, h, Escape(fill), Escape(stroke));
    _body += '\n';
}

void SvgWriter::Line(float x1, float y1, float x2, float y2, std::string_view stroke, float width) {
    _body += fmt::format(
        R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="{:.1f}"/>)", x1,
        y1, x2, y2, Escape(stroke), width);
    _body += '\n';
}

void SvgWriter::Circle(float cx, float cy, float r, std::string_view fill) {
    _body +=
        fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}"/>)", cx, cy, r, Escape(fill));
    _body += '\n';
}

void SvgWriter::Text(float x, float y, std::string_view text, float size, std::string_view anchor,
                     std::string_view fill) {
    _body += fmt::format(
        R"(<text x="{:.1f}" y="{:.1f}" font-family="sans-serif" font-size="{:.1f}" text-anchor="{}" fill="{}">{}</text>)",
        x, y, size, Escape(anchor), Escape(fill), Escape(text));
    _body += '\n';
}

std::string SvgWriter::Finish() const {
    // The white rectangle comes first and so lies under every shape. _body goes in as an argument,
    // so braces in a text are not taken for placeholders.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<rect x=\"0\" y=\"0\" width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n{2}</svg>\n",
        _width, _height, _body);
}
