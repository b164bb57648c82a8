#include "engine/render/text/FontFace.h"

namespace engine {

namespace {
FontFace::Loader& CurrentLoader() {
    static FontFace::Loader loader;
    return loader;
}
}  // namespace

void FontFace::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    if (!CurrentLoader()) return nullptr;
    return CurrentLoader()(path);
}

}  // namespace engine
