#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderDevice;

// Pixels in RGBA8, straight alpha, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    // Decodes PNG or JPEG bytes; an empty image when the bytes are not one of those, or when
    // their header asks for more than kMaxSide pixels a side or kMaxPixels in all (a small
    // download must not claim gigabytes).
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 4096 * 4096;
    static Image Decode(const std::uint8_t* bytes, std::size_t size);
    bool SavePng(const std::string& path) const;
    std::vector<std::uint8_t> EncodePng() const;
    std::uint8_t AlphaAt(int x, int y) const { return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// A picture on the render device. Textures are shared by the sprites cut from them and freed with
// their last user. The CPU copy is kept only when asked for (alpha hit tests, read-back).
class Texture {
public:
    // Uploads through the current render device; headless runs keep the size and CPU copy only.
    static std::shared_ptr<Texture> Create(Image image, std::string name, bool keepCpuCopy = false);
    // A texture that cameras draw into (render to texture); its pixels are read back into the
    // CPU copy after each render.
    static std::shared_ptr<Texture> CreateTarget(int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsTarget() const { return target_; }
    const Image* CpuCopy() const { return cpu_.width > 0 ? &cpu_ : nullptr; }
    // Back-end handle (opaque to everything outside engine/sdl); null when the texture was made
    // on a device that has since been replaced (a window closed and opened again).
    void* DeviceHandle() const { return OnCurrentDevice() ? deviceHandle_ : nullptr; }
    bool OnCurrentDevice() const;
    // Replaces the pixels (same size or new size), e.g. after a blur or a render-to-texture.
    void Update(Image image);

private:
    Texture() = default;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    Image cpu_;
    void* deviceHandle_ = nullptr;
    RenderDevice* device_ = nullptr;
    std::uint64_t deviceSerial_ = 0;
    bool keepsCpu_ = false;
    bool target_ = false;
};

}  // namespace engine
