#pragma once
// The handful of file calls the game's own files go through. The real one is plain POSIX; tests put
// one in its place that fails a chosen call, to see that no failure ever costs the player a file.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace platform {

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Each behaves as the POSIX call of the same name: -1 with errno set on failure.
    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
    virtual int Lstat(const char* path, struct stat* info) = 0;

    // The machine's own file system.
    static FileSystem& Posix();
};

}  // namespace platform
