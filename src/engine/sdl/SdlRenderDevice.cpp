/*
 * Draws through an SDL_Renderer that it is given and does not destroy. A frame runs from
 * BeginFrame through calls of Draw to Present, and BeginTarget and EndTarget enclose drawing into
 * a texture. Draw moves the vertices to pixels on the CPU, in a buffer kept between calls, and
 * then sends the list batch by batch. Texture handles are plain SDL_Texture pointers, which the
 * caller gives back through DestroyTexture.
 */
#include "engine/sdl/SdlRenderDevice.h"

#include "base/Log.h"
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine::sdl {

namespace {

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Premultiplied:
            // Premultiplied colours already contain their alpha, so the source factor is one.
            // Half-transparent white is stored as 0.5; over white it gives 0.5 + 1.0 * 0.5 = 1.0,
            // where the Alpha mode would multiply it again and give 0.75.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Clamps first, because converting a float outside the byte's range is undefined, then rounds to
// the nearest step: 0.5 gives 128 and 1.0 gives 255.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    // Offscreen, a present swaps nothing, so nothing makes the driver wait for a frame: a software
    // GL queues frame after frame and holds every queued frame's memory until it catches up.
    // Waiting for the frame at present keeps one frame in flight, as a real window's swap does.
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // The name stays null if the query fails, hence the check. The prefix also matches SDL's
    // OpenGL ES renderers, such as "opengles2".
    const bool gl = info.name && std::string_view(info.name).starts_with("opengl");
    if (gl && driver && std::string_view(driver) == "offscreen") {
        finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

SdlRenderDevice::~SdlRenderDevice() {
    // Clears the current device only if it is this one, so that destroying an old device leaves a
    // newer current one in place.
    if (RenderDevice::Current() == this) RenderDevice::SetCurrent(nullptr);
}

void* SdlRenderDevice::CreateTexture(const Image& image, const std::string& name) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        base::Log::Errorf("texture \"{}\" ({} x {}) could not be made: {}", name, image.width, image.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    UpdateTexture(texture, image);
    return texture;
}

void SdlRenderDevice::UpdateTexture(void* handle, const Image& image) {
    // SDL will read height rows of width * 4 bytes, so a shorter buffer would be read past its
    // end; a 2 x 2 image needs 16 bytes. The update covers the whole texture, so the image must
    // have the texture's size.
    if (!handle || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4) return;
    SDL_UpdateTexture(static_cast<SDL_Texture*>(handle), nullptr, image.pixels.data(), image.width * 4);
}

void SdlRenderDevice::DestroyTexture(void* handle) {
    if (handle) SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
}

void* SdlRenderDevice::CreateTargetTexture(int width, int height) {
    // SDL lets only textures made with target access be drawn into, so a texture from
    // CreateTexture can't be used with BeginTarget.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        base::Log::Errorf("render target ({} x {}) could not be made: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

glm::ivec2 SdlRenderDevice::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlRenderDevice::BeginFrame(const glm::vec4& clearColor) {
    // The window becomes the target first, because the viewport and clip calls below act on the
    // current target.
    SDL_SetRenderTarget(renderer_, nullptr);
    // The whole output, also after a resize that the renderer has not caught up with yet.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b), Channel(clearColor.a));
    SDL_RenderClear(renderer_);
    // The finished count is kept before the new one starts. Batches drawn into targets ahead of
    // this call therefore belong to the frame that ends here.
    lastFrameBatches_ = batches_;
    batches_ = 0;
}

void SdlRenderDevice::BeginTarget(Texture& target, const glm::vec4& clearColor) {
    SDL_SetRenderTarget(renderer_, static_cast<SDL_Texture*>(target.DeviceHandle()));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b), Channel(clearColor.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::Draw(const DrawList& list, const glm::mat3& m) {
    const auto& source = list.Vertices();
    vertices_.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Vertex& v = source[i];
        SDL_Vertex& out = vertices_[i];
        // glm matrices are indexed by column, then row, so m[2] holds the offset. With a scale of
        // 2 and an offset of (10, 20), the point (3, 4) lands on (16, 28).
        out.position.x = m[0][0] * v.position.x + m[1][0] * v.position.y + m[2][0];
        out.position.y = m[0][1] * v.position.x + m[1][1] * v.position.y + m[2][1];
        out.color = SDL_Color{v.r, v.g, v.b, v.a};
        out.tex_coord.x = v.uv.x;
        out.tex_coord.y = v.uv.y;
    }
    // SDL_RenderGeometry takes int indices here, so the list's index type must have the size of an
    // int.
    const int* indices = reinterpret_cast<const int*>(list.Indices().data());
    // Tells whether an earlier batch of this list left a clip rectangle set, so that it is lifted
    // only when needed.
    bool clipping = false;
    for (const DrawItem& item : list.Items()) {
        if (item.clipped) {
            // Open sides (a clip far beyond the screen) are held to a range that pixels fit in.
            const auto px = [](float v) { return std::clamp(v, -1e7f, 1e7f); };
            // x and z of the clip are its two horizontal edges, y and w its vertical ones. Only
            // the scale and offset of the matrix are used, so clipping needs a matrix without
            // rotation or shear.
            const float x0 = px(m[0][0] * item.clip.x + m[2][0]), x1 = px(m[0][0] * item.clip.z + m[2][0]);
            const float y0 = px(m[1][1] * item.clip.y + m[2][1]), y1 = px(m[1][1] * item.clip.w + m[2][1]);
            // A negative scale swaps the edges, so they are sorted again: with scale -2 and offset
            // 100, edges 10 and 30 become 80 and 40, which gives a range from 40 to 80.
            const int left = static_cast<int>(std::lround(std::min(x0, x1))), right = static_cast<int>(std::lround(std::max(x0, x1)));
            const int top = static_cast<int>(std::lround(std::min(y0, y1))), bottom = static_cast<int>(std::lround(std::max(y0, y1)));
            // An empty clip rectangle in SDL means no clipping at all, so an empty mask skips the batch.
            if (right <= left || bottom <= top) continue;
            const SDL_Rect rect{left, top, right - left, bottom - top};
            SDL_RenderSetClipRect(renderer_, &rect);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        auto* texture = static_cast<SDL_Texture*>(item.texture ? item.texture->DeviceHandle() : nullptr);
        const SDL_BlendMode blend = ToSdl(item.blend);
        // SDL takes the blend mode from the texture if there is one and from the renderer
        // otherwise. It is set for each batch because batches with different modes may share a
        // texture.
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        if (item.texture && !texture) continue;  // a texture that failed to upload draws nothing
        // Indices count from the start of the whole vertex array, so the whole array is passed and
        // only the index range moves: firstIndex 6 with indexCount 6 draws the third and fourth
        // triangles.
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices + item.firstIndex,
                           static_cast<int>(item.indexCount));
        ++batches_;
    }
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
}

// Goes back to the window, not to a target that was set before, so targets can't be nested.
void SdlRenderDevice::EndTarget() { SDL_SetRenderTarget(renderer_, nullptr); }

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
    // finish_ is null except on the offscreen GL path. It must come after the present, so that the
    // wait covers the whole frame.
    if (finish_) finish_();
}

// Reads the current target, or the window if none is set. A window has to be read before Present,
// since SDL doesn't keep the back buffer's contents after it. The clip rectangle is left switched
// off.
Image SdlRenderDevice::ReadPixels() {
    Image image;
    int w = 0, h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    if (w <= 0 || h <= 0) return image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4) != 0) {
        base::Log::Errorf("reading pixels back failed: {}", SDL_GetError());
        // Gives back an empty image, not the sized but unfilled one, so that a caller can tell the
        // failure by its size.
        return {};
    }
    return image;
}

}  // namespace engine::sdl
