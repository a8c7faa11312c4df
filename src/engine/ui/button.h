#pragma once
// A button: a press that is let go over the same button clicks it, when it is interactable then.
// Inside a scroll list a press that travels turns into a scroll of the list instead of a click.
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect;

class Button : public Selectable {
  public:
    UiEvent<> onClick;

    // A click as a tap would make it; nothing when the button is not interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

  protected:
    void Released(const PointerEvent& event, bool overThis) override;

  private:
    Ref<ScrollRect> scroll_;  // the list this press is also offered to
};

}  // namespace engine
