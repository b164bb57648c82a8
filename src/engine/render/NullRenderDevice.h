#pragma once

#include "engine/render/RenderDevice.h"

#include <cstddef>

namespace engine {

// The device of headless runs: no window and no pixels, but a size, so that cameras, layout and
// hit tests behave as on screen. It counts what it was given, which tests read.
class NullRenderDevice : public RenderDevice {
public:
    explicit NullRenderDevice(glm::ivec2 size = {1080, 1920}) : size_(size) {}

    bool HasPixels() const override { return false; }
    void* CreateTexture(const Image& image, const std::string& name) override;
    void UpdateTexture(void* handle, const Image& image) override {}
    void DestroyTexture(void* handle) override;
    void* CreateTargetTexture(int width, int height) override;
    glm::ivec2 OutputSize() const override { return size_; }
    // A headless run stands for a window that was resized.
    void SetOutputSize(glm::ivec2 size) { size_ = size; }
    void BeginFrame(const glm::vec4& clearColor) override {}
    void BeginTarget(Texture& target, const glm::vec4& clearColor) override {}
    void Draw(const DrawList& list, const glm::mat3& worldToPixels) override;
    void EndTarget() override {}
    void Present() override { ++frames_; }
    Image ReadPixels() override { return {}; }

    std::size_t Batches() const { return batches_; }
    std::size_t Triangles() const { return triangles_; }
    std::size_t Frames() const { return frames_; }
    std::size_t LiveTextures() const { return liveTextures_; }

private:
    glm::ivec2 size_;
    std::size_t batches_ = 0;
    std::size_t triangles_ = 0;
    std::size_t frames_ = 0;
    std::size_t liveTextures_ = 0;
    char token_ = 0;
};

}  // namespace engine
