#pragma once
// The sizes a rectangle asks of a layout group that controls its size: its minimum, its preferred
// size, and its share of spare room (flexible). A LayoutElement sets them by hand (a negative value
// leaves one unset); a layout group on the child offers what its own children need; an image
// offers its picture's natural size when the art's size is known.
#include "engine/core/change_count.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutElement : public Component {
  public:
    LayoutField<bool> ignoreLayout = false;  // the parent's layout group leaves this one alone
    LayoutField<float> minWidth = -1, minHeight = -1;
    LayoutField<float> preferredWidth = -1, preferredHeight = -1;
    LayoutField<float> flexibleWidth = -1, flexibleHeight = -1;

    void OnEnable() override;
    void OnDisable() override;
};

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

LayoutSizes GetLayoutSizes(RectTransform& rect, Axis axis);
// Whether a parent's layout group arranges this child.
bool TakesPartInLayout(const RectTransform& rect);

}  // namespace engine
