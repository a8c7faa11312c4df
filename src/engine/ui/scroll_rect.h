#pragma once
// A scroll list: the content rectangle slides inside the viewport when dragged, kept from showing
// empty space beyond its ends. The normalized position is 0 at the bottom (left) end and 1 at the
// top (right) end; content smaller than the viewport rests by its pivot (a top pivot: at the top).
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;
class Transform;

enum class ScrollMovement { Unrestricted, Clamped };

class ScrollRect : public Component, public PointerReceiver {
  public:
    Ref<RectTransform> content;   // a child of the viewport, as a rule
    Ref<RectTransform> viewport;  // null: the scroll list's own rectangle
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    UiEvent<Vec2> onValueChanged;  // the normalized position after a scroll

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    // Moves the content by canvas units on the scrolling axes (a mouse wheel), within the limits.
    void ScrollBy(Vec2 delta);
    // Moves the content, within the limits, so that `child` (a rectangle under it) shows whole; a
    // child larger than the view shows from its top (or its left) edge.
    void ScrollIntoView(RectTransform& child);
    // Dragging once the pointer has travelled past the drag threshold since the press.
    bool dragging() const { return dragging_; }

    // Brings the content back within the limits (the layout pass does this each frame).
    void ClampContent();

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    RectTransform& viewRect();
    // Both in the units of the content's parent, which are the anchored position's units.
    bool Measure(Bounds& content, Bounds& view);
    Bounds BoundsInContentParent(RectTransform& rect);
    Vec2 ClampOffset(const Bounds& content, const Bounds& view) const;
    void Move(Vec2 delta);
    float NormalizedAlong(int axis, const Bounds& content, const Bounds& view) const;
    void SetNormalizedAlong(int axis, float position);

    bool pressed_ = false;
    bool dragging_ = false;
    float travelled_ = 0;
};

}  // namespace engine
