#pragma once
// A date and time as the local wall clock shows it, counted in 100-nanosecond ticks from
// 0001-01-01 00:00 (proleptic Gregorian calendar). The save files store date-times in this count, so
// it is the one representation the game computes with; time zones only enter at the conversions.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

class DateTime {
  public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last moment the count covers.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // Ticks at 1970-01-01 00:00, where the system clock counts from.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // Ticks at 1601-01-01 00:00, where the save record's time stamps count from.
    static constexpr std::int64_t kJsonDateTimeEpochTicks = 504'911'232'000'000'000;

    constexpr DateTime() = default;
    // Fields outside their range (month 13, 31 February, hour 24 …) are clamped to the nearest valid
    // value; IsValid tells callers who read dates from outside whether that would happen.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    // Ticks outside [0, kMaxTicks] are clamped.
    static DateTime FromTicks(std::int64_t ticks);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Midnight at the start of the same day.
    DateTime Date() const;

    // Rounds to the nearest tick and stays within the covered years.
    DateTime AddSeconds(double seconds) const;
    // Signed: negative when `earlier` is in fact later (the clock was put back).
    double SecondsSince(DateTime earlier) const;

    // The system clock counts universal time; these convert through the current local time zone.
    static DateTime FromSystemClock(std::chrono::system_clock::time_point moment);
    std::chrono::system_clock::time_point ToSystemClock() const;
    // Universal time in ticks since 0001-01-01. A wall-clock time that occurs twice when the clocks go
    // back is taken as the standard-time one; one that is skipped when they go forward is taken with
    // the offset from before the change.
    std::int64_t ToUniversalTicks() const;
    static DateTime FromUniversalTicks(std::int64_t universalTicks);

    // The save record's time stamp: ticks since 1601-01-01 on the same wall clock, no time zone
    // applied. Empty for date-times before 1601, or values that are negative or past year 9999.
    std::optional<std::int64_t> ToJsonDateTimeValue() const;
    static std::optional<DateTime> FromJsonDateTimeValue(std::int64_t value);

    // The 64-bit form of the area log and the challenge file: the kind in bits 62-63 (0 unspecified,
    // bit 62 universal, bit 63 local) and ticks in bits 0-61. Written as a local time, i.e. universal
    // ticks with bit 63 set, so differences stay real elapsed time across time-zone changes. Read back
    // as local time; a value with both kind bits clear is taken as wall-clock ticks as they stand.
    std::int64_t ToPacked() const;
    static DateTime FromPacked(std::int64_t packed);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;

  private:
    std::int64_t ticks_ = 0;
};

}  // namespace platform
