/*
 * Resolves font names to shared Font objects and caches what their faces produce. Get looks among
 * the registered fonts first, then falls back to one shared font that is built on the first
 * request needing it. GetGlyph picks the first face holding the character, renders it once per
 * size and puts the picture in the font's atlas, so later requests are map lookups. A face carries
 * one current pixel size, so it is set again before each measurement or rendering.
 */
#include "engine/render/text/Font.h"

#include "base/Log.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/FontFinder.h"

#include <mutex>

namespace engine {

namespace {
std::shared_ptr<Font>& Shared() {
    static std::shared_ptr<Font> font;
    return font;
}
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Registered() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    return fonts;
}
bool& Tried() {
    static bool tried = false;
    return tried;
}
}  // namespace

Font::Font(std::string name, std::vector<std::unique_ptr<FontFace>> faces) : name_(std::move(name)), faces_(std::move(faces)) {}

// Defined here because destroying the faces needs the full FontFace type, which the header only
// declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Get(std::string_view name) {
    if (!name.empty()) {
        auto found = Registered().find(name);
        if (found != Registered().end()) return found->second;
    }
    if (!Tried()) {
        // Set before the attempt, so a failed search is not repeated on each call; only
        // ResetShared allows another.
        Tried() = true;
        std::vector<std::unique_ptr<FontFace>> faces;
        for (const auto& [family, style] : {std::pair{"Comfortaa", "Bold"}, std::pair{"WenQuanYi Micro Hei", ""}}) {
            const std::string path = FontFinder::Find(family, style);
            auto face = path.empty() ? nullptr : FontFace::Load(path);
            if (face) {
                faces.push_back(std::move(face));
            } else {
                base::Log::Errorf("font {} {} is not installed or could not be opened", family, style);
            }
        }
        if (!faces.empty()) Shared() = std::make_shared<Font>("Comfortaa Bold", std::move(faces));
    }
    return Shared();
}

void Font::Register(std::string_view name, std::shared_ptr<Font> font) {
    if (font) {
        Registered()[std::string(name)] = std::move(font);
    } else if (auto found = Registered().find(name); found != Registered().end()) {
        Registered().erase(found);
    }
}

bool Font::IsRegistered(std::string_view name) { return Registered().find(name) != Registered().end(); }

std::shared_ptr<Font> Font::FromFiles(std::string name, const std::vector<std::shared_ptr<const std::string>>& files) {
    std::vector<std::unique_ptr<FontFace>> faces;
    for (const auto& bytes : files)
        if (auto face = FontFace::LoadBytes(bytes)) faces.push_back(std::move(face));
    if (faces.empty()) return nullptr;
    return std::make_shared<Font>(std::move(name), std::move(faces));
}

void Font::ResetShared() {
    Registered().clear();
    Shared().reset();
    Tried() = false;
}

FontFace* Font::FaceFor(char32_t codePoint, Source& source) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i]->HasGlyph(codePoint)) {
            // Index 0 counts as primary, whichever file opened first: faces that failed to load
            // leave no gap.
            source = i == 0 ? Source::Primary : Source::Fallback;
            return faces_[i].get();
        }
    }
    source = Source::Missing;
    return nullptr;
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
    // Size in the high half, character in the low: 'A' (0x41) at 32 pixels gives 0x2000000041.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    Glyph glyph;
    FontFace* face = FaceFor(codePoint, glyph.source);
    if (face) {
        face->SetPixelSize(pixelSize);
        glyph.advance = face->Advance(codePoint);
        GlyphBitmap bitmap;
        // Spaces and other blank glyphs have an advance and no picture.
        if (codePoint > U' ' && face->Render(codePoint, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
            // A picture too large for a page comes back with page -1, and text then treats the
            // glyph as blank while keeping its advance.
            const GlyphAtlas::Slot slot = atlas_.Add(bitmap);
            glyph.page = slot.page;
            glyph.uv = slot.uv;
            glyph.left = static_cast<float>(bitmap.left);
            glyph.top = static_cast<float>(bitmap.top);
            glyph.width = static_cast<float>(bitmap.width);
            glyph.height = static_cast<float>(bitmap.height);
        }
    }
    // Missing characters are cached too. Map nodes stay put, so returned references survive later
    // insertions.
    return glyphs_.emplace(key, glyph).first->second;
}

float Font::Kerning(char32_t previous, char32_t next, int pixelSize) {
    Source a, b;
    FontFace* face = FaceFor(previous, a);
    // A pair drawn from two different faces has no common kerning, so it gets none.
    if (!face || face != FaceFor(next, b)) return 0.0f;
    face->SetPixelSize(pixelSize);
    return face->Kerning(previous, next);
}

const Font::Metrics& Font::GetMetrics(int pixelSize) {
    auto found = metrics_.find(pixelSize);
    if (found != metrics_.end()) return found->second;
    Metrics metrics;
    if (!faces_.empty()) {
        // The first face alone sets the metrics, so a line keeps its height when some glyphs come
        // from a fallback.
        FontFace& face = *faces_.front();
        face.SetPixelSize(pixelSize);
        metrics = {face.Ascent(), face.Descent(), face.LineHeight()};
    }
    return metrics_.emplace(pixelSize, metrics).first->second;
}

}  // namespace engine
