/*
 * Measures and places children in a line, with one code path for rows and columns. Measure sums
 * the children along the line and takes the largest across it; Arrange handles each axis in turn
 * through ArrangeAlong, which measures again along the line to split the room. ChildSizes supplies
 * the figures to both, so they agree on what a child needs.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, Axis axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes = GetLayoutSizes(child, axis);
    } else {
        sizes.min = sizes.preferred = Along(child.sizeDelta(), axis);
    }
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(RectTransform& self, Axis axis) {
    const RectOffset& offsets = padding;
    float pad = axis == Axis::Horizontal ? offsets.horizontal() : offsets.vertical();
    // True when the axis runs across the line: the horizontal axis of a column or the vertical
    // axis of a row.
    bool acrossRow = vertical_ != (axis == Axis::Vertical);
    LayoutSizes total{pad, pad, 0};
    std::vector<RectTransform*> children = LayoutChildren(self);
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        if (acrossRow) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a gap after each child, so the last one comes off: children of 50 and 70 with
    // spacing 10 and padding 20 make 150.
    if (!acrossRow && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self) {
    std::vector<RectTransform*> children = LayoutChildren(self);
    // Widths go first because a child's height may follow from its width, as in a flexible grid.
    ArrangeAlong(self, Axis::Horizontal, children);
    ArrangeAlong(self, Axis::Vertical, children);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(RectTransform& self, Axis axis,
                                                   const std::vector<RectTransform*>& children) {
    bool across = axis == Axis::Horizontal;
    float size = Along(self.size(), axis);
    const RectOffset& offsets = padding;
    float pad = across ? offsets.horizontal() : offsets.vertical();
    float alignment = AlignmentOn(axis);
    bool acrossRow = vertical_ != (axis == Axis::Vertical);

    if (acrossRow) {
        float inner = size - pad;
        for (RectTransform* child : children) {
            LayoutSizes s = ChildSizes(*child, axis);
            // Takes the inner room, but no less than the minimum and, without a flexible size, no
            // more than the preferred one: room 200 with sizes 50 and 120 gives 120. The inner max
            // keeps the upper bound from falling below the lower, which clamp requires.
            float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            float start = StartOffset(self, axis, required);
            if (Controls(axis))
                PlaceAlong(*child, axis, start, required);
            else
                PlaceAlong(*child, axis, start + (required - Along(child->sizeDelta(), axis)) * alignment);
        }
        return;
    }

    LayoutSizes total = Measure(self, axis);
    float position = across ? offsets.left : offsets.top;
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Spare room goes to the flexible children, or moves the whole block by the alignment when
        // there are none. With 400 of room, 300 preferred and a flexible total of 2, the share is
        // 50.
        if (total.flexible == 0)
            position = StartOffset(self, axis, total.preferred - pad);
        else
            flexibleShare = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // How far the children grow from minimum to preferred: totals of 100 and 300 in a room of 200
    // give 0.5. Below the total minimum it stays 0, so the children keep their minimums and run
    // past the end.
    if (total.min != total.preferred)
        minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        float cell = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleShare;
        if (Controls(axis))
            PlaceAlong(*child, axis, position, cell);
        else
            PlaceAlong(*child, axis, position + (cell - Along(child->sizeDelta(), axis)) * alignment);
        position += cell + spacing;
    }
}

}  // namespace engine
