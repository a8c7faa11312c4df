// A screenshot is a PNG of the frame at the renderer's size, drawn without any display.
#include <gtest/gtest.h>

#include <set>

#include "app/art/png_file.h"
#include "render_fixture.h"
#include "support/temp_folder.h"

namespace render_test {
namespace {

class ScreenshotTest : public RenderTest {};

TEST_F(ScreenshotTest, WritesThePictureOfTheFrame) {
    Put("red", Solid(8, 8, kRed));
    Sprite("red", {1, 2}, {1, 1});
    testing_support::TempFolder folder;
    std::string path = (folder.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(app::SaveScreenshot(world, renderer, path, error)) << error;

    // Reading the file back tests what reached the disk, not what the renderer still holds in
    // memory.
    app::art::Image shot = app::art::LoadPng(path);
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);
    EXPECT_EQ(shot.At(0, 0).a, 255) << "opaque";
    // At 20 pixels a unit from the centre (54, 96), world (1, 2) is column 54 + 20 = 74 and row 96
    // - 40 = 56.
    EXPECT_TRUE(Near(shot.At(74, 56), kRed)) << "the sprite at world (1, 2)";
    EXPECT_TRUE(Near(shot.At(10, 10), kBackground));
}

TEST_F(ScreenshotTest, AnUnwritablePlaceIsAnErrorNotACrash) {
    std::string error;
    EXPECT_FALSE(app::SaveScreenshot(world, renderer, "/nonexistent-folder/shot.png", error));
    // The message must name the path, so that whoever reads it knows which file failed.
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace render_test
