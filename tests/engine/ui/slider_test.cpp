// Sliders: the value stays within its range and on whole numbers when asked, changes are reported
// once, the fill follows the value, and the pointer sets it when the slider can be used.
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class SliderTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        // A 400-wide level bar in the middle: x from 70 to 470.
        slider = ElementWith<Slider>(canvas, "level bar",
                                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
        RectTransform* area = Element(slider, "fill area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        fill = &ElementWith<Image>(area, "fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                    ->rectTransform();
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { reported.push_back(v); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> reported;
};

struct ClampCase {
    float min, max;
    bool whole;
    float input, expected;
};

class ClampCases : public SliderTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampCases, ValueIsKeptInRange) {
    const ClampCase& c = GetParam();
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.input);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ClampCases,
    ::testing::Values(ClampCase{0, 1, false, 0.25f, 0.25f},     //
                      ClampCase{0, 1, false, 1.5f, 1},          //
                      ClampCase{0, 1, false, -2, 0},            //
                      ClampCase{0, 10, true, 3.4f, 3},          //
                      ClampCase{0, 10, true, 3.6f, 4},          //
                      ClampCase{0, 10, true, 2.5f, 2},          // halves to the even one
                      ClampCase{0, 10, true, 3.5f, 4},          //
                      ClampCase{0, 10, true, 12.7f, 10},        //
                      ClampCase{-5, 5, true, -7, -5},           //
                      ClampCase{0.5f, 2.5f, true, 0.6f, 1},     // the nearest whole number inside
                      ClampCase{0.2f, 0.8f, true, 0.5f, 0.2f},  // none inside: the nearest end
                      ClampCase{0, 1, false, NAN, 0}));

TEST_F(SliderTest, ChangesAreReportedOnceAndOnlyWhenTheValueMoves) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(7);  // clamped to 1
    slider->SetValue(9);  // still 1
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 1}));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(SliderTest, NarrowingTheRangeRefitsTheValue) {
    slider->SetMaxValue(10);
    slider->SetValue(8);
    slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0);
    slider->SetValue(2.2f);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}

TEST_F(SliderTest, FillStretchesToTheValue) {
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    Rect r = fill->screenRect();
    EXPECT_NEAR(r.x, 70, 1e-3);
    EXPECT_NEAR(r.width, 120, 1e-3);
    slider->direction = SliderDirection::RightToLeft;
    slider->UpdateVisuals();
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.7f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
}

TEST_F(SliderTest, PointerSetsTheValueWhileInteractable) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->OnPointerDown(At({170, 480}));  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->value(), 2);    // 2.5 rounds to the even neighbour
    slider->OnPointerDrag(At({600, 480}));  // beyond the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->OnPointerUp(At({600, 480}));

    slider->SetInteractable(false);  // a level bar shows progress and cannot be dragged
    slider->OnPointerDown(At({70, 480}));
    slider->OnPointerDrag(At({70, 480}));
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

}  // namespace
