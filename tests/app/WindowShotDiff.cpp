// Compares what the game's real window shows with the offscreen picture of the same screen: finds
// the top-level X window of the given size, reads its pixels from the X server and prints the mean
// difference per channel (in 1/255). Exit 0 when it is at most the limit, 1 when more, 2 when the
// window or the picture cannot be read.
//
//   window_shot_diff WIDTH HEIGHT OFFSCREEN.png LIMIT
#include "engine/render/Texture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The first mapped window of exactly that size, searched depth first from the root.
bool FindWindow(Display* display, Window at, int width, int height, Window& found) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, at, &attributes) && attributes.map_state == IsViewable &&
        attributes.width == width && attributes.height == height) {
        found = at;
        return true;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, at, &root, &parent, &children, &count)) return false;
    bool hit = false;
    for (unsigned i = 0; i < count && !hit; ++i) hit = FindWindow(display, children[i], width, height, found);
    if (children) XFree(children);
    return hit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: window_shot_diff WIDTH HEIGHT OFFSCREEN.png LIMIT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const double limit = std::atof(argv[4]);
    std::ifstream in(argv[3], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const engine::Image picture = engine::Image::Decode(bytes.data(), bytes.size());
    if (picture.width != width || picture.height != height) {
        std::fprintf(stderr, "window_shot_diff: %s is not %d x %d\n", argv[3], width, height);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_shot_diff: no X display\n");
        return 2;
    }
    Window window = 0;
    if (!FindWindow(display, DefaultRootWindow(display), width, height, window)) {
        std::fprintf(stderr, "window_shot_diff: no %d x %d window\n", width, height);
        return 2;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "window_shot_diff: cannot read the window\n");
        return 2;
    }
    double total[3] = {0, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int shown[3] = {static_cast<int>((pixel & image->red_mask) >> 16), static_cast<int>((pixel & image->green_mask) >> 8),
                                  static_cast<int>(pixel & image->blue_mask)};
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            for (int c = 0; c < 3; ++c) total[c] += std::abs(shown[c] - static_cast<int>(picture.pixels[i + c]));
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    const double pixels = static_cast<double>(width) * height;
    double worst = 0.0;
    for (double& channel : total) {
        channel /= pixels;
        worst = std::max(worst, channel);
    }
    std::printf("mean difference per channel: r %.3f g %.3f b %.3f (limit %.2f)\n", total[0], total[1], total[2], limit);
    return worst <= limit ? 0 : 1;
}
