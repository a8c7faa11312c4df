/*
 * Small colour calculations that work on each channel by itself and, apart from the brightness
 * sum, return a new colour with the alpha passed through.
 */
#include "app/art/color.h"

#include <algorithm>
#include <cmath>

namespace app::art {

Color Lighter(Color c, float amount) {
    Color white{1, 1, 1, c.a};
    return Color::Lerp(c, white, engine::Clamp01(amount));
}

Color Darker(Color c, float amount) {
    Color black{0, 0, 0, c.a};
    return Color::Lerp(c, black, engine::Clamp01(amount));
}

Color Scaled(Color c, float factor) {
    return {engine::Clamp01(c.r * factor), engine::Clamp01(c.g * factor), engine::Clamp01(c.b * factor), c.a};
}

Color FromHsv(float hue, float saturation, float value, float alpha) {
    // Dropping the whole turns lets any finite hue wrap, so 1.25 and -0.75 both act as 0.25.
    float h = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round up to a full 6 here, and the remainder brings it back to
    // sector 0.
    int sector = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    float p = value * (1 - saturation), q = value * (1 - saturation * f),
          t = value * (1 - saturation * (1 - f));
    // Hue 0.5 at full saturation and value gives sector 3 with f = 0, so p = 0 and q = 1, which is
    // cyan.
    switch (sector) {
        case 0:
            return {value, t, p, alpha};
        case 1:
            return {q, value, p, alpha};
        case 2:
            return {p, value, t, alpha};
        case 3:
            return {p, q, value, alpha};
        case 4:
            return {t, p, value, alpha};
        default:
            return {value, p, q, alpha};
    }
}

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace app::art
