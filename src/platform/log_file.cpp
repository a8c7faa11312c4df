#include "platform/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

namespace platform {
namespace {

// "2025-03-14 09:26:53.589", local time, as a player reading the file would expect.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d",
                  static_cast<int>(millis < 0 ? millis + 1000 : millis));
    return text;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& dataFolder, std::uintmax_t keepBytes)
    : file_(dataFolder / kFileName), keepBytes_(keepBytes) {
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file_, error); !error && size >= keepBytes_)
        movesAside_ = MoveAside();
    if (!Open()) {
        engine::Log::Warning("Log file \"" + file_.string() + "\" cannot be opened (" + std::strerror(errno) +
                             "); the game goes on without it");
        return;
    }
    subscription_ =
        engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) { Append(level, text); });
}

LogFile::~LogFile() {
    subscription_ = {};
    if (fd_ >= 0) ::close(fd_);
}

bool LogFile::Open() {
    do fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return false;
    std::error_code error;
    size_ = std::filesystem::file_size(file_, error);
    if (error) size_ = 0;
    return true;
}

// Reporting through the log would come straight back here: a failure is said on stderr, and the
// lines go on into the file as it is.
bool LogFile::MoveAside() {
    std::error_code error;
    std::filesystem::rename(file_, std::filesystem::path(file_).replace_filename(kEarlierFileName), error);
    if (!error) return true;
    std::fprintf(stderr, "[warning] Log file \"%s\" cannot be moved aside (%s); it grows on\n", file_.c_str(),
                 error.message().c_str());
    return false;
}

void LogFile::Append(engine::LogLevel level, std::string_view text) {
    if (fd_ < 0) return;
    std::string line = TimeStamp();
    line += " [";
    line += engine::LogLevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    // One write per line: with O_APPEND a line is never split by another writer to the same file.
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Reporting through the log would come straight back here; say it once, on stderr.
            if (!reportedWriteFailure_) {
                std::fprintf(stderr,
                             "[warning] Log file \"%s\" cannot be written (%s); further lines are lost\n",
                             file_.c_str(), std::strerror(errno));
                reportedWriteFailure_ = true;
            }
            return;
        }
        rest.remove_prefix(static_cast<size_t>(written));
        size_ += static_cast<std::uintmax_t>(written);
    }
    if (size_ < keepBytes_ || !movesAside_) return;
    ::close(fd_);
    fd_ = -1;
    movesAside_ = MoveAside();
    if (!Open())
        std::fprintf(stderr,
                     "[warning] Log file \"%s\" cannot be opened again (%s); further lines are lost\n",
                     file_.c_str(), std::strerror(errno));
}

}  // namespace platform
