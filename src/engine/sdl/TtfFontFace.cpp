/*
 * Measures characters and draws them into alpha bitmaps with SDL_ttf. Install hands the two
 * openers to FontFace as its loaders, and each opener starts the library if needed and wraps a
 * single TTF_Font. Metrics and bitmaps are read from that font at its present size, so
 * SetPixelSize has to come before measuring or rendering at another size.
 */
#include "engine/sdl/TtfFontFace.h"

#include "base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

std::unique_ptr<FontFace> TtfFontFace::Open(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        base::Log::Errorf("font rendering could not start: {}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), 32);
    if (!font) {
        base::Log::Errorf("font {} could not be opened: {}", path, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto face = std::unique_ptr<TtfFontFace>(new TtfFontFace(font));
    face->size_ = 32;
    return face;
}

std::unique_ptr<FontFace> TtfFontFace::OpenBytes(std::shared_ptr<const std::string> bytes) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        base::Log::Errorf("font rendering could not start: {}", TTF_GetError());
        return nullptr;
    }
    // The RWops reads the string's memory in place, without a copy, so the bytes must live as long
    // as the font.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 hands the source to SDL_ttf, which closes it with the font, or at once when opening
    // fails.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, 32) : nullptr;
    if (!font) {
        base::Log::Errorf("font of {} bytes could not be opened: {}", bytes->size(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto face = std::unique_ptr<TtfFontFace>(new TtfFontFace(font));
    face->size_ = 32;
    // Shares ownership of the bytes; the destructor closes the font before this member lets go of
    // them.
    face->bytes_ = std::move(bytes);
    return face;
}

void TtfFontFace::Install() {
    FontFace::SetLoader(&TtfFontFace::Open);
    FontFace::SetBytesLoader(&TtfFontFace::OpenBytes);
}

TtfFontFace::~TtfFontFace() {
    // After TTF_Quit the font can no longer be closed, so a face that outlives the library skips
    // the call.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

void TtfFontFace::SetPixelSize(int size) {
    // Setting a size makes SDL_ttf drop its cached glyphs, so an unchanged size returns early.
    if (size == size_ || size <= 0) return;
    TTF_SetFontSize(font_, size);
    size_ = size;
}

bool TtfFontFace::HasGlyph(char32_t codePoint) const { return TTF_GlyphIsProvided32(font_, codePoint) != 0; }

float TtfFontFace::Advance(char32_t codePoint) {
    int minX, maxX, minY, maxY, advance = 0;
    if (TTF_GlyphMetrics32(font_, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0.0f;
    return static_cast<float>(advance);
}

float TtfFontFace::Kerning(char32_t previous, char32_t next) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous, next));
}

float TtfFontFace::Ascent() { return static_cast<float>(TTF_FontAscent(font_)); }

// SDL_ttf gives the descent as a negative number, since it lies below the baseline.
float TtfFontFace::Descent() { return static_cast<float>(TTF_FontDescent(font_)); }

float TtfFontFace::LineHeight() { return static_cast<float>(TTF_FontLineSkip(font_)); }

bool TtfFontFace::Render(char32_t codePoint, GlyphBitmap& out) {
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // RGBA32 fixes the byte order as R, G, B, A on any platform, so alpha is byte 3 of each pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    // The surface is a cell whose top row lies on the ascent line; keep only the inked box.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // The box starts inside out, so a glyph without ink, such as a space, leaves x1 below x0 and
    // returns true with an empty bitmap.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (pixels[y * surface->pitch + x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    out = {};
    if (x1 >= x0 && y1 >= y0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        int minX = 0, maxX, minY, maxY, advance;
        // With minX -2 and ink from column 0, left becomes -2; with minX 3 the cell starts at the
        // pen and x0 alone holds the offset. If the call fails, minX stays 0.
        TTF_GlyphMetrics32(font_, codePoint, &minX, &maxX, &minY, &maxY, &advance);
        // A glyph reaching left of the pen starts its cell at the pen's left, at minX.
        out.left = x0 + std::min(minX, 0);
        // Distance from the baseline up to the first inked row: an ascent of 30 with ink from row
        // 8 gives 22.
        out.top = TTF_FontAscent(font_) - y0;
        out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // Source rows are stepped by pitch, which may exceed four bytes per pixel times
                // the width; the output rows are packed.
                out.alpha[static_cast<std::size_t>(y) * out.width + x] = pixels[(y0 + y) * surface->pitch + (x0 + x) * 4 + 3];
            }
        }
    }
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace engine::sdl
