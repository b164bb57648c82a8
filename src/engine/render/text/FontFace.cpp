/*
 * Keeps two replaceable loader functions and opens faces through them, one from a path and one
 * from bytes held in memory.
 */
#include "engine/render/text/FontFace.h"

namespace engine {

namespace {
FontFace::Loader& CurrentLoader() {
    static FontFace::Loader loader;
    return loader;
}
FontFace::BytesLoader& CurrentBytesLoader() {
    static FontFace::BytesLoader loader;
    return loader;
}
}  // namespace

void FontFace::SetBytesLoader(BytesLoader loader) { CurrentBytesLoader() = std::move(loader); }

std::unique_ptr<FontFace> FontFace::LoadBytes(std::shared_ptr<const std::string> bytes) {
    // Null or empty bytes are turned away here, so the installed loader is called only with some
    // data.
    if (!CurrentBytesLoader() || !bytes || bytes->empty()) return nullptr;
    return CurrentBytesLoader()(std::move(bytes));
}

void FontFace::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    if (!CurrentLoader()) return nullptr;
    return CurrentLoader()(path);
}

}  // namespace engine
