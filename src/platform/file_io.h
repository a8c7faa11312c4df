#pragma once
// Whole-file reads and crash-safe writes for the files in the data folder. Plain POSIX calls, so that
// fault-injection shims see every open, write, fsync and rename.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct FileReadResult {
    bool exists = false;  // false with no error when there is simply no such file
    std::string contents;
    std::string error;  // why an existing file could not be read; empty on success
};

FileReadResult ReadWholeFile(const std::filesystem::path& path);

struct FileWriteResult {
    std::string error;  // empty on success

    explicit operator bool() const { return error.empty(); }
};

// Writes the contents to `temporaryPath` beside the target, flushes it to disk, renames it over the
// target and flushes the folder. A crash at any point leaves either the old file or the new one whole;
// a failure removes the temporary file and leaves the old file as it was.
FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                                    const std::filesystem::path& temporaryPath);

}  // namespace platform
