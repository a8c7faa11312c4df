#include "app/art/car_look.h"

#include <algorithm>

#include "app/art/sprite_names.h"

namespace app::art {
namespace {

// One colour per level. Neighbours differ in hue so a merged car never looks like its parts; the
// late tiers lean to deep, metallic and neon finishes.
constexpr Color kPaint[kCarLevelCount] = {
    Hex(0xE5484D), Hex(0xF28A2E), Hex(0xF4C542), Hex(0x6CC04A), Hex(0x3FA7E8),  // hatchbacks
    Hex(0x3B6FE0), Hex(0x8E5BD8), Hex(0xE3609E), Hex(0x34C3A0), Hex(0xB8C2CF),  // sedans
    Hex(0xD7263D), Hex(0xFF7A1A), Hex(0xB7D334), Hex(0x1FC3D6), Hex(0x2453C9),  // sports cars
    Hex(0x3B4254), Hex(0x2FAE5F), Hex(0xD9622B), Hex(0x7B3F9E), Hex(0xE8B71A),  // muscle cars
    Hex(0xF0323C), Hex(0x7ED321), Hex(0xE52B9A), Hex(0xF2F4F7), Hex(0x5A2DC8),  // supercars
    Hex(0x18D5E0), Hex(0xC9D3E0), Hex(0x8A3CFF), Hex(0xE8A08F), Hex(0xF2C230),  // future cars
};
constexpr bool kMetallic[kCarLevelCount] = {
    false, false, false, false, false, false, false, false, false, true,   //
    false, false, false, false, true,  false, false, false, true,  false,  //
    false, false, false, true,  true,  false, true,  true,  true,  true,
};

Color StripeFor(Color paint) {
    return Luminance(paint) > 0.62f ? Hex(0x2A2D3A) : Hex(0xFFFFFF);
}

Color NeonFor(Color paint) {
    // A glow that stands apart from the paint: cyan on warm and violet paints, magenta on cool.
    bool cool = paint.b > paint.r && paint.g > paint.r;
    return cool ? Hex(0xFF4FD8) : Hex(0x3CF2FF);
}

CarLook Special(int index) {
    CarLook look;
    look.step = 4;
    switch (index) {
        case 0:
            look.body = CarBody::Sedan;
            look.livery = CarLivery::Taxi;
            look.paint = Hex(0xF7C531);
            look.accent = Hex(0x23252E);
            look.rimStyle = 1;
            break;
        case 1:
            look.body = CarBody::Sports;
            look.livery = CarLivery::Police;
            look.paint = Hex(0xF4F6FA);
            look.accent = Hex(0x1F2636);
            look.sideStripe = true;
            look.rimStyle = 2;
            look.chrome = true;
            break;
        case 2:
            look.body = CarBody::Supercar;
            look.livery = CarLivery::Rally;
            look.paint = Hex(0xF5F7FB);
            look.accent = Hex(0x1E5BD8);
            look.sideStripe = true;
            look.racingStripes = true;
            look.spoiler = true;
            look.rimStyle = 3;
            break;
        default:
            look.body = CarBody::Future;
            look.livery = CarLivery::Golden;
            look.paint = Hex(0xF5C542);
            look.accent = Hex(0xFFF3B0);
            look.metallic = true;
            look.chrome = true;
            look.spoiler = true;
            look.underglow = true;
            look.rimStyle = 5;
            break;
    }
    look.glow = look.livery == CarLivery::Golden ? Hex(0xFFE27A) : NeonFor(look.paint);
    return look;
}

}  // namespace

CarLook LookOfLevel(int level) {
    if (level < 0) return Special(std::min(-level - 1, kSpecialCarCount - 1));
    level = std::min(level, kCarLevelCount - 1);
    CarLook look;
    int tier = level / 5;
    look.body = static_cast<CarBody>(tier);
    look.step = level % 5;
    look.paint = kPaint[level];
    look.metallic = kMetallic[level];
    look.accent = StripeFor(look.paint);
    look.glow = NeonFor(look.paint);
    look.sideStripe = look.step >= 1;
    look.chrome = look.step >= 2;
    look.spoiler = look.step >= 3;
    look.racingStripes = look.step >= 4;
    look.underglow = look.body == CarBody::Future;
    // Wheels improve with the tier, and once more at the chrome step.
    look.rimStyle = look.body == CarBody::Future ? 5 : std::min(4, tier + (look.chrome ? 1 : 0));
    return look;
}

}  // namespace app::art
