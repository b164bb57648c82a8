#pragma once

#include <string>
#include <string_view>

// The texts the runtime hands to the platform as they are (the consent dialog), translated by the
// localization, which sits above the runtime and fills this at start-up. Without it, or before the
// localization runs, a key is its own text.
namespace platformtexts {

using Translator = std::string (*)(std::string_view key);

void SetTranslator(Translator translator);
std::string Translate(std::string_view key);

}  // namespace platformtexts
