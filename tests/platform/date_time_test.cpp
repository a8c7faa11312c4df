// Date-times on the local wall clock: ticks, components, arithmetic, time zones and the stored forms.
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "scoped_environment.h"

using platform::DateTime;
using platform_testing::kBerlinZone;
using platform_testing::kNewYorkZone;
using platform_testing::kUtcZone;
using platform_testing::ScopedEnvironment;

namespace {

// Checks date-times by building them from plain field lists and comparing ticks, which count 100
// ns steps from the start of year 1. Most tests walk a table of cases, with a trace that names the
// failing row. The process time zone is shared state: conversions between local and universal time
// read it at the moment of the call, so a test sets the zone first and converts afterwards. The
// later tests cover the packed form, where the top two bits say how the remaining tick bits are to
// be read.
struct Parts {
    // The time fields default to 0, so a row with three numbers means midnight.
    int year, month, day, hour = 0, minute = 0, second = 0, millisecond = 0;
};

DateTime Make(const Parts& p) {
    return DateTime(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond);
}

// Makes readable text for failure traces; the longest valid date takes 23 characters, well within
// the buffer.
std::string Show(DateTime t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second(), t.Millisecond());
    return text;
}

// Shifted as unsigned and then converted, because bit 63 is the sign bit of the signed type.
constexpr std::int64_t kLocalKindBit = std::int64_t(std::uint64_t{1} << 63);
constexpr std::int64_t kUniversalKindBit = std::int64_t{1} << 62;
// The low 62 bits, everything below the two kind bits.
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

class DateTimeTest : public ::testing::Test {
  protected:
    // Fixes the zone to UTC so that results do not depend on the machine; tests about zones set
    // their own afterwards.
    void SetUp() override { environment.SetTimeZone(kUtcZone); }
    ScopedEnvironment environment;
};

TEST_F(DateTimeTest, KnownDatesHaveKnownTicksAndComponentsRoundTrip) {
    struct Case {
        Parts parts;
        std::int64_t ticks;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1}, 0},
        {{1601, 1, 1}, 504'911'232'000'000'000},
        {{1900, 3, 1}, 599'317'056'000'000'000},  // 1900 is no leap year
        {{1970, 1, 1}, 621'355'968'000'000'000},
        {{2000, 1, 1}, 630'822'816'000'000'000},
        {{2000, 2, 29, 23, 59, 59, 999}, 630'874'655'999'990'000},  // 2000 is one
        {{2024, 12, 31, 12, 30, 15, 250}, 638'712'450'152'500'000},
        {{9999, 12, 31, 23, 59, 59, 999}, 3'155'378'975'999'990'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        const DateTime made = Make(c.parts);
        EXPECT_EQ(made.Ticks(), c.ticks);
        // The other direction starts from the listed ticks rather than from the object just made,
        // so equal mistakes in both directions cannot cancel out.
        const DateTime fromTicks = DateTime::FromTicks(c.ticks);
        EXPECT_EQ(fromTicks.Year(), c.parts.year);
        EXPECT_EQ(fromTicks.Month(), c.parts.month);
        EXPECT_EQ(fromTicks.Day(), c.parts.day);
        EXPECT_EQ(fromTicks.Hour(), c.parts.hour);
        EXPECT_EQ(fromTicks.Minute(), c.parts.minute);
        EXPECT_EQ(fromTicks.Second(), c.parts.second);
        EXPECT_EQ(fromTicks.Millisecond(), c.parts.millisecond);
        EXPECT_EQ(fromTicks.Date(), DateTime(c.parts.year, c.parts.month, c.parts.day));
    }
}

TEST_F(DateTimeTest, FieldsOutOfRangeAreClampedAndReportedInvalid) {
    struct Case {
        Parts given;
        Parts clamped;
    };
    // A field is cut to its nearest limit without carrying into the next one: 31 April 24:60:60
    // becomes 30 April 23:59:59.999, not a time in May. The day limit follows the month and leap
    // year, so 30 February 2024 becomes the 29th.
    const std::vector<Case> cases = {
        {{2023, 2, 29}, {2023, 2, 28}},
        {{2024, 2, 30}, {2024, 2, 29}},
        {{2024, 13, 1}, {2024, 12, 1}},
        {{2024, 0, 0}, {2024, 1, 1}},
        {{0, 1, 1}, {1, 1, 1}},
        {{10000, 1, 1}, {9999, 1, 1}},
        {{2024, 4, 31, 24, 60, 60, 1000}, {2024, 4, 30, 23, 59, 59, 999}},
        {{2024, 4, 1, -1, -1, -1, -1}, {2024, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(Make(c.clamped)));
        const Parts& g = c.given;
        // The constructor clamps silently, so IsValid on the raw fields is how a caller learns
        // that they were wrong.
        EXPECT_FALSE(DateTime::IsValid(g.year, g.month, g.day, g.hour, g.minute, g.second, g.millisecond));
        EXPECT_EQ(Make(g), Make(c.clamped));
    }
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29, 23, 59, 59, 999));
}

TEST_F(DateTimeTest, AddingSecondsAndDifferencesAreExactAndSigned) {
    const DateTime start(2024, 12, 31, 23, 59, 59, 500);
    EXPECT_EQ(start.AddSeconds(0.5), DateTime(2025, 1, 1));
    EXPECT_EQ(start.AddSeconds(-86'400), DateTime(2024, 12, 30, 23, 59, 59, 500));
    // A single tick survives: the step is not added in floating point to today's huge tick count.
    EXPECT_EQ(start.AddSeconds(1e-7).Ticks(), start.Ticks() + 1);
    EXPECT_EQ(start.AddSeconds(8 * 3600.0).SecondsSince(start), 8 * 3600.0);
    EXPECT_EQ(start.SecondsSince(start.AddSeconds(90.25)), -90.25) << "clock put back gives a negative time";
}

TEST_F(DateTimeTest, AddingSecondsStopsAtTheEndsOfTheCalendar) {
    // Thirty seconds after the start minus sixty would be negative, so the result stops at tick 0.
    EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 30).AddSeconds(-60).Ticks(), 0);
    // 1e30 s is far more ticks than 64 bits can hold, so the limit has to be applied before the
    // step is converted to an integer.
    EXPECT_EQ(DateTime(9999, 12, 31).AddSeconds(1e30).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).AddSeconds(-1e30).Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), 0);
}

TEST_F(DateTimeTest, JsonDateTimeValueCountsFrom1601WithoutTimeZone) {
    struct Case {
        DateTime time;
        std::int64_t value;
    };
    // The value is the tick count minus that of 1 January 1601: for 2000 it is 630'822'816 −
    // 504'911'232 = 125'911'584, in units of 1'000'000'000 ticks.
    const std::vector<Case> cases = {
        {DateTime(1601, 1, 1), 0},
        {DateTime(1601, 1, 1, 0, 0, 0, 1), 10'000},
        {DateTime(2000, 1, 1), 125'911'584'000'000'000},
        {DateTime::FromTicks(DateTime::kMaxTicks), DateTime::kMaxTicks - DateTime::kJsonDateTimeEpochTicks},
    };
    // The same values must come out in all three zones, which shows that no conversion to
    // universal time takes place.
    for (const char* zone : {kUtcZone, kNewYorkZone, kBerlinZone}) {
        environment.SetTimeZone(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + Show(c.time));
            EXPECT_EQ(c.time.ToJsonDateTimeValue(), c.value);
            EXPECT_EQ(DateTime::FromJsonDateTimeValue(c.value), c.time);
        }
    }
}

TEST_F(DateTimeTest, JsonDateTimeRejectsWhatItCannotHold) {
    // One millisecond before 1601 would need a negative value. Unlike AddSeconds, this form gives
    // no value instead of clamping.
    EXPECT_EQ(DateTime(1600, 12, 31, 23, 59, 59, 999).ToJsonDateTimeValue(), std::nullopt);
    EXPECT_EQ(DateTime().ToJsonDateTimeValue(), std::nullopt);
    EXPECT_EQ(DateTime::FromJsonDateTimeValue(-1), std::nullopt);
    // One more than the value of the last representable tick.
    EXPECT_EQ(DateTime::FromJsonDateTimeValue(DateTime::kMaxTicks - DateTime::kJsonDateTimeEpochTicks + 1),
              std::nullopt);
}

TEST_F(DateTimeTest, LocalToUniversalFollowsTheZoneIncludingClockChanges) {
    struct Case {
        const char* zone;
        Parts local;
        Parts universal;
        const char* note;
    };
    // New York is 5 hours behind UTC in winter and 4 in summer, Berlin 1 or 2 ahead. On 10 March
    // 02:30 does not exist in New York; it is taken with the winter offset, giving 07:30. On 3
    // November 01:30 occurs twice, and the later, standard-time reading is chosen, giving 06:30.
    const std::vector<Case> cases = {
        {kUtcZone, {2024, 7, 15, 12}, {2024, 7, 15, 12}, "no offset"},
        {kNewYorkZone, {2024, 1, 15, 12}, {2024, 1, 15, 17}, "winter"},
        {kNewYorkZone, {2024, 7, 15, 12}, {2024, 7, 15, 16}, "summer"},
        {kNewYorkZone, {2024, 12, 31, 22}, {2025, 1, 1, 3}, "across the new year"},
        {kNewYorkZone, {2024, 3, 10, 2, 30}, {2024, 3, 10, 7, 30}, "skipped hour: offset from before"},
        {kNewYorkZone, {2024, 11, 3, 1, 30}, {2024, 11, 3, 6, 30}, "hour shown twice: standard time"},
        {kBerlinZone, {2024, 1, 15, 12}, {2024, 1, 15, 11}, "winter, east of Greenwich"},
        {kBerlinZone, {2024, 7, 15, 12}, {2024, 7, 15, 10}, "summer, east of Greenwich"},
        {kBerlinZone, {2024, 3, 31, 2, 30}, {2024, 3, 31, 1, 30}, "skipped hour: offset from before"},
        {kBerlinZone, {2024, 10, 27, 2, 30}, {2024, 10, 27, 1, 30}, "hour shown twice: standard time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + Show(Make(c.local)) + ": " + c.note);
        environment.SetTimeZone(c.zone);
        EXPECT_EQ(Make(c.local).ToUniversalTicks(), Make(c.universal).Ticks());
    }
}

TEST_F(DateTimeTest, UniversalToLocalShowsBothReadingsOfARepeatedHour) {
    environment.SetTimeZone(kNewYorkZone);
    // 05:30 less 4 hours and 06:30 less 5 hours both show 01:30. The local form cannot tell them
    // apart, so converting back gives 06:30 for either.
    EXPECT_EQ(DateTime::FromUniversalTicks(DateTime(2024, 11, 3, 5, 30).Ticks()),
              DateTime(2024, 11, 3, 1, 30));
    EXPECT_EQ(DateTime::FromUniversalTicks(DateTime(2024, 11, 3, 6, 30).Ticks()),
              DateTime(2024, 11, 3, 1, 30));
    // The skipped 02:30 converts to this moment, which reads back as 03:30; a local time inside
    // the gap does not survive the round trip.
    EXPECT_EQ(DateTime::FromUniversalTicks(DateTime(2024, 3, 10, 7, 30).Ticks()),
              DateTime(2024, 3, 10, 3, 30));
    const DateTime summer(2024, 7, 15, 12, 0, 0, 123);
    EXPECT_EQ(DateTime::FromUniversalTicks(summer.ToUniversalTicks()), summer);
}

TEST_F(DateTimeTest, SystemClockMomentsConvertThroughTheLocalZone) {
    using namespace std::chrono;
    environment.SetTimeZone(kNewYorkZone);
    const system_clock::time_point moment = sys_days{2024y / July / 15} + 16h + 30min + 250ms;
    const DateTime local = DateTime::FromSystemClock(moment);
    EXPECT_EQ(local, DateTime(2024, 7, 15, 12, 30, 0, 250));
    EXPECT_EQ(local.ToSystemClock(), moment);
    // 50 ns before 1970 lies in the tick before it, not in the tick that starts at 1970.
    const system_clock::time_point justBefore1970 = sys_days{1970y / January / 1} - 50ns;
    // 1970 begins at 19:00 on 31 December in New York. 50 ns is half a tick, so the conversion has
    // to round down to −1; cutting toward zero would land on 1970 itself.
    EXPECT_EQ(DateTime::FromSystemClock(justBefore1970).Ticks(), DateTime(1969, 12, 31, 19).Ticks() - 1);
}

TEST_F(DateTimeTest, CalendarEndsStayWithinTheSystemClockRange) {
    using namespace std::chrono;
    // A 64-bit nanosecond clock reaches only from about 1677 to 2262, so years 1 and 9999 are held
    // at its limits instead of overflowing.
    EXPECT_EQ(DateTime().ToSystemClock(), system_clock::time_point::min());
    EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks).ToSystemClock(), system_clock::time_point::max());
}

TEST_F(DateTimeTest, PackedFormStoresUniversalTicksMarkedLocalAndReadsBackLocal) {
    for (const char* zone : {kUtcZone, kNewYorkZone, kBerlinZone}) {
        SCOPED_TRACE(zone);
        environment.SetTimeZone(zone);
        // The rows include the calendar's first day, which in Berlin falls before tick 0 once
        // converted to universal time and must still read back unchanged.
        for (const DateTime local : {DateTime(2024, 1, 15, 12), DateTime(2024, 7, 15, 23, 59, 59, 999),
                                     DateTime(1, 1, 1), DateTime(9999, 12, 31, 12)}) {
            SCOPED_TRACE(Show(local));
            const std::int64_t packed = local.ToPacked();
            EXPECT_NE(packed & kLocalKindBit, 0);
            EXPECT_EQ(packed & kUniversalKindBit, 0);
            EXPECT_EQ(DateTime::FromPacked(packed), local);
        }
        const DateTime winter(2024, 1, 15, 12);
        // With the kind bits masked off, the universal ticks remain: for noon in New York that is
        // 17:00.
        EXPECT_EQ(winter.ToPacked() & kTickBits, winter.ToUniversalTicks());
    }
}

TEST_F(DateTimeTest, PackedFormKeepsTheMomentAcrossATimeZoneChange) {
    environment.SetTimeZone(kBerlinZone);
    const DateTime lostFocus(2024, 7, 15, 18);
    const DateTime gainedFocus(2024, 7, 15, 20);
    // Packed before the zone changes, because packing uses the zone in force at that moment.
    const std::int64_t lostPacked = lostFocus.ToPacked();
    environment.SetTimeZone(kNewYorkZone);  // the player flew west in between
    EXPECT_EQ(DateTime::FromPacked(lostPacked), DateTime(2024, 7, 15, 12));
    // 18:00 in Berlin is 12:00 in New York, so 14:00 there gives the same two hours as 20:00 in
    // Berlin. Elapsed time stays right although the wall clock went back.
    EXPECT_EQ(DateTime(2024, 7, 15, 14).SecondsSince(DateTime::FromPacked(lostPacked)),
              gainedFocus.SecondsSince(lostFocus));
}

TEST_F(DateTimeTest, PackedValueWithBothKindBitsClearIsTakenAsItStands) {
    environment.SetTimeZone(kNewYorkZone);
    EXPECT_EQ(DateTime::FromPacked(0), DateTime(1, 1, 1)) << "never set";
    const DateTime noon(2024, 7, 15, 12);
    // No kind bit means no conversion: noon stays noon even though New York is 4 hours from UTC on
    // that day, whereas the marked value below goes from 16:00 to 12:00.
    EXPECT_EQ(DateTime::FromPacked(noon.Ticks()), noon);
    // Marked universal: the ticks are the moment, shown in local time.
    EXPECT_EQ(DateTime::FromPacked(DateTime(2024, 7, 15, 16).Ticks() | kUniversalKindBit), noon);
}

}  // namespace
