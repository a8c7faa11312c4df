/*
 * Holds the steps that arranging children has in common: collecting the ones that take part,
 * finding where their block starts, and pinning a child to its place. Derived groups supply
 * Arrange and Measure. Collecting and measuring change nothing, while PlaceAlong writes through
 * the child's setters, which mark layout again when a value differs.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"

namespace engine {

void LayoutGroup::Awake() {
    EnsureRectTransform(gameObject());
}
void LayoutGroup::OnEnable() {
    EnsureRectTransform(gameObject()).MarkLayoutDirty();
}
void LayoutGroup::OnDisable() {
    // An object being torn down may have lost its rectangle already; none is made for it then.
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren(const RectTransform& self) {
    std::vector<RectTransform*> children;
    for (Transform* child : self.transform().children())
        if (auto* rect = child->gameObject().GetComponent<RectTransform>(); rect && TakesPartInLayout(*rect))
            children.push_back(rect);
    return children;
}

float LayoutGroup::AlignmentOn(Axis axis) const {
    return axis == Axis::Horizontal ? HorizontalFraction(childAlignment)
                                    : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::StartOffset(const RectTransform& self, Axis axis, float required) const {
    bool across = axis == Axis::Horizontal;
    const RectOffset& pad = padding;
    float available = Along(self.size(), axis);
    // With 200 available, padding of 10 on both sides and 100 required, the surplus is 80, and a
    // fraction of 0.5 starts the block at 10 + 40 = 50. A negative surplus shifts the start the
    // other way, so the overhang is shared out by the same fraction.
    float surplus = available - (required + (across ? pad.horizontal() : pad.vertical()));
    return (across ? pad.left : pad.top) + surplus * AlignmentOn(axis);
}

// Values on the other axis are written back as read, so the two axes can be placed in separate
// calls.
void LayoutGroup::PlaceAlong(RectTransform& child, Axis axis, float position, float size) {
    Vec2 min = child.anchorMin(), max = child.anchorMax(), sizeDelta = child.sizeDelta();
    Vec2 anchored = child.anchoredPosition(), pivot = child.pivot();
    if (axis == Axis::Horizontal) {
        min.x = max.x = 0;
        sizeDelta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        min.y = max.y = 1;
        sizeDelta.y = size;
        // Up is positive, so distance from the top counts negative: position 10, size 40 and pivot
        // 0.5 give -30, with the top edge at -10.
        anchored.y = -position - size * (1 - pivot.y);
    }
    if (min != child.anchorMin() || max != child.anchorMax()) child.SetAnchors(min, max);
    if (sizeDelta != child.sizeDelta()) child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::PlaceAlong(RectTransform& child, Axis axis, float position) {
    PlaceAlong(child, axis, position, Along(child.sizeDelta(), axis));
}

}  // namespace engine
