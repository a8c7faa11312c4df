#pragma once
// What the shop and the popups are built on: a canvas over the whole screen on the popups' layer,
// the panel the controller shows and hides (a dimmed screen that takes every press, fading in as
// the panel's open animation, `animationId`) and on it the window, which pops in with it: a card
// with its title, and optionally a round close button at its top right.
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace scenes {

struct PopupFrame {
    engine::GameObject* canvas = nullptr;       // the controller goes here: it stays active
    engine::GameObject* panel = nullptr;        // shown while open
    engine::GameObject* window = nullptr;       // the card; the popup's content goes on it
    engine::Text* title = nullptr;              // null for a popup without a title
    engine::GameObject* closeButton = nullptr;  // null when asked for none
};

struct PopupLook {
    engine::Vec2 windowSize{440, 520};
    float windowY = 0;       // the window's centre above the screen's
    const char* title = "";  // the English text; empty for none
    bool closeButton = true;
};

PopupFrame MakePopupFrame(engine::World& world, const std::string& name, const std::string& animationId,
                          const PopupLook& look);

// A nine-slice picture (painted at twice its size on screen) whose corners keep `slicePixels`.
void SliceImage(engine::Image& image, float slicePixels);

// A button of a popup: a pill with an optional icon and a label.
engine::GameObject* MakePopupButton(engine::World& world, const std::string& name, engine::GameObject& parent,
                                    engine::Vec2 position, engine::Vec2 size, const std::string& picture,
                                    const std::string& icon, const std::string& label);

}  // namespace scenes
