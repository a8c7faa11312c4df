#pragma once
// Arranges the active children of its rectangle (those not ignoring layout), in sibling order.
// Children are placed from the top-left corner of the rectangle inside the padding; where the
// children need less room than there is, the child alignment decides where the block sits.
#include <vector>

#include "engine/core/change_count.h"
#include "engine/render/text_style.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
  public:
    LayoutField<RectOffset> padding;
    LayoutField<TextAnchor> childAlignment = TextAnchor::UpperLeft;

    // Places (and where it controls them, sizes) the children of `self`.
    virtual void Arrange(RectTransform& self) = 0;
    // What the group needs along an axis, for a parent group or a size fitter.
    virtual LayoutSizes Measure(RectTransform& self, Axis axis) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& self);
    float AlignmentOn(Axis axis) const;
    // Where a block needing `required` (padding not included) starts along the axis, from the
    // left or the top edge.
    float StartOffset(const RectTransform& self, Axis axis, float required) const;
    // Anchors the child to the left (or top) edge and puts it `position` in from it.
    static void PlaceAlong(RectTransform& child, Axis axis, float position, float size);
    static void PlaceAlong(RectTransform& child, Axis axis, float position);
};

}  // namespace engine
