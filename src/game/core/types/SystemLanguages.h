#pragma once

#include <string>
#include <utility>
#include <vector>

// The device languages the game has a code for: the platform's language code (as the native library
// reports it) and the game's code. A later platform code of the same game code wins a reverse
// look-up. "TH" is no game language: the localization answers it in English.
inline const std::vector<std::pair<std::string, std::string>>& SystemLanguageMap() {
    static const std::vector<std::pair<std::string, std::string>> map = {
        {"zhs", "CHS"}, {"zh", "CH"}, {"en", "EN"}, {"de", "DE"}, {"fr", "FR"}, {"it", "IT"}, {"ja", "JP"},
        {"ko", "KR"},   {"es", "ES"}, {"ru", "RU"}, {"uk", "RU"}, {"be", "RU"}, {"th", "TH"}, {"pt", "PT"},
        {"in", "IN"},   {"id", "IN"}, {"ms", "IN"}, {"nl", "DU"}, {"tr", "TR"},
    };
    return map;
}
