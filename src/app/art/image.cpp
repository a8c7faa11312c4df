/*
 * Keeps a picture in one flat byte array, four bytes per pixel; single-pixel reads outside it give
 * a transparent pixel and writes there are dropped, so loops may run over the edge.
 */
#include "app/art/image.h"

#include <algorithm>

namespace app::art {

Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

int Image::CountVisiblePixels() const {
    int count = 0;
    // Index 3 is the first alpha byte; steps of 4 visit just the alphas.
    for (size_t i = 3; i < pixels_.size(); i += 4) count += pixels_[i] > 0 ? 1 : 0;
    return count;
}

}  // namespace app::art
