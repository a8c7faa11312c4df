#pragma once
// A painted picture: RGBA8 pixels in that byte order (SDL_PIXELFORMAT_RGBA32), rows top to bottom
// without padding, STRAIGHT (not premultiplied) alpha, which is what SDL's ordinary blend mode and
// PNG files expect. A fresh image is fully transparent.
#include <cstdint>
#include <vector>

namespace app::art {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
  public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return width_ * 4; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 pixel);
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }

    // Pixels with alpha above zero: a cheap "is anything painted" measure.
    int CountVisiblePixels() const;

    bool operator==(const Image&) const = default;

  private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace app::art
