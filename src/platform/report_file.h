#pragma once
// What the game reports, kept where a tester can read it: every design event, event report and
// attribution milestone appended as one JSON line to "reports.jsonl" in the data folder, with the
// game's time (local, as the clock shows it), the kind, the name and the parameter text:
//   {"time":"2025-03-14 09:26:53.589","kind":"report","name":"user_level","parameters":"level=2"}
// The game goes on without the file when it cannot be written. A file grown to `keepBytes` (some
// weeks of play) becomes "reports.jsonl.1", replacing the one before, and a new file starts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/analytics.h"
#include "platform/bounded_append_file.h"

namespace platform {

class Clock;

class ReportFile : public Analytics {
  public:
    static constexpr const char* kFileName = "reports.jsonl";
    static constexpr std::uintmax_t kKeepBytes = 4 << 20;

    ReportFile(const std::filesystem::path& dataFolder, const Clock& clock,
               std::uintmax_t keepBytes = kKeepBytes);
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    const std::filesystem::path& FilePath() const { return file_.FilePath(); }

    void DesignEvent(const std::string& eventName) override;
    void EventReport(const std::string& eventID, const std::string& param) override;
    void AttributionEvent(const std::string& eventName) override;

  private:
    void Append(std::string_view kind, const std::string& name, const std::string& parameters);

    void Complain(BoundedAppendFile::Trouble trouble, const std::string& reason);

    BoundedAppendFile file_;
    const Clock& clock_;
    bool reportedWriteFailure_ = false;
};

}  // namespace platform
