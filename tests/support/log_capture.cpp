/*
 * Collects log lines into one vector through a sink that lives as long as the object, with stderr
 * off meanwhile. The queries scan that vector afresh, so they cover what arrived since
 * construction or the last Clear.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
    engine::Log::SetStderrEnabled(false);
    subscription_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        // Copied into a string, since a string_view does not own its text.
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::Log::SetStderrEnabled(true);
}

int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.text == text; }));
}

int LogCapture::CountAt(engine::LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.level == level; }));
}

bool LogCapture::Mentions(const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](auto& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace testing_support
