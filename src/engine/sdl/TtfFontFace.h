#pragma once

#include "engine/render/text/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// A font file opened with SDL_ttf; one TTF_Font whose size changes as glyphs are asked for.
class TtfFontFace : public FontFace {
public:
    static std::unique_ptr<FontFace> Open(const std::string& path);
    static std::unique_ptr<FontFace> OpenBytes(std::shared_ptr<const std::string> bytes);
    // Makes FontFace::Load and LoadBytes open fonts with SDL_ttf (initialising it once).
    static void Install();
    ~TtfFontFace() override;

    void SetPixelSize(int size) override;
    bool HasGlyph(char32_t codePoint) const override;
    float Advance(char32_t codePoint) override;
    float Kerning(char32_t previous, char32_t next) override;
    float Ascent() override;
    float Descent() override;
    float LineHeight() override;
    bool Render(char32_t codePoint, GlyphBitmap& out) override;

private:
    explicit TtfFontFace(TTF_Font* font) : font_(font) {}
    TTF_Font* font_;
    int size_ = 0;
    std::shared_ptr<const std::string> bytes_;  // what a face opened from memory reads
};

}  // namespace engine::sdl
