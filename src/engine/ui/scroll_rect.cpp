/*
 * Scrolls by moving the content's anchored position, with content and view compared as boxes in
 * the units of the content's parent. Drags, ScrollBy and ScrollIntoView go through Move, which
 * drops axes that do not scroll, clamps and raises onValueChanged. Setting a normalized position
 * takes its own path but clamps and notifies in the same order. Measure comes first in these
 * calculations, because it brings placements up to date and reports whether there is content to
 * work with.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/input/pointer_event.h"
#include "engine/render/draw_item.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kSlack = 0.001f;  // overlaps this small are rounding, not room to scroll

float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::Awake() {
    EnsureRectTransform(gameObject());
}

void ScrollRect::OnDisable() {
    pressed_ = false;
    dragging_ = false;
}

RectTransform& ScrollRect::viewRect() {
    if (RectTransform* v = viewport.get()) return *v;
    return EnsureRectTransform(gameObject());
}

ScrollRect::Bounds ScrollRect::BoundsInContentParent(RectTransform& rt) {
    // Needs content with a parent, which Measure has checked before its callers get this far.
    Affine map = content->transform().parent()->worldToLocal() * rt.transform().localToWorld();
    Rect r = rt.rect();
    Vec2 corners[4] = {map.Apply({r.x, r.y, 0}).xy(), map.Apply({r.x + r.width, r.y, 0}).xy(),
                       map.Apply({r.x + r.width, r.y + r.height, 0}).xy(),
                       map.Apply({r.x, r.y + r.height, 0}).xy()};
    Rect b = BoundsOf(corners, 4);
    return Bounds{{b.x, b.y}, {b.x + b.width, b.y + b.height}};
}

bool ScrollRect::Measure(Bounds& contentBounds, Bounds& viewBounds) {
    RectTransform* c = content.get();
    if (!c || !c->transform().parent()) return false;
    c->ApplyPlacementChain();
    viewBounds = BoundsInContentParent(viewRect());
    contentBounds = BoundsInContentParent(*c);
    // Content smaller than the view counts as filling it, resting by its pivot.
    Vec2 excess = viewBounds.size() - contentBounds.size();
    Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content 100 high with a top pivot, at 200 to 300 in a view from 0 to 300, has 200 to
        // spare and counts as 0 to 300. If it slips down by 50 it counts as -50 to 250, and
        // clamping lifts it back by 50.
        float spare = Get(excess, axis);
        if (spare <= 0) continue;
        float& lo = axis == 0 ? contentBounds.min.x : contentBounds.min.y;
        float& hi = axis == 0 ? contentBounds.max.x : contentBounds.max.y;
        float p = Get(pivot, axis);
        lo -= spare * p;
        hi += spare * (1 - p);
    }
    return true;
}

Vec2 ScrollRect::ClampOffset(const Bounds& c, const Bounds& v) const {
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // A negative belowStart is a gap at the low end, a positive pastEnd one at the high end.
        // For a view from 0 to 300 and content from 20 to 620, belowStart is -20, and that offset
        // closes the gap.
        float belowStart = Get(v.min, axis) - Get(c.min, axis);
        float pastEnd = Get(v.max, axis) - Get(c.max, axis);
        float& o = axis == 0 ? offset.x : offset.y;
        if (belowStart < -kSlack)
            o = belowStart;
        else if (pastEnd > kSlack)
            o = pastEnd;
    }
    return offset;
}

void ScrollRect::ClampContent() {
    if (movementType != ScrollMovement::Clamped) return;
    Bounds c, v;
    if (!Measure(c, v)) return;
    Vec2 offset = ClampOffset(c, v);
    if (offset != Vec2{}) content->SetAnchoredPosition(content->anchoredPosition() + offset);
}

void ScrollRect::Move(Vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta == Vec2{}) return;
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    ClampContent();
    // Raised after clamping, so listeners get the final position, even when the clamp has undone
    // the whole move.
    onValueChanged.Invoke(this, normalizedPosition());
}

void ScrollRect::ScrollBy(Vec2 delta) {
    Move(delta);
}

void ScrollRect::ScrollIntoView(RectTransform& child) {
    Bounds c, v;
    if (!Measure(c, v) || !child.transform().IsChildOf(content->transform())) return;
    // Measure has updated the chain down to the content, not the rectangles between it and the
    // child.
    child.ApplyPlacementChain();
    Bounds b = BoundsInContentParent(child);
    Vec2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        float lo = Get(b.min, axis), hi = Get(b.max, axis);
        float viewLo = Get(v.min, axis), viewHi = Get(v.max, axis);
        float& d = axis == 0 ? delta.x : delta.y;
        // Lists read from the top (and from the left): a child too big for the view shows its start.
        if (hi - lo > viewHi - viewLo)
            d = axis == 1 ? viewHi - hi : viewLo - lo;
        else if (hi > viewHi)
            d = viewHi - hi;
        else if (lo < viewLo)
            d = viewLo - lo;
    }
    Move(delta);
}

float ScrollRect::NormalizedAlong(int axis, const Bounds& c, const Bounds& v) const {
    float hidden = Get(c.size(), axis) - Get(v.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    // Otherwise content 1000 high in a view of 300 hides 700, and with its low end 350 below the
    // view's the position is 0.5.
    if (hidden <= kSlack) return Get(v.min, axis) > Get(c.min, axis) + kSlack ? 1.0f : 0.0f;
    return (Get(v.min, axis) - Get(c.min, axis)) / hidden;
}

Vec2 ScrollRect::normalizedPosition() {
    Bounds c, v;
    if (!Measure(c, v)) return {};
    return {NormalizedAlong(0, c, v), NormalizedAlong(1, c, v)};
}

void ScrollRect::SetNormalizedAlong(int axis, float position) {
    Bounds c, v;
    if (!Measure(c, v)) return;
    float hidden = Get(c.size(), axis) - Get(v.size(), axis);
    // The inverse of NormalizedAlong: with 700 hidden, position 1 puts the content's low end 700
    // below the view's, which shows the top.
    float wantedMin = Get(v.min, axis) - Clamp01(position) * hidden;
    float shift = wantedMin - Get(c.min, axis);
    if (std::fabs(shift) <= kSlack) return;
    Vec2 anchored = content->anchoredPosition();
    (axis == 0 ? anchored.x : anchored.y) += shift;
    content->SetAnchoredPosition(anchored);
    ClampContent();
    onValueChanged.Invoke(this, normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // The axes are set one after the other, so a change on both raises onValueChanged twice, the
    // first time with the old vertical position.
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedAlong(0, position);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedAlong(1, position);
}

void ScrollRect::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    dragging_ = false;
    travelled_ = 0;
}

void ScrollRect::OnPointerDrag(const PointerEvent& event) {
    if (!pressed_ || !isActiveAndEnabled()) return;
    if (!dragging_) {
        // The first few pixels only decide that this is a scroll, not a tap.
        travelled_ += event.screenDelta.Length();
        // The distance is the summed path, so moving back and forth counts too. The movement that
        // reaches the threshold is itself not scrolled.
        dragging_ = travelled_ >= UiSystem::kDragThreshold;
        return;
    }
    RectTransform* c = content.get();
    if (!c) return;
    RectTransform* parent = c->parentRect();
    if (!parent) return;
    // Converted as a vector, so scale and rotation apply but the parent's position does not: at
    // two pixels per unit, 20 pixels move the content by 10.
    Vec2 delta = parent->localToScreen().Inverse().ApplyVector({event.screenDelta, 0}).xy();
    Move(delta);
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    dragging_ = false;
}

}  // namespace engine
