#pragma once
// Keeps a record of the game's log in "carmerge.log" in the data folder, so a player's report can come
// with what happened. Every line is appended while the LogFile lives; the game goes on without it when
// the file cannot be opened.
#include <filesystem>

#include "engine/core/log.h"

namespace platform {

class LogFile {
  public:
    static constexpr const char* kFileName = "carmerge.log";

    explicit LogFile(const std::filesystem::path& dataFolder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& FilePath() const { return file_; }

  private:
    void Append(engine::LogLevel level, std::string_view text);

    std::filesystem::path file_;
    int fd_ = -1;
    bool reportedWriteFailure_ = false;
    // Declared last so the sink is gone before the file closes.
    engine::Log::Subscription subscription_;
};

}  // namespace platform
