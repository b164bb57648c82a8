#pragma once

namespace engine {

struct Image;

// The CPU blur behind "_Size" and the blurred backgrounds: a box blur run three times in each
// direction, which is close to a Gaussian of the same radius and costs the same at any radius.
class Blur {
public:
    // Blurs in place; colour is weighted by alpha so that transparent edges do not darken.
    static void Apply(Image& image, int radius);
    // A copy `factor` times smaller a side, each pixel the mean of the block it covers: a wide blur
    // costs a sixteenth as much on a quarter-size copy. Empty for a picture smaller than one block.
    static Image Downscaled(const Image& image, int factor);
};

}  // namespace engine
