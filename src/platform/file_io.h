#pragma once
// Whole-file reads and crash-safe writes for the files in the data folder, all through one FileSystem
// so that a test can fail any single call and see what it does to the player's files.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace platform {

struct FileReadResult {
    bool exists = false;  // false with no error when there is simply no such file
    std::string contents;
    std::string error;      // why an existing file could not be read; empty on success
    bool tooLarge = false;  // the error is the file's size, not the disk
};

// A file longer than `maxBytes` is an error, so a damaged or foreign file cannot make the game
// allocate without bound.
FileReadResult ReadWholeFile(const std::filesystem::path& path, FileSystem& fileSystem = FileSystem::Posix(),
                             std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

struct FileResult {
    std::string error;  // empty on success

    explicit operator bool() const { return error.empty(); }
};

// Writes the contents to `temporaryPath` beside the target, flushes it to disk, renames it over the
// target and flushes the folder. There is never a moment without a whole file at the target: a crash
// leaves the old file or the new one, and a failure removes the temporary file and leaves the old one.
FileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                               const std::filesystem::path& temporaryPath,
                               FileSystem& fileSystem = FileSystem::Posix());

// True when something is at the path. An entry that cannot even be inspected counts as there, so that
// nothing is ever put in its place.
bool PathTaken(const std::filesystem::path& path, FileSystem& fileSystem = FileSystem::Posix());

// Renames and flushes the folder, so the new name survives a power cut.
FileResult MoveFile(const std::filesystem::path& from, const std::filesystem::path& to,
                    FileSystem& fileSystem = FileSystem::Posix());

// Removes a file; one that is already gone is no error.
FileResult RemoveFile(const std::filesystem::path& path, FileSystem& fileSystem = FileSystem::Posix());

struct MoveAsideResult {
    std::filesystem::path path;  // where the file now is; empty on error
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

// Keeps a file that cannot be understood under the first free name of "<file><suffix>",
// "<file><suffix>.1", … so that whatever is written next never destroys it.
MoveAsideResult MoveAside(const std::filesystem::path& file, std::string_view suffix,
                          FileSystem& fileSystem = FileSystem::Posix());

}  // namespace platform
