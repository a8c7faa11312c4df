/*
 * Checks the font search on small folder trees: the listed folders are tried in order, and the
 * last-resort roots are searched down through their subfolders. Each test but the last works in a
 * temporary folder of its own; the last uses the default places and so needs the fonts installed.
 */
#include "app/render/font_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
    // An output stream does not create folders, so without this the file would silently not
    // appear.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "font";
}

TEST(FontFiles, TheFirstFolderThatHoldsTheFileWins) {
    testing_support::TempFolder root;
    // Folder "a" is never made, so the search must also get past a folder that does not exist.
    Touch(root.path() / "b" / app::kBoldFontFile);
    Touch(root.path() / "c" / app::kBoldFontFile);
    fs::path found =
        app::FindFontFile(app::kBoldFontFile, {root.path() / "a", root.path() / "b", root.path() / "c"}, {});
    EXPECT_EQ(found, root.path() / "b" / app::kBoldFontFile);
}

TEST(FontFiles, TheLastResortRootsAreSearchedThroughout) {
    testing_support::TempFolder root;
    Touch(root.path() / "truetype" / "deep" / app::kRegularFontFile);
    fs::path found = app::FindFontFile(app::kRegularFontFile, {root.path() / "nothing-here"}, {root.path()});
    EXPECT_EQ(found, root.path() / "truetype" / "deep" / app::kRegularFontFile);
}

TEST(FontFiles, AMissingFontIsAnEmptyPathAndTheMessageSaysWhatToInstall) {
    testing_support::TempFolder root;
    EXPECT_TRUE(app::FindFontFile(app::kRegularFontFile, {root.path()}, {root.path()}).empty());
    std::string message = app::MissingFontMessage(app::kRegularFontFile);
    EXPECT_NE(message.find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos);
}

TEST(FontFiles, TheInstalledFontsAreFound) {
    // fonts-dejavu-core is one of the project's packages.
    EXPECT_FALSE(app::FindFontFile(app::kRegularFontFile).empty());
    EXPECT_FALSE(app::FindFontFile(app::kBoldFontFile).empty());
}

}  // namespace
