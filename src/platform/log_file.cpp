/*
 * Subscribes to the engine's log and appends each line it is handed, stamped with local time and
 * level, to a size-bounded file. The constructor opens the file first and subscribes only if that
 * worked, so after a failed open nothing is ever appended. Troubles met by the file come back
 * through a callback to Complain, which prints them to stderr.
 */
#include "platform/log_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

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
    // A clock set before 1970 leaves a negative remainder, which is folded back into range: -250
    // prints as ".750".
    std::snprintf(text + length, sizeof text - length, ".%03d",
                  static_cast<int>(millis < 0 ? millis + 1000 : millis));
    return text;
}

}  // namespace

// The callback holds `this`, which stays valid because a LogFile can be neither copied nor moved.
LogFile::LogFile(const std::filesystem::path& dataFolder, std::uintmax_t keepBytes)
    : file_(dataFolder / kFileName, keepBytes,
            [this](BoundedAppendFile::Trouble trouble, const std::string& reason) {
                Complain(trouble, reason);
            }) {
    if (!file_.Open()) {
        engine::Log::Warning("Log file \"" + FilePath().string() + "\" cannot be opened (" +
                             std::strerror(errno) + "); the game goes on without it");
        return;
    }
    subscription_ =
        engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) { Append(level, text); });
}

LogFile::~LogFile() {
    // Drops the subscription while the whole object still stands, so no line arrives at a file
    // that is being closed.
    subscription_ = {};
}

void LogFile::Complain(BoundedAppendFile::Trouble trouble, const std::string& reason) {
    const char* file = FilePath().c_str();
    switch (trouble) {
        case BoundedAppendFile::Trouble::kCannotMoveAside:
            std::fprintf(stderr, "[warning] Log file \"%s\" cannot be moved aside (%s); it grows on\n", file,
                         reason.c_str());
            break;
        case BoundedAppendFile::Trouble::kCannotWrite:
            // The flag is never lowered again, so a LogFile reports one write failure however many
            // lines are lost after it.
            if (reportedWriteFailure_) break;  // once
            std::fprintf(stderr, "[warning] Log file \"%s\" cannot be written (%s); further lines are lost\n",
                         file, reason.c_str());
            reportedWriteFailure_ = true;
            break;
        case BoundedAppendFile::Trouble::kCannotReopen:
            std::fprintf(stderr,
                         "[warning] Log file \"%s\" cannot be opened again (%s); further lines are lost\n",
                         file, reason.c_str());
            break;
    }
}

void LogFile::Append(engine::LogLevel level, std::string_view text) {
    std::string line = TimeStamp();
    line += " [";
    line += engine::LogLevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    file_.Append(line);
}

}  // namespace platform
