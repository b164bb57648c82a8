/*
 * Asks fontconfig for the installed file nearest to a family and style, and accepts the answer
 * only if its family name contains the wanted one, ignoring case.
 */
#include "engine/render/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

std::string FontFinder::Find(std::string_view family, std::string_view style) {
    std::string result;
    if (!FcInit()) return result;
    FcPattern* pattern = FcPatternCreate();
    // The pattern keeps its own copy of each string, so the temporaries may end with the
    // statement.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    if (!style.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(std::string(style).c_str()));
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult outcome = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &outcome)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            Lower(reinterpret_cast<const char*>(matchedFamily)).find(Lower(family)) != std::string::npos) {
            // Copied out while match is alive, since file points into it. The style found is not
            // compared.
            result = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

}  // namespace engine
