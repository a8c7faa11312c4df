/*
 * Forwards the file calls straight to the POSIX functions of the same names, so results and errno
 * reach the caller just as the system left them.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

class PosixFileSystem final : public FileSystem {
  public:
    int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t Read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
    ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int Fsync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const char* from, const char* to) override { return ::rename(from, to); }
    int Unlink(const char* path) override { return ::unlink(path); }
    int Lstat(const char* path, struct stat* info) override { return ::lstat(path, info); }
};

}  // namespace

FileSystem& FileSystem::Posix() {
    // Made on the first call, which C++ keeps to one construction even across threads, and then
    // shared by all callers; it has no state of its own.
    static PosixFileSystem posix;
    return posix;
}

}  // namespace platform
