/*
 * Looks a font family up through fontconfig and returns its file and face index only when the
 * match really carries the requested name, ignoring case.
 */
#include "engine/gui/imgui/ImGuiFont.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Comparing with both end iterators makes "Sans" and "Sans Mono" differ. tolower needs the
// unsigned char cast because UTF-8 bytes can be negative as char.
bool SameFamily(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<ImGuiFont::File> ImGuiFont::Find(std::string_view family) {
    if (!FcInit()) return std::nullopt;
    const std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<File> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // fontconfig always answers with something; only the family asked for will do.
    bool familyMatches = false;
    // One font can list several family names, for instance in different languages, so each is
    // compared.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
        familyMatches = familyMatches || SameFamily(reinterpret_cast<const char*>(matchedFamily), family);
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file string belongs to match, so the path is copied before FcPatternDestroy frees
        // it.
        found = File{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace engine
