/*
 * Sends a log line to stderr, if enabled and at or above its level, and then to the registered
 * sinks whatever the level. One process-wide state holds the sinks and the stderr settings. A sink
 * is tied to a numeric id, and destroying the subscription that holds the id removes it.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (state.stderrEnabled && level >= state.stderrLevel) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
    }
    // A sink may add or remove sinks; walk a snapshot.
    auto sinks = state.sinks;
    for (auto& entry : sinks) entry.sink(level, line);
}

Log::Subscription Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return Subscription(id);
}

Log::Subscription& Log::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Takes over the old id, and its destructor unregisters that sink when this block ends.
        Subscription dropped(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Log::Subscription::~Subscription() {
    // Zero marks an empty or moved-from subscription; real ids start at 1.
    if (id_ == 0) return;
    auto& sinks = State().sinks;
    std::erase_if(sinks, [this](const SinkEntry& e) { return e.id == id_; });
}

void Log::SetStderrLevel(LogLevel level) {
    State().stderrLevel = level;
}
void Log::SetStderrEnabled(bool enabled) {
    State().stderrEnabled = enabled;
}

}  // namespace engine
