#include "app/render/letterbox.h"

#include <gtest/gtest.h>

namespace {

using app::FitField;
using app::Letterbox;
using engine::Vec2;

struct WindowCase {
    int windowWidth, windowHeight;
    Letterbox expected;
};

class FieldInWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(FieldInWindow, IsTheLargestCentredPortraitField) {
    const WindowCase& c = GetParam();
    Letterbox box = FitField(c.windowWidth, c.windowHeight);
    EXPECT_EQ(box.x, c.expected.x);
    EXPECT_EQ(box.y, c.expected.y);
    EXPECT_EQ(box.width, c.expected.width);
    EXPECT_EQ(box.height, c.expected.height);
    // Nothing of the field is cut off.
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, c.windowWidth);
    EXPECT_LE(box.y + box.height, c.windowHeight);
}

TEST_P(FieldInWindow, MapsWindowPointsToFieldPointsAndBack) {
    const WindowCase& c = GetParam();
    Letterbox box = FitField(c.windowWidth, c.windowHeight);
    float left = static_cast<float>(box.x), top = static_cast<float>(box.y);
    float w = static_cast<float>(box.width), h = static_cast<float>(box.height);
    // The field's top-left corner in the window is the field's point (0, height): y runs up.
    EXPECT_EQ(box.WindowToField({left, top}), Vec2(0, h));
    EXPECT_EQ(box.WindowToField({left + w, top + h}), Vec2(w, 0));
    EXPECT_EQ(box.FieldToWindow({0, 0}), Vec2(left, top + h));
    for (Vec2 field : {Vec2{0, 0}, Vec2{w / 2, h / 2}, Vec2{w * 0.25f, h * 0.9f}, Vec2{w, h}}) {
        Vec2 back = box.WindowToField(box.FieldToWindow(field));
        EXPECT_NEAR(back.x, field.x, 1e-3f);
        EXPECT_NEAR(back.y, field.y, 1e-3f);
    }
    // A click on the window's top-left field pixel lands inside the field, half a pixel in.
    Vec2 first = box.PixelToField(box.x, box.y);
    EXPECT_FLOAT_EQ(first.x, 0.5f);
    EXPECT_FLOAT_EQ(first.y, h - 0.5f);
    EXPECT_TRUE(box.ContainsWindowPoint({left + 0.5f, top + 0.5f}));
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, FieldInWindow,
    testing::Values(WindowCase{540, 960, {0, 0, 540, 960}},      // the reference size: no bars
                    WindowCase{1080, 1920, {0, 0, 1080, 1920}},  // twice as large: still no bars
                    WindowCase{1280, 720, {437, 0, 405, 720}},   // landscape: bars left and right
                    WindowCase{500, 1200, {0, 155, 500, 889}}),  // tall and narrow: bars above and below
    [](const testing::TestParamInfo<WindowCase>& info) {
        return std::to_string(info.param.windowWidth) + "x" + std::to_string(info.param.windowHeight);
    });

TEST(FieldInWindow, BarsAreOutsideTheField) {
    Letterbox box = FitField(1280, 720);
    EXPECT_FALSE(box.ContainsWindowPoint({10, 360}));
    EXPECT_FALSE(box.ContainsWindowPoint({1270, 360}));
    EXPECT_TRUE(box.ContainsWindowPoint({640, 360}));
    Vec2 onLeftBar = box.PixelToField(10, 360);
    EXPECT_LT(onLeftBar.x, 0) << "a click on a bar is outside the field";
}

TEST(FieldInWindow, AWindowOfNoSizeStillGivesAField) {
    Letterbox box = FitField(0, -5);
    EXPECT_GE(box.width, 1);
    EXPECT_GE(box.height, 1);
}

}  // namespace
