#pragma once

#include "engine/render/RenderDevice.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

// The render device on an SDL_Renderer: textures are SDL textures, and each batch of the sorted
// draw list is one SDL_RenderGeometry call with its texture, blend mode and clip rectangle.
class SdlRenderDevice : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    void* CreateTexture(const Image& image, const std::string& name) override;
    void UpdateTexture(void* handle, const Image& image) override;
    void DestroyTexture(void* handle) override;
    void* CreateTargetTexture(int width, int height) override;
    glm::ivec2 OutputSize() const override;
    void BeginFrame(const glm::vec4& clearColor) override;
    void BeginTarget(Texture& target, const glm::vec4& clearColor) override;
    void Draw(const DrawList& list, const glm::mat3& worldToPixels) override;
    void EndTarget() override;
    void Present() override;
    Image ReadPixels() override;

    // Batches (SDL_RenderGeometry calls) of the last frame.
    std::size_t LastFrameBatches() const { return lastFrameBatches_; }

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::size_t batches_ = 0;
    std::size_t lastFrameBatches_ = 0;
    void (*finish_)() = nullptr;  // the GL's wait for queued drawing, where presenting does not wait
};

}  // namespace engine::sdl
