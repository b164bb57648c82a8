#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A glyph's coverage and where it sits: the bitmap's top left relative to the pen position on
// the baseline (x right, y up), in pixels of the size it was rendered at.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> alpha;  // width * height, rows top to bottom
};

// One font file, open at a changeable pixel size. engine/sdl provides the SDL_ttf implementation
// through SetLoader; the text layout only sees this interface.
class FontFace {
public:
    virtual ~FontFace() = default;

    virtual void SetPixelSize(int size) = 0;
    virtual bool HasGlyph(char32_t codePoint) const = 0;
    // At the current size. Advance and kerning in pixels.
    virtual float Advance(char32_t codePoint) = 0;
    virtual float Kerning(char32_t previous, char32_t next) = 0;
    virtual float Ascent() = 0;
    virtual float Descent() = 0;  // negative: below the baseline
    virtual float LineHeight() = 0;
    virtual bool Render(char32_t codePoint, GlyphBitmap& out) = 0;

    using Loader = std::function<std::unique_ptr<FontFace>(const std::string& path)>;
    static void SetLoader(Loader loader);
    // Opens a font file through the registered loader; null when there is none or it fails.
    static std::unique_ptr<FontFace> Load(const std::string& path);

    // Font files a bundle carries: the face reads the bytes, which it keeps alive.
    using BytesLoader = std::function<std::unique_ptr<FontFace>(std::shared_ptr<const std::string> bytes)>;
    static void SetBytesLoader(BytesLoader loader);
    static std::unique_ptr<FontFace> LoadBytes(std::shared_ptr<const std::string> bytes);
};

}  // namespace engine
