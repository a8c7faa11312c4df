#include "platform/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/clock.h"

namespace platform {
namespace {

std::string TimeStamp(DateTime t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second(), t.Millisecond());
    return text;
}

}  // namespace

ReportFile::ReportFile(const std::filesystem::path& dataFolder, const Clock& clock)
    : file_(dataFolder / kFileName), clock_(clock) {
    do fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        engine::Log::Warning("Report file \"" + file_.string() + "\" cannot be opened (" +
                             std::strerror(errno) + "); reports are not kept");
}

ReportFile::~ReportFile() {
    if (fd_ >= 0) ::close(fd_);
}

void ReportFile::DesignEvent(const std::string& eventName) {
    Append("design", eventName, "");
}

void ReportFile::EventReport(const std::string& eventID, const std::string& param) {
    Append("report", eventID, param);
}

void ReportFile::AttributionEvent(const std::string& eventName) {
    Append("attribution", eventName, "");
}

void ReportFile::Append(std::string_view kind, const std::string& name, const std::string& parameters) {
    if (fd_ < 0) return;
    nlohmann::ordered_json entry = {
        {"time", TimeStamp(clock_.Now())}, {"kind", kind}, {"name", name}, {"parameters", parameters}};
    // Names come from the game, but a text that is not UTF-8 must not stop the report.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // One write per line: with O_APPEND a line is never split by another writer to the same file.
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (!reportedWriteFailure_)
                engine::Log::Warning("Report file \"" + file_.string() + "\" cannot be written (" +
                                     std::strerror(errno) + "); further reports are lost");
            reportedWriteFailure_ = true;
            return;
        }
        rest.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace platform
