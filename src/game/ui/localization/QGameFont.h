#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct FontFile;
}

// A text font of the game as the data names it ("DR_Black", "GodoB", or the system's
// "Fonts/Arial Black"): its faces in fallback order, read from bundle "common" or a language's
// bundle, and the size it was asked for (0 when the label's own size counts).
struct QGameFont {
    std::string name;
    int size = 0;
    std::vector<std::shared_ptr<const engine::FontFile>> faces;
};
