#pragma once
// The save record's time stamp: 100-nanosecond ticks from 1601-01-01 00:00 as the local wall clock
// shows it, with no time zone applied either way. The record keeps it as the JSON text of this one
// field, {"value":N}.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace game {

struct JsonDateTime {
    std::int64_t value = 0;

    JsonDateTime() = default;
    // Both conversions throw std::out_of_range for moments before 1601 (or past year 9999).
    JsonDateTime(platform::DateTime dateTime);
    operator platform::DateTime() const;

    // {"value":N}, without spaces.
    std::string ToJsonText() const;
    // Throws SaveFileError for anything but an object whose `value` is an integer in range.
    static JsonDateTime FromJsonText(std::string_view text);
    // The moment a record's time stamp text holds; `whenEmpty` for a record without one.
    static platform::DateTime MomentOf(std::string_view text, platform::DateTime whenEmpty);
};

}  // namespace game
