#pragma once
// What buttons and sliders share: whether they can be used, the press they are in, and the state
// their target graphic shows (a tint: normal, pressed while held over it, disabled).
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_receiver.h"

namespace engine {

class Graphic;
struct PointerEvent;

enum class SelectionState { Normal, Pressed, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

class Selectable : public Component, public PointerReceiver {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled on an active object, and not switched off by a fading group above.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object
    ColorBlock colors;
    SelectionState state() const;
    // Held down after a press that began on it.
    bool isPressed() const { return pressed_; }

    // Gives the target graphic the tint of the current state (the layout pass does this each frame).
    void RefreshTint();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

  protected:
    // Called only within a press that began while it was interactable.
    virtual void Pressed(const PointerEvent&) {}
    virtual void Dragged(const PointerEvent&) {}
    virtual void Released(const PointerEvent&, bool /*overThis*/) {}

    // The UI at the point leads here (to this object, or through a plain picture inside it).
    bool IsPointerOver(Vec2 screenPoint) const;
    // Ends the press without a release (a scroll took the pointer over).
    void CancelPress();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace engine
