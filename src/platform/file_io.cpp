#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

std::string Describe(const char* action, const std::filesystem::path& path, int error) {
    return std::string(action) + " \"" + path.string() + "\": " + std::strerror(error);
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Returns 0 or the errno of the failing call.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

FileWriteResult WriteTemporary(const std::filesystem::path& temporaryPath, std::string_view contents) {
    const int fd = OpenRetrying(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {Describe("cannot create", temporaryPath, errno)};
    if (int error = WriteAll(fd, contents); error != 0) {
        ::close(fd);
        return {Describe("cannot write", temporaryPath, error)};
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return {Describe("cannot flush", temporaryPath, error)};
    }
    // A failing close can mean the data never reached the disk (network file systems report late).
    if (::close(fd) != 0) return {Describe("cannot close", temporaryPath, errno)};
    return {};
}

// Makes the rename itself survive a power cut.
FileWriteResult FlushFolder(const std::filesystem::path& folder) {
    const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {Describe("cannot open folder", folder, errno)};
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder at all; there is nothing more to be done there.
    if (result != 0 && error != EINVAL) return {Describe("cannot flush folder", folder, error)};
    return {};
}

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path) {
    FileReadResult result;
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            result.exists = true;
            result.error = Describe("cannot open", path, errno);
        }
        return result;
    }
    result.exists = true;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            result.error = Describe("cannot read", path, errno);
            result.contents.clear();
            break;
        }
        result.contents.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return result;
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                                    const std::filesystem::path& temporaryPath) {
    if (FileWriteResult written = WriteTemporary(temporaryPath, contents); !written) {
        ::unlink(temporaryPath.c_str());
        return written;
    }
    if (::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        FileWriteResult failed{Describe("cannot replace", target, errno)};
        ::unlink(temporaryPath.c_str());
        return failed;
    }
    std::filesystem::path folder = target.parent_path();
    return FlushFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

}  // namespace platform
