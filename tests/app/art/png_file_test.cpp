/*
 * Tests writing pictures to PNG files and reading them back, including the failures. A failed save
 * returns false and a failed load gives an empty image, and each failure logs one error, which the
 * tests count.
 */
#include "app/art/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/log_capture.h"

namespace {

TEST(SavePng, WritesPixelsThatReadBackUnchanged) {
    app::art::Image image(5, 3);
    // The marks sit in two opposite corners and the middle, with alphas 255, 128 and 1. Full blue
    // at alpha 1 survives only if colours are stored without being multiplied by alpha.
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(4, 2, {10, 200, 30, 128});
    image.Set(2, 1, {0, 0, 255, 1});
    std::string path = (std::filesystem::temp_directory_path() / "carmerge_art_roundtrip.png").string();
    ASSERT_TRUE(app::art::SavePng(image, path));
    app::art::Image back = app::art::LoadPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(back, image);
}

TEST(SavePng, RefusesAnEmptyImageAndAnUnwritablePath) {
    testing_support::LogCapture log;
    EXPECT_FALSE(app::art::SavePng(app::art::Image(), "never.png"));
    EXPECT_FALSE(app::art::SavePng(app::art::Image(2, 2), "/nonexistent-folder/sheet.png"));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
}

TEST(LoadPng, GivesAnEmptyImageForAMissingOrBrokenFile) {
    testing_support::LogCapture log;
    EXPECT_TRUE(app::art::LoadPng("/nonexistent-folder/none.png").empty());
    std::string path = (std::filesystem::temp_directory_path() / "carmerge_art_broken.png").string();
    {
        // The inner block closes the stream, so the text is on disk before the load.
        std::ofstream out(path);
        out << "not a picture";
    }
    EXPECT_TRUE(app::art::LoadPng(path).empty());
    std::filesystem::remove(path);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
}

}  // namespace
