/*
 * Appends text to a file through a POSIX descriptor and starts a new file at the size limit. Open
 * and Append share MoveAside and OpenAsItIs. A negative fd_ means closed and turns Append into a
 * no-op, while size_ follows the length without asking the file system for each line.
 */
#include "platform/bounded_append_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform {

BoundedAppendFile::BoundedAppendFile(std::filesystem::path file, std::uintmax_t keepBytes, Complaint complain)
    : file_(std::move(file)), keepBytes_(keepBytes), complain_(std::move(complain)) {}

BoundedAppendFile::~BoundedAppendFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path BoundedAppendFile::EarlierFilePath() const {
    // += extends the name itself: "game.log" becomes "game.log.1", where /= would add a path
    // component.
    return std::filesystem::path(file_) += ".1";
}

bool BoundedAppendFile::Open() {
    std::error_code error;
    // A file that does not exist yet sets error and is simply created below.
    if (const std::uintmax_t size = std::filesystem::file_size(file_, error); !error && size >= keepBytes_)
        movesAside_ = MoveAside();
    return OpenAsItIs();
}

bool BoundedAppendFile::OpenAsItIs() {
    do fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return false;
    std::error_code error;
    // What the file already holds counts towards the limit.
    size_ = std::filesystem::file_size(file_, error);
    if (error) size_ = 0;
    return true;
}

bool BoundedAppendFile::MoveAside() {
    std::error_code error;
    std::filesystem::rename(file_, EarlierFilePath(), error);
    if (!error) return true;
    complain_(Trouble::kCannotMoveAside, error.message());
    return false;
}

void BoundedAppendFile::Append(std::string_view line) {
    if (fd_ < 0) return;
    // write may take only part of the text, so the loop sends the rest.
    while (!line.empty()) {
        const ssize_t written = ::write(fd_, line.data(), line.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            complain_(Trouble::kCannotWrite, std::strerror(errno));
            return;
        }
        line.remove_prefix(static_cast<size_t>(written));
        size_ += static_cast<std::uintmax_t>(written);
    }
    // Checked after the line is written: with a limit of 100, a 20-byte line at size 90 goes in
    // whole, and the file moves aside at 110. After a failed rename movesAside_ stops further
    // attempts.
    if (size_ < keepBytes_ || !movesAside_) return;
    ::close(fd_);
    fd_ = -1;
    movesAside_ = MoveAside();
    if (!OpenAsItIs()) complain_(Trouble::kCannotReopen, std::strerror(errno));
}

}  // namespace platform
