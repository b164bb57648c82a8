#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

// A picture in memory, in the pixel layout the SVG renderer draws into (premultiplied ARGB).
class Image {
public:
    Image() = default;
    Image(int width, int height);

    // Renders an SVG at `scale` pixels per SVG unit; the size is rounded up to whole pixels.
    // `units` receives the SVG's own size. Throws a PackError naming the file when it cannot.
    static Image FromSvg(const std::filesystem::path& file, float scale, float* unitsWidth, float* unitsHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int x, int y, std::uint32_t pixel) { pixels_[static_cast<size_t>(y) * width_ + x] = pixel; }

    // Copies `source` with its top-left corner at (x, y), then repeats its outermost rows and
    // columns `extrude` pixels outwards, so that filtering at a region's edge never reads a neighbour.
    void Place(const Image& source, int x, int y, int extrude);
    // Draws `top` over this picture of the same size (premultiplied "over").
    void Over(const Image& top);
    // The picture painted in one colour by its lightness: black stays black, middle grey becomes
    // `rgb` (0xRRGGBB) and white stays white, so a grey drawing keeps its shading, outline and
    // highlights in the new colour. Alpha is kept.
    Image Tinted(std::uint32_t rgb) const;
    std::string EncodePng() const;
    // Flattened onto black (an opaque picture keeps its colours), without alpha; quality 1..100.
    std::string EncodeJpeg(int quality) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace packer
