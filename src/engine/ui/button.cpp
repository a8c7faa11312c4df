/*
 * Invokes onClick when a press is released over the button, and relays pointer events to an
 * enclosing ScrollRect so that a list can be dragged by its buttons. The list is looked up on
 * press and dropped on release.
 */
#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke(this);
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Offered even when the button is off: a list still scrolls under a greyed-out button.
    Transform* parent = transform().parent();
    scroll_ = parent ? parent->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
    if (ScrollRect* scroll = scroll_.get()) scroll->OnPointerDown(event);
}

void Button::OnPointerDrag(const PointerEvent& event) {
    if (ScrollRect* scroll = scroll_.get()) {
        scroll->OnPointerDrag(event);
        // Once the list is moving, the press is given up so that letting go does not also click.
        if (scroll->dragging()) CancelPress();
    }
    Selectable::OnPointerDrag(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (ScrollRect* scroll = scroll_.get()) scroll->OnPointerUp(event);
    scroll_.reset();
}

void Button::Released(const PointerEvent&, bool overThis) {
    if (overThis && IsInteractable()) onClick.Invoke(this);
}

}  // namespace engine
