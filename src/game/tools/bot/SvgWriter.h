#pragma once

#include <string>
#include <string_view>

// Builds a small SVG picture from rectangles, lines, circles and text: enough for the bot
// report's bars and boxes. Coordinates are in pixels, y downward, as SVG has them.
class SvgWriter {
public:
    SvgWriter(int width, int height);

    void Rect(float x, float y, float w, float h, std::string_view fill, std::string_view stroke = "none");
    void Line(float x1, float y1, float x2, float y2, std::string_view stroke, float width = 1.0f);
    void Circle(float cx, float cy, float r, std::string_view fill);
    // Text is escaped; anchor is "start", "middle" or "end".
    void Text(float x, float y, std::string_view text, float size = 12.0f, std::string_view anchor = "start",
              std::string_view fill = "#222");

    std::string Finish() const;

private:
    int _width;
    int _height;
    std::string _body;
};
