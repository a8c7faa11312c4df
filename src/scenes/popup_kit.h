#pragma once
// The frame every popup of an area is built in: a screen canvas over the HUD, a dimmed backdrop
// that keeps the pointer from what lies under it, and the panel that pops open. Both fade or
// scale with the popup's open animation (forward to open, backwards to close).
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Text;
class TweenAnimation;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct UiPlace;

struct PopupFrame {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* popup = nullptr;  // backdrop and panel: shown and hidden as one
    engine::GameObject* panel = nullptr;
    // The panel's part of the open animation; it is rewound when the popup has closed.
    engine::TweenAnimation* panelAnimation = nullptr;
};

PopupFrame MakePopupFrame(engine::World& world, const std::string& name, engine::Vec2 panelSize,
                          const std::string& animationId);

// A text line that shrinks to fit its place.
engine::Text* AddLine(engine::World& world, const std::string& name, engine::Transform* parent,
                      const UiPlace& place, const std::string& text, float font, engine::Color colour);

// A coloured button ("button_green" …) with a caption.
engine::GameObject* MakeCaptionButton(engine::World& world, const std::string& name,
                                      engine::Transform* parent, const UiPlace& place,
                                      const std::string& picture, const std::string& caption, float font,
                                      std::function<void()> onClick);

}  // namespace scenes
