#pragma once
// Sets or clears environment variables for one test and puts the old values back afterwards.
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

namespace platform_testing {

class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        if (saved_.count("TZ") != 0) ::tzset();
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::string& name, const std::string& value) {
        Remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Remember(name);
        ::unsetenv(name.c_str());
    }
    // The time zone is read once and cached by the C library; tzset makes it read the new one.
    void SetTimeZone(const std::string& zone) {
        Set("TZ", zone);
        ::tzset();
    }

  private:
    void Remember(const std::string& name) {
        if (saved_.count(name) != 0) return;
        const char* value = std::getenv(name.c_str());
        saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

// Zones written as POSIX rules, so the tests need no time-zone database on the machine.
inline constexpr const char* kUtcZone = "UTC0";
// New York: UTC-5, daylight saving UTC-4 from the second Sunday of March to the first Sunday of November.
inline constexpr const char* kNewYorkZone = "EST5EDT,M3.2.0,M11.1.0";
// Berlin: UTC+1, summer time UTC+2 from the last Sunday of March (02:00) to the last Sunday of October
// (03:00).
inline constexpr const char* kBerlinZone = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace platform_testing
