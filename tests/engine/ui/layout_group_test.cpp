// Layout groups: rows of parking spots, columns with padding and spacing, grids, and content that
// sizes itself to its rows.
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::Placement;

namespace {

// Places children in a box of known size and compares the rectangles the layout gives them with
// ones worked out by hand. A test adds a layout group to the box, sets its options, makes children
// with Children, calls Layout and reads the result; after changing an option or a child it must
// call Layout again before reading. Children start at the centre of the box on top of one another,
// so their distinct places come from the group. The grid cases reuse this fixture with the
// starting corner and axis as parameters.
class LayoutGroupTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // A 300 x 100 box whose top-left corner is at canvas (120, 530).
        box = Element(canvas, "box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});
    }
    std::vector<RectTransform*> Children(int count, Vec2 size) {
        std::vector<RectTransform*> made;
        // Names begin again at child 0 on each call, so a second call repeats them; tests keep
        // hold of the returned pointers instead.
        for (int i = 0; i < count; ++i)
            made.push_back(Element(box, "child " + std::to_string(i),
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size}));
        return made;
    }
    void Layout() { world.Service<UiSystem>().Layout(); }
    // Child rectangles relative to the box's top-left corner, y downwards, as a layout reads them.
    Rect FromTopLeft(RectTransform* child) {
        Rect r = child->canvasRect();
        // The 120 and 530 hold only while the box is 300 by 100. Tests that resize it subtract
        // from the new top edge themselves: 680 for a height of 400, 580 for a height of 200. A
        // child at canvas y 480 with height 50 gives 530 - 530 = 0.
        return {r.x - 120, 530 - (r.y + r.height), r.width, r.height};
    }

    Canvas* canvas = nullptr;
    RectTransform* box = nullptr;
};

TEST_F(LayoutGroupTest, RowThatControlsWidthsSharesItInEqualSpots) {
    auto* row = box->gameObject().AddComponent<HorizontalLayoutGroup>();
    // Forced expansion is on by default, so each width of 50 is stretched to 300 / 3 = 100, and to
    // 300 / 2 = 150 once one child is inactive. Height is not controlled and stays 50.
    row->childControlWidth = true;
    auto spots = Children(3, {50, 50});
    Layout();
    EXPECT_EQ(FromTopLeft(spots[0]), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(FromTopLeft(spots[1]), (Rect{100, 0, 100, 50}));
    EXPECT_EQ(FromTopLeft(spots[2]), (Rect{200, 0, 100, 50}));

    // A locked spot is inactive and takes no room: the two open ones share the row.
    spots[2]->gameObject().SetActive(false);
    Layout();
    EXPECT_EQ(FromTopLeft(spots[1]), (Rect{150, 0, 150, 50}));

    // Switching the control off and on again lays the row out anew, as after a spot unlocks.
    spots[2]->gameObject().SetActive(true);
    row->childControlWidth = false;
    Layout();
    row->childControlWidth = true;
    Layout();
    EXPECT_EQ(FromTopLeft(spots[2]), (Rect{200, 0, 100, 50}));
}

TEST_F(LayoutGroupTest, ChildAlignmentPlacesChildrenThatKeepTheirSize) {
    auto* row = box->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->spacing = 10;
    row->childAlignment = TextAnchor::MiddleCenter;
    auto children = Children(3, {50, 40});
    Layout();
    // 170 of 300 used: 65 spare either side; 30 spare above and below.
    EXPECT_EQ(FromTopLeft(children[0]), (Rect{65, 30, 50, 40}));
    EXPECT_EQ(FromTopLeft(children[1]), (Rect{125, 30, 50, 40}));
    EXPECT_EQ(FromTopLeft(children[2]), (Rect{185, 30, 50, 40}));
    // All the spare room is now to the left and above, so the last child ends in the box's corner:
    // x 300 - 50 = 250, y 100 - 40 = 60.
    row->childAlignment = TextAnchor::LowerRight;
    Layout();
    EXPECT_EQ(FromTopLeft(children[2]), (Rect{250, 60, 50, 40}));
}

TEST_F(LayoutGroupTest, ForceExpandWithoutControlSpreadsCellsButKeepsSizes) {
    auto* row = box->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::UpperCenter;
    auto children = Children(2, {50, 50});
    Layout();
    // Each child gets a 150 cell and sits in its middle.
    EXPECT_EQ(FromTopLeft(children[0]), (Rect{50, 0, 50, 50}));
    EXPECT_EQ(FromTopLeft(children[1]), (Rect{200, 0, 50, 50}));
}

// The full width of 300 is divided 2 to 1 between the two flexible children. The third is out of
// the reckoning altogether, so it neither takes a share nor has its width set.
TEST_F(LayoutGroupTest, FlexibleSharesAndIgnoredChildren) {
    auto* row = box->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = true;
    row->childForceExpandWidth = false;
    auto children = Children(3, {10, 10});
    children[0]->gameObject().AddComponent<LayoutElement>()->flexibleWidth = 2;
    children[1]->gameObject().AddComponent<LayoutElement>()->flexibleWidth = 1;
    children[2]->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    Layout();
    EXPECT_FLOAT_EQ(children[0]->size().x, 200);
    EXPECT_FLOAT_EQ(children[1]->size().x, 100);
    EXPECT_FLOAT_EQ(children[2]->size().x, 10) << "left where it was";
}

TEST_F(LayoutGroupTest, ColumnWithPaddingSpacingAndPreferredHeights) {
    box->SetSizeDelta({300, 400});  // top-left corner now at canvas (120, 680)
    auto* column = box->gameObject().AddComponent<VerticalLayoutGroup>();
    // The sides come first, then top and bottom: the rows start at x 120 + 20 = 140 and are 300 -
    // 40 = 260 wide. The first top is 10 down, and each later one is 40 + 5 below the one before.
    column->padding = {20, 20, 10, 10};
    column->spacing = 5;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    auto rows = Children(3, {0, 0});
    for (RectTransform* row : rows) row->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
    Layout();
    for (int i = 0; i < 3; ++i) {
        Rect r = rows[static_cast<size_t>(i)]->canvasRect();
        EXPECT_FLOAT_EQ(r.x, 140);
        EXPECT_FLOAT_EQ(r.width, 260);
        EXPECT_FLOAT_EQ(680 - (r.y + r.height), 10 + 45.0f * i);
        EXPECT_FLOAT_EQ(r.height, 40);
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsWithItsRows) {
    auto* column = box->gameObject().AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 10, 10};
    column->spacing = 5;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    box->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    auto rows = Children(3, {100, 0});
    for (RectTransform* row : rows) row->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
    Layout();
    // Padding of 20, three rows of 40 and two gaps of 5 make 150; a fourth row with its gap adds
    // 45.
    EXPECT_FLOAT_EQ(box->size().y, 150);
    Children(1, {100, 0})[0]->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
    Layout();
    EXPECT_FLOAT_EQ(box->size().y, 195);
}

struct GridCase {
    const char* name;
    GridCorner corner;
    GridAxis axis;
    std::vector<Vec2> expected;  // top-left corners of five cells, from the box's top-left, y down
};

class GridCases : public LayoutGroupTest, public ::testing::WithParamInterface<GridCase> {};

TEST_F(LayoutGroupTest, DestroyingALaidOutBoxMakesNoNewRectangleOnTheWayOut) {
    // The box carries a group and a fitter and one child a layout element, all laid out once, so
    // that the teardown of each kind is exercised.
    box->gameObject().AddComponent<VerticalLayoutGroup>();
    box->gameObject().AddComponent<ContentSizeFitter>();
    Children(2, {40, 20})[0]->gameObject().AddComponent<LayoutElement>();
    Layout();
    size_t before = box->gameObject().components().size();
    world.Destroy(&box->gameObject());
    world.Step(1.0f / 60);  // under ASan: a component added while the box is torn down is a use after free
    EXPECT_EQ(world.Find("box"), nullptr);
    EXPECT_GT(before, 0u);
}

TEST_P(GridCases, FillsCellsFromTheStartCorner) {
    box->SetSizeDelta({300, 200});  // top-left corner now at canvas (120, 580)
    auto* grid = box->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridConstraint::FixedColumnCount;
    // Five cells in two columns need three rows. Columns start 100 + 10 = 110 apart and rows 50 +
    // 10 = 60 apart, in a block 210 by 170 that stays at the box's upper left. The start corner
    // chooses where filling begins within that block, so from the upper right the first cell is at
    // x 110, not at the box's edge at 200.
    grid->constraintCount = 2;
    grid->startCorner = GetParam().corner;
    grid->startAxis = GetParam().axis;
    // The number of children must match the corners listed in each case, because the loop below
    // indexes expected by cell.
    auto cells = Children(5, {10, 10});
    Layout();
    for (size_t i = 0; i < cells.size(); ++i) {
        Rect r = cells[i]->canvasRect();
        EXPECT_EQ((Vec2{r.x - 120, 580 - (r.y + r.height)}), GetParam().expected[i]) << "cell " << i;
        EXPECT_EQ((Vec2{r.width, r.height}), (Vec2{100, 50}));
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, GridCases,
                         ::testing::Values(GridCase{"RowsFromUpperLeft",
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Horizontal,
                                                    {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
                                           GridCase{"RowsFromUpperRight",
                                                    GridCorner::UpperRight,
                                                    GridAxis::Horizontal,
                                                    {{110, 0}, {0, 0}, {110, 60}, {0, 60}, {110, 120}}},
                                           GridCase{"ColumnsFromUpperLeft",
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Vertical,
                                                    {{0, 0}, {0, 60}, {0, 120}, {110, 0}, {110, 60}}},
                                           GridCase{"RowsFromLowerLeft",
                                                    GridCorner::LowerLeft,
                                                    GridAxis::Horizontal,
                                                    {{0, 120}, {110, 120}, {0, 60}, {110, 60}, {0, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No constraint is set, so the column count follows from the width. A row that fits exactly must
// count: 3 * 90 + 2 * 15 = 300 gives three columns, the third at 2 * 105 = 210, while gaps of 16
// leave room for only two.
TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    auto* grid = box->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {90, 40};
    grid->spacing = {16, 10};
    grid->childAlignment = TextAnchor::UpperCenter;
    auto cells = Children(4, {10, 10});
    Layout();
    // Two columns of 90 with 16 between fit in 300 (three would need 302); centred.
    EXPECT_FLOAT_EQ(cells[0]->canvasRect().x, 120 + 52);
    EXPECT_FLOAT_EQ(cells[1]->canvasRect().x, 120 + 158);
    EXPECT_FLOAT_EQ(cells[2]->canvasRect().x, 120 + 52);
    EXPECT_FLOAT_EQ(cells[3]->canvasRect().x, 120 + 158);
    grid->spacing = {15, 10};  // exactly three fit
    Layout();
    EXPECT_FLOAT_EQ(cells[2]->canvasRect().x, 120 + 210);
}

}  // namespace
