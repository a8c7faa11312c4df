#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner.
// The number of columns (or rows) is fixed, or as many as fit in the rectangle.
#include "engine/ui/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
  public:
    LayoutField<Vec2> cellSize = Vec2{100, 100};
    LayoutField<Vec2> spacing;
    LayoutField<GridCorner> startCorner = GridCorner::UpperLeft;
    LayoutField<GridAxis> startAxis = GridAxis::Horizontal;
    LayoutField<GridConstraint> constraint = GridConstraint::Flexible;
    LayoutField<int> constraintCount = 2;

    void Arrange(RectTransform& self) override;
    LayoutSizes Measure(RectTransform& self, Axis axis) override;

  private:
    int count() const { return constraintCount > 0 ? constraintCount.get() : 1; }
};

}  // namespace engine
