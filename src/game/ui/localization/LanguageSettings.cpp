/*
 * Holds the single LanguageSettings object, made on the first call and returned by reference, so
 * hooks filled in through one caller are seen by the others.
 */
#include "game/ui/localization/LanguageSettings.h"

LanguageSettings& LanguageSettings::Current() {
    static LanguageSettings settings;
    return settings;
}
