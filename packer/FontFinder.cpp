#include "packer/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <strings.h>
#include <utility>

namespace packer {

namespace {

std::optional<std::filesystem::path> Lookup(FcConfig* config, const std::string& family, const std::string& style) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<std::filesystem::path> found;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        bool same = false;
        // A family has names in several languages; any of them may be the one asked for.
        for (int index = 0; FcPatternGetString(match, FC_FAMILY, index, &matchedFamily) == FcResultMatch; ++index)
            same = same || strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0;
        if (same && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = std::filesystem::path(reinterpret_cast<const char*>(file));
        FcPatternDestroy(match);
    }
    return found;
}

}  // namespace

std::optional<std::filesystem::path> FontFinder::Find(const std::string& family, const std::string& style) {
    // A configuration of our own, freed after use, keeps fontconfig's process-wide state out of
    // the packer; each font is looked up once a run.
    static std::map<std::pair<std::string, std::string>, std::optional<std::filesystem::path>> found;
    auto key = std::make_pair(family, style);
    auto known = found.find(key);
    if (known != found.end()) return known->second;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    auto file = Lookup(config, family, style);
    FcConfigDestroy(config);
    return found[key] = file;
}

}  // namespace packer
