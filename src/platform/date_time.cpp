/*
 * Converts a tick count to and from calendar fields, universal time, the system clock and the two
 * stored forms. The calendar part is pure arithmetic on days since 1970, while the zone part asks
 * the system for the local offset through LocalOffsetAt. ToUniversalTicks and FromUniversalTicks
 * are the two crossings between wall clock and universal time, and the system clock and packed
 * conversions are built on them. Results are made through FromTicks, which clamps, so a DateTime
 * stays within years 1 to 9999.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;
// The packed form keeps 62 bits of ticks under two bits of kind.
constexpr std::int64_t kPackedTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kPackedTicksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t kPackedUniversalKind = std::uint64_t{1} << 62;
constexpr std::uint64_t kPackedLocalKind = std::uint64_t{1} << 63;

// Rounds towards minus infinity, where plain division rounds towards zero. One second before 1970
// must fall on day -1: -1 / 86400 gives 0, this gives -1. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-days algorithm).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, so January and February belong to the year before. That puts
    // the leap day at the very end of the year, where it shifts no other month.
    year -= month <= 2;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // From March on, month lengths repeat in groups of five that add up to 153 days. The formula
    // gives the days before each month: 0 for March, 155 / 5 = 31 for April, 308 / 5 = 61 for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years always hold 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01.
    // For 1970-01-01 itself the era is 4 and the day of the era 135080, so 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil; both must use the same March-based year and the same 719468 shift.
CivilDate CivilFromDays(std::int64_t daysSinceUnixEpoch) {
    const std::int64_t z = daysSinceUnixEpoch + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. The last term matters only
    // on the era's final day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would
    // give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the 153-day formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 /
    // 153 = 1, April.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

CivilDate DateOf(std::int64_t ticks) {
    return CivilFromDays(FloorDiv(ticks, DateTime::kTicksPerDay) - kUnixEpochDays);
}

std::int64_t TicksOfDay(std::int64_t ticks) {
    return ticks - FloorDiv(ticks, DateTime::kTicksPerDay) * DateTime::kTicksPerDay;
}

struct ZoneOffset {
    std::int64_t seconds;
    bool daylightSaving;
};

// The local time zone's offset from universal time at a moment given in seconds since 1970.
ZoneOffset LocalOffsetAt(std::int64_t unixSeconds) {
    const std::time_t moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // The conversion fails when the year does not fit the tm structure; such a moment is treated
    // as universal time.
    if (localtime_r(&moment, &local) == nullptr) return {0, false};
    // The offset is positive east of Greenwich, so local time is universal time plus this value.
    return {local.tm_gmtoff, local.tm_isdst > 0};
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // The day comes after year and month because its limit depends on their clamped values: 31
    // February 2023 becomes the 28th, in 2024 the 29th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    const std::int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    ticks_ = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
             second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth is called, so the table is not read with a bad index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime result;
    result.ticks_ = ClampTicks(ticks);
    return result;
}

int DateTime::Year() const {
    return DateOf(ticks_).year;
}
int DateTime::Month() const {
    return DateOf(ticks_).month;
}
int DateTime::Day() const {
    return DateOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TicksOfDay(ticks_) / kTicksPerHour);
}
int DateTime::Minute() const {
    // At 13:45 the day has run 825 minutes, and 825 % 60 leaves 45.
    return static_cast<int>(TicksOfDay(ticks_) / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TicksOfDay(ticks_) / kTicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TicksOfDay(ticks_) / kTicksPerMillisecond % 1000);
}

DateTime DateTime::Date() const {
    return FromTicks(ticks_ - TicksOfDay(ticks_));
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Round the step on its own: at today's tick counts a double has no room for single ticks.
    const double limit = static_cast<double>(kMaxTicks);
    // The limit turns an infinite or huge step into a finite one before the cast to an integer.
    // Two values of at most kMaxTicks add up to about 6.3e18, which still fits 64 bits, and
    // FromTicks then clamps the sum.
    const double step = std::clamp(std::round(seconds * static_cast<double>(kTicksPerSecond)), -limit, limit);
    return FromTicks(ticks_ + static_cast<std::int64_t>(step));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::int64_t DateTime::ToUniversalTicks() const {
    // The wall clock is read as if it were universal time. That is wrong by the zone's offset, but
    // close enough to look up the offsets that may apply.
    const std::int64_t localSeconds = FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond);
    // An offset that maps back onto itself is in force at that wall-clock time. Near a change there may
    // be two (clocks went back) or none (clocks went forward); the offsets a day either side cover both.
    const ZoneOffset before = LocalOffsetAt(localSeconds - 86'400);
    const ZoneOffset after = LocalOffsetAt(localSeconds + 86'400);
    const ZoneOffset candidates[] = {before, LocalOffsetAt(localSeconds), after};
    std::optional<ZoneOffset> chosen;
    for (const ZoneOffset& candidate : candidates) {
        // Example for a zone one hour ahead: wall time 12:00 with the candidate 3600 gives 11:00
        // universal, and if the offset in force then is 3600 too, the candidate holds.
        const ZoneOffset actual = LocalOffsetAt(localSeconds - candidate.seconds);
        if (actual.seconds != candidate.seconds) continue;
        // The first match stays unless it is daylight saving time and a later one is standard
        // time, which settles an hour that occurs twice.
        if (!chosen || (chosen->daylightSaving && !actual.daylightSaving)) chosen = actual;
    }
    // In a skipped hour nothing matches. If clocks jump from 02:00 to 03:00 as the offset goes
    // from one hour to two, 02:30 becomes 01:30 universal, which reads back as 03:30.
    const std::int64_t offsetSeconds = chosen ? chosen->seconds : before.seconds;
    return ticks_ - offsetSeconds * kTicksPerSecond;
}

// A universal moment has exactly one local offset, so a single lookup is enough here, unlike in
// ToUniversalTicks.
DateTime DateTime::FromUniversalTicks(std::int64_t universalTicks) {
    const std::int64_t universalSeconds = FloorDiv(universalTicks - kUnixEpochTicks, kTicksPerSecond);
    return FromTicks(universalTicks + LocalOffsetAt(universalSeconds).seconds * kTicksPerSecond);
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point moment) {
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceUnixEpoch = std::chrono::floor<TickDuration>(moment.time_since_epoch());
    return FromUniversalTicks(kUnixEpochTicks + sinceUnixEpoch.count());
}

std::chrono::system_clock::time_point DateTime::ToSystemClock() const {
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using SystemClock = std::chrono::system_clock;
    // The system clock's finer unit does not reach the ends of the calendar; stop at its limits.
    const TickDuration sinceUnixEpoch{ToUniversalTicks() - kUnixEpochTicks};
    // Both limits are rounded inwards to whole ticks, so a count strictly between them converts to
    // the clock's unit without overflow.
    const auto latest = std::chrono::floor<TickDuration>(SystemClock::duration::max());
    const auto earliest = std::chrono::ceil<TickDuration>(SystemClock::duration::min());
    if (sinceUnixEpoch >= latest) return SystemClock::time_point::max();
    if (sinceUnixEpoch <= earliest) return SystemClock::time_point::min();
    return SystemClock::time_point(std::chrono::duration_cast<SystemClock::duration>(sinceUnixEpoch));
}

std::optional<std::int64_t> DateTime::ToJsonDateTimeValue() const {
    if (ticks_ < kJsonDateTimeEpochTicks) return std::nullopt;
    return ticks_ - kJsonDateTimeEpochTicks;
}

std::optional<DateTime> DateTime::FromJsonDateTimeValue(std::int64_t value) {
    // The upper limit is found by subtraction, because adding the epoch to a huge value first
    // could overflow. Bad input is refused here, not clamped as FromTicks would do.
    if (value < 0 || value > kMaxTicks - kJsonDateTimeEpochTicks) return std::nullopt;
    return FromTicks(value + kJsonDateTimeEpochTicks);
}

std::int64_t DateTime::ToPacked() const {
    std::int64_t universal = ToUniversalTicks();
    // Local midnight of year 1 east of Greenwich lies before the count starts; wrap it into the
    // 62 bits so that reading it back unwraps it.
    if (universal < 0) universal += kPackedTicksCeiling;
    universal = std::min(universal, kPackedTicksMask);
    // Bit 63 is the sign bit, so every value written here is negative when seen as a signed
    // number.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(universal) | kPackedLocalKind);
}

DateTime DateTime::FromPacked(std::int64_t packed) {
    const std::uint64_t bits = static_cast<std::uint64_t>(packed);
    std::int64_t ticks = packed & kPackedTicksMask;
    if ((bits & (kPackedLocalKind | kPackedUniversalKind)) == 0) return FromTicks(ticks);
    // Real ticks end at kMaxTicks, far below 2^62, so a value within the last day under 2^62 is a
    // wrapped negative. Midnight of year 1 at one hour east is -36,000,000,000 universal ticks,
    // stored as 2^62 minus that amount, and the subtraction restores it.
    if (ticks > kPackedTicksCeiling - kTicksPerDay) ticks -= kPackedTicksCeiling;
    return FromUniversalTicks(ticks);
}

}  // namespace platform
