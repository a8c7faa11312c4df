#pragma once
// Collects the log lines written while it lives, and keeps them off stderr.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

struct LoggedLine {
    engine::LogLevel level;
    std::string text;
};

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();

    const std::vector<LoggedLine>& lines() const { return lines_; }
    int Count(const std::string& text) const;
    int CountAt(engine::LogLevel level) const;
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    // True when some line contains the text as a substring.
    bool Mentions(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LoggedLine> lines_;
    engine::Log::Subscription subscription_;
};

}  // namespace testing_support
