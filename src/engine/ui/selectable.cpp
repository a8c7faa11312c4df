/*
 * Tracks a press through pointer down, drag and up, and turns it into a tint on the target
 * graphic. A press opens on an interactable object; drag and up are ignored unless one is open, so
 * the hooks a subclass overrides run inside a press. The state is not stored: state() works it out
 * afresh from the two press flags and the groups above, and RefreshTint passes the result to the
 * graphic.
 */
#include "engine/ui/selectable.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_traversal.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    over_ = false;
    RefreshTint();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) CancelPress();
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled() || destroyRequested()) return false;
    return GroupStateOf(gameObject()).interactable;
}

SelectionState Selectable::state() const {
    // Disabled wins over a press in progress. A held press whose pointer has slid off shows as
    // Normal, and as Pressed again when the pointer returns.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_ && over_) return SelectionState::Pressed;
    return SelectionState::Normal;
}

void Selectable::RefreshTint() {
    // Never set (the picture was added after the button): take the one on this object now.
    if (!targetGraphic && !targetGraphic.expired()) targetGraphic = gameObject().GetComponent<Graphic>();
    Graphic* target = targetGraphic.get();
    if (!target) return;
    switch (state()) {
        case SelectionState::Normal:
            target->SetStateTint(colors.normalColor);
            break;
        case SelectionState::Pressed:
            target->SetStateTint(colors.pressedColor);
            break;
        case SelectionState::Disabled:
            target->SetStateTint(colors.disabledColor);
            break;
    }
}

bool Selectable::IsPointerOver(Vec2 screenPoint) const {
    return world().Service<ScreenHitTesters>().HitTest(screenPoint) == &gameObject();
}

void Selectable::CancelPress() {
    pressed_ = false;
    over_ = false;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    pressed_ = true;
    over_ = true;
    Pressed(event);
    RefreshTint();
}

void Selectable::OnPointerDrag(const PointerEvent& event) {
    if (!pressed_) return;
    over_ = IsPointerOver(event.screenPosition);
    Dragged(event);
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (!pressed_) return;
    bool over = IsPointerOver(event.screenPosition);
    // Cleared before the hook runs, so isPressed() is already false inside Released; where the
    // pointer was let go is handed over as an argument instead.
    pressed_ = false;
    over_ = false;
    Released(event, over);
    RefreshTint();
}

}  // namespace engine
