/*
 * Softens and shrinks RGBA pictures on the CPU. Apply converts the bytes to floats with colour
 * multiplied by alpha, sends all rows and then all columns through BoxLine three times, and
 * divides the alpha out again as it writes the bytes back. Downscaled works alone, directly on the
 * bytes, and leaves its source untouched.
 */
#include "engine/render/Blur.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// One running-sum box pass along a line of `count` samples, `step` floats apart, 4 channels each.
void BoxLine(float* data, int count, int step, int radius, std::vector<float>& line) {
    // The results overwrite data, so the window reads from this copy; the caller passes the same
    // vector each time to reuse its storage.
    line.assign(static_cast<std::size_t>(count) * 4, 0.0f);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) line[i * 4 + c] = data[static_cast<std::ptrdiff_t>(i) * step + c];
    }
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int c = 0; c < 4; ++c) {
        float sum = 0.0f;
        // Edges repeat their last sample, as the texture sampler would clamp.
        for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, count - 1) * 4 + c];
        for (int i = 0; i < count; ++i) {
            data[static_cast<std::ptrdiff_t>(i) * step + c] = sum * scale;
            // Slides the window by one sample, so the cost does not depend on the radius. With
            // radius 1 and samples 10, 20, 30 the sum starts at 10 + 10 + 20 = 40, then gains 30
            // and loses 10 to give 60, a mean of 20 for the middle sample.
            sum += line[std::min(i + radius + 1, count - 1) * 4 + c] - line[std::max(i - radius, 0) * 4 + c];
        }
    }
}

}  // namespace

void Blur::Apply(Image& image, int radius) {
    if (radius <= 0 || image.width <= 0 || image.height <= 0) return;
    const int w = image.width, h = image.height;
    std::vector<float> buffer(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < buffer.size(); i += 4) {
        const float a = image.pixels[i + 3] / 255.0f;
        // Colour stays in 0..255 while alpha becomes 0..1: a red of 200 at alpha 51 is stored as
        // 40 and 0.2.
        for (int c = 0; c < 3; ++c) buffer[i + c] = image.pixels[i + c] * a;
        buffer[i + 3] = a;
    }
    std::vector<float> line;
    // Each pass uses half the radius, at least 1: a radius of 9 gives boxes of 9 samples, and
    // three passes reach 12 pixels.
    const int boxRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) BoxLine(buffer.data() + static_cast<std::size_t>(y) * w * 4, w, 4, boxRadius, line);
        // A column's neighbours lie one whole row apart, w * 4 floats.
        for (int x = 0; x < w; ++x) BoxLine(buffer.data() + static_cast<std::size_t>(x) * 4, h, w * 4, boxRadius, line);
    }
    for (std::size_t i = 0; i < buffer.size(); i += 4) {
        const float a = buffer[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Where no alpha reached the pixel there is nothing to divide by, and its colour
            // becomes black.
            const float value = a > 0.0f ? buffer[i + c] / a : 0.0f;
            // The cast truncates, so adding 0.5 rounds to nearest; the clamp keeps 255.5 within a
            // byte.
            image.pixels[i + c] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
        }
        image.pixels[i + 3] = static_cast<std::uint8_t>(std::clamp(a * 255.0f + 0.5f, 0.0f, 255.0f));
    }
}

Image Blur::Downscaled(const Image& image, int factor) {
    Image small;
    if (factor < 1 || image.width < factor || image.height < factor) return small;
    // Whole blocks only: 10 x 7 by a factor of 4 gives 2 x 1, leaving out the last two columns and
    // three rows.
    small.width = image.width / factor;
    small.height = image.height / factor;
    small.pixels.resize(static_cast<std::size_t>(small.width) * static_cast<std::size_t>(small.height) * 4);
    const int area = factor * factor;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += image.pixels[(static_cast<std::size_t>(y * factor + dy) *
                                                 static_cast<std::size_t>(image.width) +
                                             static_cast<std::size_t>(x * factor + dx)) *
                                                4 +
                                            static_cast<std::size_t>(c)];
                // The integer division rounds down: a block of 1, 2, 2, 2 gives 7 / 4 = 1.
                small.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(small.width) +
                              static_cast<std::size_t>(x)) *
                                 4 +
                             static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum / area);
            }
        }
    }
    return small;
}

}  // namespace engine
