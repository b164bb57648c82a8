/*
 * Renders SVG files into premultiplied pixels, combines and recolours such pictures, and encodes
 * them as PNG or JPEG. Every step works on one row-by-row array of 32-bit values with alpha in the
 * top byte, which is cairo's ARGB32 layout, so pixels pass to and from cairo by plain copying.
 * Trouble with a source SVG is thrown as a PackError that names the file, while a failed encoding
 * is a plain runtime_error, as no source file is known there.
 */
#include "packer/Image.h"

#include "packer/Diagnostics.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace packer {

// All pixels start at zero, which is fully transparent. The width is widened before the
// multiplication so that the product is not computed in int.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {}

Image Image::FromSvg(const std::filesystem::path& file, float scale, float* unitsWidth, float* unitsHeight) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw PackError(file.string(), 0, "SVG: " + message);
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        g_object_unref(handle);
        throw PackError(file.string(), 0, "SVG has no size: give the root element width and height or a viewBox");
    }
    *unitsWidth = static_cast<float>(width);
    *unitsHeight = static_cast<float>(height);
    // The small subtraction keeps float noise from adding a pixel: 100 units at scale 1.1f come to
    // about 110.000002, which would round up to 111 but gives 110 here. A tiny drawing still gets
    // one pixel.
    const int pixelsWide = std::max(1, static_cast<int>(std::ceil(width * scale - 1e-3)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::ceil(height * scale - 1e-3)));
    Image image(pixelsWide, pixelsHigh);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
    cairo_t* cr = cairo_create(surface);
    // The viewport keeps the unrounded size, so the drawing is not stretched to fill the last,
    // partly covered pixel.
    RsvgRectangle viewport{0, 0, width * scale, height * scale};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        throw PackError(file.string(), 0, "SVG: " + message);
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Copied row by row because cairo chooses the stride, which may be longer than the pixels of a
    // row.
    for (int y = 0; y < pixelsHigh; ++y)
        std::memcpy(&image.pixels_[static_cast<size_t>(y) * pixelsWide], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(pixelsWide) * 4);
    cairo_surface_destroy(surface);
    return image;
}

void Image::Place(const Image& source, int x, int y, int extrude) {
    for (int dy = -extrude; dy < source.height_ + extrude; ++dy) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) continue;
        // Clamping picks the nearest source pixel, which is what repeats the edges. With a width
        // of 4 and an extrude of 2, dx runs from -2 to 5 and reads columns 0, 0, 0, 1, 2, 3, 3, 3.
        // Target pixels are overwritten, not blended, and those outside this picture are skipped.
        const int sy = std::clamp(dy, 0, source.height_ - 1);
        for (int dx = -extrude; dx < source.width_ + extrude; ++dx) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) continue;
            Set(tx, ty, source.At(std::clamp(dx, 0, source.width_ - 1), sy));
        }
    }
}

void Image::Over(const Image& top) {
    if (top.width_ != width_ || top.height_ != height_) throw std::invalid_argument("layers differ in size");
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint32_t above = top.pixels_[i];
        const std::uint32_t keep = 255 - (above >> 24);
        const std::uint32_t below = pixels_[i];
        std::uint32_t out = 0;
        // Alpha goes through the same sum as the colours, and adding 127 rounds the division. With
        // alpha 128 above, keep is 127: a channel of 200 below adds 100, and an opaque alpha of
        // 255 adds 127, which makes 255 again.
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t channel =
                ((above >> shift) & 0xFF) + (((below >> shift) & 0xFF) * keep + 127) / 255;
            // The cap stops a sum above 255 from carrying into the next channel.
            out |= std::min<std::uint32_t>(channel, 255) << shift;
        }
        pixels_[i] = out;
    }
}

Image Image::Tinted(std::uint32_t rgb) const {
    Image out(width_, height_);
    const float tint[3] = {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                           static_cast<float>(rgb & 0xFF) / 255.0f};
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint32_t pixel = pixels_[i];
        const std::uint32_t alpha = pixel >> 24;
        // Such a pixel has no colour to recover and would divide by zero below; it is already zero
        // in the result.
        if (alpha == 0) continue;
        const float a = static_cast<float>(alpha) / 255.0f;
        // Dividing by alpha undoes the premultiplication, so that lightness is judged on the real
        // colour and not on how transparent the pixel is.
        const float r = static_cast<float>((pixel >> 16) & 0xFF) / 255.0f / a;
        const float g = static_cast<float>((pixel >> 8) & 0xFF) / 255.0f / a;
        const float b = static_cast<float>(pixel & 0xFF) / 255.0f / a;
        const float light = std::clamp(0.299f * r + 0.587f * g + 0.114f * b, 0.0f, 1.0f);
        std::uint32_t result = alpha << 24;
        for (int c = 0; c < 3; ++c) {
            // Two straight ramps that meet at the tint when light is 0.5. For a tint channel of
            // 0.8, a light of 0.25 gives 0.4 and a light of 0.75 gives 0.9.
            const float value = light < 0.5f ? tint[c] * 2.0f * light : tint[c] + (1.0f - tint[c]) * (2.0f * light - 1.0f);
            const auto channel = static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * a * 255.0f));
            // A premultiplied channel may not exceed its alpha. The shift puts c = 0, 1, 2 at bits
            // 16, 8 and 0, the red, green and blue order of tint.
            result |= std::min<std::uint32_t>(channel, alpha) << (16 - 8 * c);
        }
        out.pixels_[i] = result;
    }
    return out;
}

namespace {

// Cairo hands over the PNG in pieces, in order; closure is the string that gathers them.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string Image::EncodePng() const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height_; ++y)
        std::memcpy(data + static_cast<size_t>(y) * stride, &pixels_[static_cast<size_t>(y) * width_],
                    static_cast<size_t>(width_) * 4);
    // Cairo has to be told that its pixels were changed directly, before it reads them again.
    cairo_surface_mark_dirty(surface);
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("PNG encoding failed");
    return png;
}

std::string Image::EncodeJpeg(int quality) const {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width_, height_);
    if (!pixbuf) throw std::runtime_error("JPEG encoding failed: no memory for the picture");
    guchar* data = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < height_; ++y) {
        guchar* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width_; ++x) {
            // Premultiplied channels are the picture drawn over black.
            const std::uint32_t pixel = At(x, y);
            // The pixbuf holds three bytes per pixel in red, green, blue order and has its own row
            // stride, so the pixels are unpacked one by one.
            row[x * 3 + 0] = static_cast<guchar>((pixel >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<guchar>((pixel >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<guchar>(pixel & 0xFF);
        }
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    // The option is passed as text, and clamping turns 0 into 1 and 120 into 100.
    const std::string level = std::to_string(std::clamp(quality, 1, 100));
    const gboolean saved =
        gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", &error, "quality", level.c_str(), nullptr);
    g_object_unref(pixbuf);
    if (!saved) {
        const std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("JPEG encoding failed: " + message);
    }
    // The buffer belongs to the caller and is not a terminated string, so it is copied by its size
    // and then freed with g_free.
    std::string jpeg(buffer, size);
    g_free(buffer);
    return jpeg;
}

}  // namespace packer
