#pragma once
// The real file system with one call made to fail on purpose: the Nth call of a save, counted over
// every kind of call, fails with the chosen errno (a failing write first writes half its bytes, as a
// disk that fills up does). Every call is kept in `trace`.
#include <cerrno>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace testing_support {

enum class FileCall { Open, Read, Write, Fsync, Close, Rename, Unlink, Lstat };

inline const char* FileCallName(FileCall call) {
    static const char* const names[] = {"open",  "read",   "write",  "fsync",
                                        "close", "rename", "unlink", "lstat"};
    return names[static_cast<int>(call)];
}

class FaultyFileSystem final : public platform::FileSystem {
  public:
    // Fails call number `index` (0-based, over all calls from now on) with `error`; -1 fails none.
    void FailCall(int index, int error) {
        failAt_ = static_cast<int>(trace.size()) + index;
        error_ = error;
        halfWritten_ = false;
    }
    // Fails every call of one kind from now on; `Repair` ends it.
    void FailEvery(FileCall call, int error) {
        failEvery_ = static_cast<int>(call);
        error_ = error;
    }
    void Repair() {
        failAt_ = -1;
        failEvery_ = -1;
    }
    int Count(FileCall call) const {
        int count = 0;
        for (FileCall made : trace) count += made == call;
        return count;
    }

    int Open(const char* path, int flags, mode_t mode) override {
        if (Fails(FileCall::Open)) return -1;
        return real().Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        if (Fails(FileCall::Read)) return -1;
        return real().Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (Fails(FileCall::Write)) {
            if (size > 1 && !halfWritten_) {
                halfWritten_ = true;
                const int error = errno;
                const ssize_t written = real().Write(fd, data, size / 2);
                errno = error;
                if (written > 0) return written;  // the next write fails outright
            }
            return -1;
        }
        return real().Write(fd, data, size);
    }
    int Fsync(int fd) override {
        if (Fails(FileCall::Fsync)) return -1;
        return real().Fsync(fd);
    }
    int Close(int fd) override {
        // A failing close still releases the descriptor, as on Linux.
        const bool fails = Fails(FileCall::Close);
        const int result = real().Close(fd);
        if (fails) errno = error_;
        return fails ? -1 : result;
    }
    int Rename(const char* from, const char* to) override {
        if (Fails(FileCall::Rename)) return -1;
        return real().Rename(from, to);
    }
    int Unlink(const char* path) override {
        if (Fails(FileCall::Unlink)) return -1;
        return real().Unlink(path);
    }
    int Lstat(const char* path, struct stat* info) override {
        if (Fails(FileCall::Lstat)) return -1;
        return real().Lstat(path, info);
    }

    std::vector<FileCall> trace;

  private:
    static platform::FileSystem& real() { return platform::FileSystem::Posix(); }

    bool Fails(FileCall call) {
        const int index = static_cast<int>(trace.size());
        trace.push_back(call);
        const bool fails = index == failAt_ || static_cast<int>(call) == failEvery_ ||
                           (call == FileCall::Write && halfWritten_ && index == failAt_ + 1);
        if (fails) errno = error_;
        return fails;
    }

    int failAt_ = -1;
    int failEvery_ = -1;
    int error_ = EIO;
    bool halfWritten_ = false;
};

}  // namespace testing_support
