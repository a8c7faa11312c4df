#pragma once
// A row (horizontal) or a column (vertical) of children with spacing between them.
//
// Along an axis where the group controls the children's size, each child gets its layout sizes
// (see layout_element.h): between its minimum and preferred size as the room allows, plus a share
// of any spare room by its flexible size. Where it does not control the size, a child keeps its
// own size and only its cell follows those rules. Force-expand gives every child at least a
// share of 1 of the spare room along that axis (so a row of equal, size-controlled spots fills
// the row in equal widths).
#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    LayoutField<float> spacing = 0;
    LayoutField<bool> childControlWidth = false;
    LayoutField<bool> childControlHeight = false;
    LayoutField<bool> childForceExpandWidth = true;
    LayoutField<bool> childForceExpandHeight = true;

    void Arrange(RectTransform& self) override;
    LayoutSizes Measure(RectTransform& self, Axis axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool Controls(Axis axis) const {
        return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    }
    bool Expands(Axis axis) const {
        return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }
    LayoutSizes ChildSizes(RectTransform& child, Axis axis) const;
    void ArrangeAlong(RectTransform& self, Axis axis, const std::vector<RectTransform*>& children);

    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
