#pragma once
// Keeps a record of the game's log in "carmerge.log" in the data folder, so a player's report can come
// with what happened. Every line is appended while the LogFile lives; the game goes on without it when
// the file cannot be opened. A file that has grown to `keepBytes` (at start or while the game runs)
// becomes "carmerge.log.1", replacing the one before, and a new file starts: a game left open for days
// keeps at most two files' worth.
#include <cstdint>
#include <filesystem>

#include "engine/core/log.h"
#include "platform/bounded_append_file.h"

namespace platform {

class LogFile {
  public:
    static constexpr const char* kFileName = "carmerge.log";
    static constexpr const char* kEarlierFileName = "carmerge.log.1";
    static constexpr std::uintmax_t kKeepBytes = 4 << 20;  // a day or two of play

    explicit LogFile(const std::filesystem::path& dataFolder, std::uintmax_t keepBytes = kKeepBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    const std::filesystem::path& FilePath() const { return file_.FilePath(); }

  private:
    void Append(engine::LogLevel level, std::string_view text);
    // Reporting through the log would come straight back here: troubles are said on stderr.
    void Complain(BoundedAppendFile::Trouble trouble, const std::string& reason);

    BoundedAppendFile file_;
    bool reportedWriteFailure_ = false;
    // Declared last so the sink is gone before the file closes.
    engine::Log::Subscription subscription_;
};

}  // namespace platform
