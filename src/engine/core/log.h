#pragma once
// The engine's log: plain lines at information, warning or error level. Every line goes to each
// registered sink (stderr by default; the platform adds the log file, tests add captures).
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // A registered sink stays until its subscription is destroyed.
    class Subscription {
      public:
        Subscription() = default;
        explicit Subscription(int id) : id_(id) {}
        Subscription(Subscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

      private:
        int id_ = 0;
    };
    [[nodiscard]] static Subscription AddSink(Sink sink);

    // Lines below this level are not written to stderr (sinks still receive them).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);
};

}  // namespace engine
