/*
 * Holds the colour and state tint setters of a graphic, which count a visible change only when the
 * value differs, and makes sure in Awake that a rectangle exists.
 */
#include "engine/ui/graphic.h"

#include "engine/core/change_count.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    ChangeCount::Visible();
}

void Graphic::SetStateTint(Color tint) {
    if (tint == stateTint_) return;
    stateTint_ = tint;
    ChangeCount::Visible();
}

RectTransform& Graphic::rectTransform() {
    return EnsureRectTransform(gameObject());
}

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

}  // namespace engine
