#pragma once
// Colour helpers for the painted art. Colours are the engine's straight-alpha `engine::Color`
// (components 0..1); the painter premultiplies internally.
#include <cstdint>

#include "engine/core/math.h"

namespace app::art {

using Color = engine::Color;

// 0xRRGGBB as a colour.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Towards white by `amount` (0..1), alpha kept.
Color Lighter(Color c, float amount);
// Towards black by `amount` (0..1), alpha kept.
Color Darker(Color c, float amount);
// Each channel times `factor` (lighting), clamped, alpha kept.
Color Scaled(Color c, float factor);
// Hue in turns (0..1), saturation and value 0..1.
Color FromHsv(float hue, float saturation, float value, float alpha = 1);
// Perceived brightness 0..1, for choosing dark or light details on a body colour.
float Luminance(Color c);

}  // namespace app::art
