#pragma once

#include <string>

namespace engine {

// A font file carried by a bundle ("comfortaa_bold", "wenquanyi_micro_hei"); the text renderer
// opens its faces from these bytes.
struct FontFile {
    std::string name;
    std::string fileName;  // with its extension: ".ttf" or ".ttc"
    std::string bytes;
};

}  // namespace engine
