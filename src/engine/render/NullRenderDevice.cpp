/*
 * Stands in for a real back end by counting textures, batches and triangles instead of drawing
 * them.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/render/DrawList.h"

namespace engine {

void* NullRenderDevice::CreateTexture(const Image& image, const std::string& name) {
    ++liveTextures_;
    // Every texture gets this same non-null address, so a handle cannot tell two textures apart.
    return &token_;
}

void* NullRenderDevice::CreateTargetTexture(int width, int height) {
    ++liveTextures_;
    return &token_;
}

void NullRenderDevice::DestroyTexture(void* handle) {
    if (handle && liveTextures_ > 0) --liveTextures_;
}

void NullRenderDevice::Draw(const DrawList& list, const glm::mat3& worldToPixels) {
    batches_ += list.Items().size();
    triangles_ += list.Indices().size() / 3;
}

}  // namespace engine
