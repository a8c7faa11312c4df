/*
 * Measures and places children in equal cells. Measure reports the room wanted along one axis, and
 * Arrange settles the columns and rows, aligns the used block as a whole and then places each
 * child by its index. Both read the same constraint and share the two helpers that turn child
 * counts and room into cell counts.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Division rounded up, for the lines needed to hold `a` children: 7 in lines of 3 gives (7 + 2) /
// 3 = 3.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// How many cells of `cell` with `gap` between them fit in `room`.
int CellsThatFit(float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // n cells need only n - 1 gaps, so one gap is added to the room first: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that
    // fits exactly, and one cell is the least even in too little room.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

}  // namespace

LayoutSizes GridLayoutGroup::Measure(RectTransform& self, Axis axis) {
    const RectOffset& padding = this->padding;
    Vec2 cellSize = this->cellSize, spacing = this->spacing;
    int n = static_cast<int>(LayoutChildren(self).size());
    LayoutSizes sizes;
    if (axis == Axis::Horizontal) {
        int minColumns = 1, preferredColumns;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = count();
        } else if (constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, count());
        } else {
            // A roughly square grid is preferred: 7 children give 3 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        sizes.min = padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x;
        sizes.preferred = padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x;
    } else {
        int rows;
        if (constraint == GridConstraint::FixedColumnCount) {
            rows = CeilDiv(n, count());
        } else if (constraint == GridConstraint::FixedRowCount) {
            rows = count();
        } else {
            // The height depends on the current width, so the width has to be settled before the
            // vertical axis is measured.
            int columns = CellsThatFit(self.size().x - padding.horizontal(), cellSize.x, spacing.x);
            // INT_MAX is answered first, since CeilDiv would overflow adding it to n.
            rows = columns == INT_MAX ? 1 : CeilDiv(n, columns);
        }
        sizes.min = sizes.preferred = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    }
    // With no children the flexible grid prefers 0 columns but has a minimum of 1, so preferred is
    // raised to match.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    std::vector<RectTransform*> children = LayoutChildren(self);
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    const RectOffset& padding = this->padding;
    Vec2 cellSize = this->cellSize, spacing = this->spacing;
    Vec2 size = self.size();

    int columns, rows;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count();
        rows = CeilDiv(n, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count();
        columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(size.x - padding.horizontal(), cellSize.x, spacing.x);
        rows = CellsThatFit(size.y - padding.vertical(), cellSize.y, spacing.y);
    }

    bool rowFirst = startAxis == GridAxis::Horizontal;
    int perLine = std::max(1, rowFirst ? columns : rows);
    int usedColumns, usedRows;
    if (rowFirst) {
        // Only cells that are filled count for alignment: 3 children in 5 fixed columns are
        // aligned as a block 3 wide.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }

    float requiredX = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    float requiredY = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    float startX = StartOffset(self, Axis::Horizontal, requiredX);
    float startY = StartOffset(self, Axis::Vertical, requiredY);
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // Filling by rows with 3 per line, child 3 gets column 0 of row 1; from a right corner
        // with 3 used columns that becomes column 2.
        int column = rowFirst ? i % perLine : i / perLine;
        int row = rowFirst ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        PlaceAlong(*children[static_cast<size_t>(i)], Axis::Horizontal,
                   startX + (cellSize.x + spacing.x) * column, cellSize.x);
        PlaceAlong(*children[static_cast<size_t>(i)], Axis::Vertical, startY + (cellSize.y + spacing.y) * row,
                   cellSize.y);
    }
}

}  // namespace engine
