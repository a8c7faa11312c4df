#pragma once
// Something a canvas draws in its rectangle: an image or a text. Its colour is what the game and
// the tweens set; a button or slider that uses it as its target adds a tint for its state
// (pressed, disabled) on top, which the renderer sees in the drawn colour.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct DrawItem;
class RectTransform;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color color);

    // Takes the pointer (and so keeps it from whatever lies below).
    bool raycastTarget = true;

    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint);

    RectTransform& rectTransform();

    // Fills in what only this kind of graphic knows; the item already holds its placement and
    // rectangle. False when there is nothing to draw.
    virtual bool Describe(DrawItem& item) = 0;

    void Awake() override;

  private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
};

}  // namespace engine
