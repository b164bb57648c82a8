#pragma once

#include "engine/render/text/GlyphAtlas.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;

// A font as text asks for it: a primary face with per-glyph fallback to the next faces, and the
// glyphs rendered so far at each pixel size. The game's one family is Comfortaa Bold falling back
// to WenQuanYi Micro Hei, which between them cover every language the game ships.
class Font {
public:
    // Which face a glyph came from; Missing when none has it (drawn as nothing, never as a box).
    enum class Source { Primary, Fallback, Missing };

    struct Glyph {
        float advance = 0.0f;  // pixels at the size asked for
        float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
        int page = -1;
        glm::vec4 uv{0.0f};
        Source source = Source::Missing;
    };
    struct Metrics {
        float ascent = 0.0f, descent = 0.0f, lineHeight = 0.0f;
    };

    Font(std::string name, std::vector<std::unique_ptr<FontFace>> faces);
    ~Font();

    // The font registered under a font name of the data ("DR_Black", "GodoB"); any other name,
    // and the empty one, is the shared game font. Null when no face could be opened.
    static std::shared_ptr<Font> Get(std::string_view name = "");
    // Makes `name` draw with `font` from now on; null forgets the name.
    static void Register(std::string_view name, std::shared_ptr<Font> font);
    static bool IsRegistered(std::string_view name);
    // A font of face files in fallback order, as bundles carry them; null when none opens.
    static std::shared_ptr<Font> FromFiles(std::string name, const std::vector<std::shared_ptr<const std::string>>& files);
    // Forgets the shared font and the registered ones (tests that swap the face loader).
    static void ResetShared();

    const std::string& Name() const { return name_; }
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    float Kerning(char32_t previous, char32_t next, int pixelSize);
    const Metrics& GetMetrics(int pixelSize);
    GlyphAtlas& Atlas() { return atlas_; }

private:
    FontFace* FaceFor(char32_t codePoint, Source& source);

    std::string name_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    GlyphAtlas atlas_;
    std::map<std::uint64_t, Glyph> glyphs_;
    std::map<int, Metrics> metrics_;
};

}  // namespace engine
