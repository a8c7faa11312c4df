#pragma once
// The catalogue of painted pictures: every name the game may ask for, its size and how to place
// it, and the painting itself. Names and their meaning are listed in sprite_names.h.
#include <string>
#include <vector>

#include "app/art/image.h"

namespace app::art {

struct SpriteInfo {
    std::string name;
    int width = 0, height = 0;
    // The point that sits at the object's position, as fractions of width and height (y down).
    float pivotX = 0.5f, pivotY = 0.5f;
    // Nine-slice border in pixels for pictures that stretch (buttons, bars, panels); 0 = scale whole.
    int sliceInset = 0;
    std::string about;
};

// Every picture, in a stable order: cars by level, special cars, then the rest.
const std::vector<SpriteInfo>& SpriteCatalogue();
std::vector<std::string> SpriteNames();
// The entry of a name, or nullptr.
const SpriteInfo* FindSprite(const std::string& name);

// Paints the named picture at its catalogue size. An unknown name logs a warning and gives the
// placeholder, so a typo shows on screen instead of crashing the game.
Image PaintSprite(const std::string& name);
// A 64×64 magenta and black chequerboard.
Image PlaceholderImage();

}  // namespace app::art
