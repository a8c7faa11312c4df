/*
 * Turns each report into one line of JSON and hands it to an append file that is bounded in size.
 * The three public report calls differ only in the kind and texts they pass on; they meet in
 * Append, which adds the clock's time, builds the object and writes it. Trouble in the append file
 * comes back through a callback to Complain, which logs a warning, so the report calls themselves
 * return no failure.
 */
#include "platform/report_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/clock.h"

namespace platform {
namespace {

// Zero padding gives 23 characters for a four-digit year, as in "2025-03-14 09:26:53.589", so such
// stamps sort by time when sorted as text.
std::string TimeStamp(DateTime t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second(), t.Millisecond());
    return text;
}

}  // namespace

// The callback holds `this`, so the object must stay where it was built; the deleted copy
// operations see to that. Open waits for the constructor body, when Complain can already rely on
// every member.
ReportFile::ReportFile(const std::filesystem::path& dataFolder, const Clock& clock, std::uintmax_t keepBytes)
    : file_(dataFolder / kFileName, keepBytes,
            [this](BoundedAppendFile::Trouble trouble, const std::string& reason) {
                Complain(trouble, reason);
            }),
      clock_(clock) {
    if (!file_.Open())
        engine::Log::Warning("Report file \"" + FilePath().string() + "\" cannot be opened (" +
                             std::strerror(errno) + "); reports are not kept");
}

void ReportFile::Complain(BoundedAppendFile::Trouble trouble, const std::string& reason) {
    const std::string file = "Report file \"" + FilePath().string() + "\" ";
    switch (trouble) {
        case BoundedAppendFile::Trouble::kCannotMoveAside:
            engine::Log::Warning(file + "cannot be moved aside (" + reason + "); it grows on");
            break;
        case BoundedAppendFile::Trouble::kCannotWrite:
            // Each later report could fail the same way, so only the first failed write is logged
            // during this object's life.
            if (reportedWriteFailure_) break;  // once
            engine::Log::Warning(file + "cannot be written (" + reason + "); further reports are lost");
            reportedWriteFailure_ = true;
            break;
        case BoundedAppendFile::Trouble::kCannotReopen:
            engine::Log::Warning(file + "cannot be opened again (" + reason + "); further reports are lost");
            break;
    }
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
    if (!file_.IsOpen()) return;
    // The ordered type writes the keys as listed here; plain json would sort them by name.
    nlohmann::ordered_json entry = {
        {"time", TimeStamp(clock_.Now())}, {"kind", kind}, {"name", name}, {"parameters", parameters}};
    // Names come from the game, but a text that is not UTF-8 must not stop the report.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // The dump escapes line breaks inside the texts, so the one added here is the only one and a
    // report stays on one line.
    file_.Append(line);
}

}  // namespace platform
