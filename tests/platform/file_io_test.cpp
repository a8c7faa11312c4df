// Whole-file reads and the crash-safe write the data folder's files go through.
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

using platform::ReadWholeFile;
using platform::WriteFileAtomically;
using testing_support::FaultyFileSystem;
using testing_support::FileCall;
namespace fs = std::filesystem;

namespace {

// Checks the whole-file read and the write that goes through a temporary file and a rename, on
// real files in a temporary folder. Failures are injected by FaultyFileSystem, which notes the
// calls made through it in its trace and fails one chosen by position or by kind. The write test
// first counts the calls of a clean write and then repeats the write, failing a different call
// each time. After each failure it reads the target through the normal file system.
TEST(FileIoTest, AMissingFileIsNoError) {
    testing_support::TempFolder folder;
    const auto read = ReadWholeFile(folder.path() / "nothing");
    EXPECT_FALSE(read.exists);
    EXPECT_TRUE(read.error.empty());
}

TEST(FileIoTest, ContentsLargerThanOneReadComeBackWhole) {
    testing_support::TempFolder folder;
    std::string contents;
    // The numbers differ, so a lost or repeated block would show, and the zero byte after each
    // would cut short any code that treats the contents as a C string.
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

// Every call of a write fails in turn, with a full disk and with an I/O error: the target always holds
// a whole file, the old one unless the rename went through, and no temporary file stays behind.
TEST(FileIoTest, AFailureAtAnyCallOfAWriteKeepsAWholeFile) {
    // A run without failures gives the number of calls to go through below, so the loop follows
    // the write if its steps change.
    FaultyFileSystem counting;
    {
        testing_support::TempFolder folder;
        ASSERT_TRUE(WriteFileAtomically(folder.path() / "f", "x", folder.path() / "f.temp", counting));
    }
    const size_t callsOfAWrite = counting.trace.size();
    ASSERT_GE(callsOfAWrite, 8u) << "open, write, fsync, close, rename, open folder, fsync, close";
    for (size_t index = 0; index < callsOfAWrite; ++index) {
        for (int error : {ENOSPC, EIO}) {
            testing_support::TempFolder folder;
            const fs::path target = folder.path() / "data.txt";
            const fs::path temporary = folder.path() / "data.txt.temp";
            // Goes through the normal file system, so the old contents are in place before any
            // failure.
            ASSERT_TRUE(WriteFileAtomically(target, "old contents", temporary));
            FaultyFileSystem faulty;
            // The faulty system is new in each round, so index 0 is the first call of the second
            // write.
            faulty.FailCall(static_cast<int>(index), error);
            const auto written = WriteFileAtomically(target, "new contents", temporary, faulty);
            // The failing call is in the trace as well. The at call throws if the write stopped
            // before reaching it.
            const FileCall failed = faulty.trace.at(index);
            SCOPED_TRACE(std::string("failing call ") + std::to_string(index) + " (" +
                         testing_support::FileCallName(failed) + ") with " + std::strerror(error));
            // True once the rename has succeeded. With the eight calls in the order named above, a
            // failure at index 4, the rename, leaves the old contents. One at index 5 or 6 leaves
            // the new contents but still reports an error, and one at index 7 reports success.
            const bool renamed = faulty.Count(FileCall::Rename) == 1 && failed != FileCall::Rename;
            // Closing the folder after flushing it is the one call whose failure changes nothing.
            if (!(renamed && failed == FileCall::Close)) {
                EXPECT_FALSE(written) << "a failure is never reported as success";
                EXPECT_NE(written.error.find(std::strerror(error)), std::string::npos) << written.error;
            }
            EXPECT_EQ(ReadWholeFile(target).contents, renamed ? "new contents" : "old contents");
            EXPECT_FALSE(fs::exists(temporary));
        }
    }
}

TEST(FileIoTest, AReadStopsAtItsLimit) {
    testing_support::TempFolder folder;
    const fs::path file = folder.path() / "big";
    ASSERT_TRUE(WriteFileAtomically(file, std::string(40'000, 'x'), folder.path() / "big.temp"));
    // The limit itself is allowed: 40,000 bytes pass with a limit of 40,000 and fail with 39,999.
    EXPECT_EQ(ReadWholeFile(file, platform::FileSystem::Posix(), 40'000).contents.size(), 40'000u);
    const auto tooLong = ReadWholeFile(file, platform::FileSystem::Posix(), 39'999);
    EXPECT_TRUE(tooLong.exists);
    EXPECT_TRUE(tooLong.tooLarge);
    // A file over the limit gives no contents at all, not a part cut at the limit.
    EXPECT_TRUE(tooLong.contents.empty());
    EXPECT_NE(tooLong.error.find("larger than 39999 bytes"), std::string::npos) << tooLong.error;
}

TEST(FileIoTest, AReadErrorIsNotAMissingFile) {
    testing_support::TempFolder folder;
    const fs::path file = folder.path() / "data.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "contents", folder.path() / "data.txt.temp"));
    for (FileCall call : {FileCall::Open, FileCall::Read}) {
        FaultyFileSystem faulty;
        faulty.FailEvery(call, EIO);
        const auto read = ReadWholeFile(file, faulty);
        // Even when the open fails, the file counts as existing. Only a file that is really absent
        // may be reported as missing without an error.
        EXPECT_TRUE(read.exists) << testing_support::FileCallName(call);
        EXPECT_TRUE(read.contents.empty());
        EXPECT_NE(read.error.find(std::strerror(EIO)), std::string::npos) << read.error;
    }
}

}  // namespace
