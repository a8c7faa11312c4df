/*
 * Reads, replaces, renames and removes whole files through a FileSystem, turning errno into a text
 * the caller can log. A replacement runs in a fixed order: the temporary file is written, flushed
 * and closed, then renamed over the target, and last the folder is flushed so that the rename
 * itself is on disk. MoveAside looks for a free name and passes it to MoveFile, which ends in the
 * same folder flush. Nothing is remembered between calls.
 */
#include "platform/file_io.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr int kMaxSetAsideCopies = 1000;

// The error number comes in by value, so it is read before the string building here could change
// errno.
std::string Describe(const char* action, const std::filesystem::path& path, int error) {
    return std::string(action) + " \"" + path.string() + "\": " + std::strerror(error);
}

// A signal can interrupt an open before it does anything, so EINTR means try again. The mode
// matters only with O_CREAT.
int OpenRetrying(FileSystem& fileSystem, const std::filesystem::path& path, int flags, mode_t mode = 0) {
    int fd;
    do fd = fileSystem.Open(path.c_str(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Returns 0 or the errno of the failing call.
int WriteAll(FileSystem& fileSystem, int fd, std::string_view data) {
    // A write may take only part of the data: if 4 of 10 bytes go through, the next round starts
    // at the fifth with 6 left.
    while (!data.empty()) {
        const ssize_t written = fileSystem.Write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;  // no progress and no reason given: give up instead of spinning
        data.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

FileResult WriteTemporary(FileSystem& fileSystem, const std::filesystem::path& temporaryPath,
                          std::string_view contents) {
    // O_TRUNC empties a temporary file left by a run that died midway. A newly created one is
    // readable and writable by its owner alone, and the rename carries those permissions to the
    // target.
    const int fd = OpenRetrying(fileSystem, temporaryPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {Describe("cannot create", temporaryPath, errno)};
    if (int error = WriteAll(fileSystem, fd, contents); error != 0) {
        fileSystem.Close(fd);
        return {Describe("cannot write", temporaryPath, error)};
    }
    if (fileSystem.Fsync(fd) != 0) {
        // Kept before Close, which may set errno itself.
        const int error = errno;
        fileSystem.Close(fd);
        return {Describe("cannot flush", temporaryPath, error)};
    }
    // A failing close can mean the data never reached the disk (network file systems report late).
    if (fileSystem.Close(fd) != 0) return {Describe("cannot close", temporaryPath, errno)};
    return {};
}

// Makes a rename survive a power cut.
FileResult FlushFolder(FileSystem& fileSystem, const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (folder.empty()) folder = ".";
    const int fd = OpenRetrying(fileSystem, folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {Describe("cannot open folder", folder, errno)};
    const int result = fileSystem.Fsync(fd);
    const int error = errno;
    fileSystem.Close(fd);
    // Some file systems cannot flush a folder at all; there is nothing more to be done there.
    if (result != 0 && error != EINVAL) return {Describe("cannot flush folder", folder, error)};
    return {};
}

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path, FileSystem& fileSystem,
                             std::size_t maxBytes) {
    FileReadResult result;
    const int fd = OpenRetrying(fileSystem, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as no file. Anything else, such as a refused permission, is reported
        // as an existing file with an error, so a caller does not take it for a first run and
        // write over it.
        if (errno != ENOENT) {
            result.exists = true;
            result.error = Describe("cannot open", path, errno);
        }
        return result;
    }
    result.exists = true;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t count = fileSystem.Read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            result.error = Describe("cannot read", path, errno);
            // The part already read is dropped, so half a file cannot pass for a whole one.
            result.contents.clear();
            break;
        }
        // The contents never exceed the limit, so this subtraction cannot wrap, while adding the
        // two sizes could. With a limit of 10 and 8 bytes held, 2 more fit and 3 are an error.
        if (static_cast<size_t>(count) > maxBytes - result.contents.size()) {
            result.error = "cannot read \"" + path.string() + "\": it is larger than " +
                           std::to_string(maxBytes) + " bytes";
            result.tooLarge = true;
            result.contents.clear();
            break;
        }
        result.contents.append(buffer, static_cast<size_t>(count));
    }
    fileSystem.Close(fd);
    return result;
}

FileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                               const std::filesystem::path& temporaryPath, FileSystem& fileSystem) {
    if (FileResult written = WriteTemporary(fileSystem, temporaryPath, contents); !written) {
        fileSystem.Unlink(temporaryPath.c_str());
        return written;
    }
    // One rename over the old file: the file system swaps the names in one step, so the target always
    // names a whole file, and (on ext4 and its kind) a power cut cannot leave it empty.
    if (fileSystem.Rename(temporaryPath.c_str(), target.c_str()) != 0) {
        FileResult failed{Describe("cannot replace", target, errno)};
        fileSystem.Unlink(temporaryPath.c_str());
        return failed;
    }
    // The new contents are already at the target here; an error from this step concerns only
    // whether the rename would survive a power cut.
    return FlushFolder(fileSystem, target);
}

bool PathTaken(const std::filesystem::path& path, FileSystem& fileSystem) {
    struct stat info;
    // lstat looks at a link itself, so a link that points nowhere also counts as taken.
    return fileSystem.Lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

FileResult MoveFile(const std::filesystem::path& from, const std::filesystem::path& to,
                    FileSystem& fileSystem) {
    if (fileSystem.Rename(from.c_str(), to.c_str()) != 0) {
        return {Describe("cannot rename", from, errno) + " to \"" + to.string() + "\""};
    }
    return FlushFolder(fileSystem, to);
}

FileResult RemoveFile(const std::filesystem::path& path, FileSystem& fileSystem) {
    if (fileSystem.Unlink(path.c_str()) != 0 && errno != ENOENT)
        return {Describe("cannot remove", path, errno)};
    return {};
}

MoveAsideResult MoveAside(const std::filesystem::path& file, std::string_view suffix,
                          FileSystem& fileSystem) {
    const std::string base = file.string() + std::string(suffix);
    std::filesystem::path free;
    // An empty `free` means still searching. With "a.corrupt" and "a.corrupt.1" taken, the third
    // round settles on "a.corrupt.2".
    for (int number = 0; number < kMaxSetAsideCopies && free.empty(); ++number) {
        std::filesystem::path candidate = number == 0 ? base : base + "." + std::to_string(number);
        if (!PathTaken(candidate, fileSystem)) free = std::move(candidate);
    }
    if (free.empty()) return {{}, "no free name beside \"" + file.string() + "\""};
    if (FileResult moved = MoveFile(file, free, fileSystem); !moved) {
        // The rename itself may have gone through before the folder flush failed.
        if (!PathTaken(file, fileSystem)) return {free, {}};
        return {{}, moved.error};
    }
    return {free, {}};
}

}  // namespace platform
