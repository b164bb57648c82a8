/*
 * Keeps one process-wide translator pointer and passes each key through it, returning the key
 * unchanged while the pointer is null.
 */
#include "game/core/runtime/PlatformTexts.h"

namespace platformtexts {

namespace {
Translator& Current() {
    static Translator translator = nullptr;
    return translator;
}
}  // namespace

void SetTranslator(Translator translator) { Current() = translator; }

std::string Translate(std::string_view key) {
    Translator translator = Current();
    return translator ? translator(key) : std::string(key);
}

}  // namespace platformtexts
