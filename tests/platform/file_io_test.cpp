// Whole-file reads and the crash-safe write the data folder's files go through.
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

using platform::ReadWholeFile;
using platform::WriteFileAtomically;
namespace fs = std::filesystem;

namespace {

TEST(FileIoTest, AMissingFileIsNoError) {
    testing_support::TempFolder folder;
    const auto read = ReadWholeFile(folder.path() / "nothing");
    EXPECT_FALSE(read.exists);
    EXPECT_TRUE(read.error.empty());
}

TEST(FileIoTest, ContentsLargerThanOneReadComeBackWhole) {
    testing_support::TempFolder folder;
    std::string contents;
    for (int i = 0; contents.size() < 100'000; ++i) contents += std::to_string(i) + '\0';
    const fs::path target = folder.path() / "data.txt";
    ASSERT_TRUE(WriteFileAtomically(target, contents, folder.path() / "data.txt.temp"));
    const auto read = ReadWholeFile(target);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.contents, contents);
    EXPECT_FALSE(fs::exists(folder.path() / "data.txt.temp"));
}

TEST(FileIoTest, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
    testing_support::TempFolder folder;
    const fs::path target = folder.path() / "data.txt";
    fs::create_directories(target / "occupied");  // a non-empty folder cannot be replaced by a file
    const auto written = WriteFileAtomically(target, "new", folder.path() / "data.txt.temp");
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("data.txt"), std::string::npos) << written.error;
    EXPECT_TRUE(fs::is_directory(target / "occupied"));
    EXPECT_FALSE(fs::exists(folder.path() / "data.txt.temp"));
}

}  // namespace
