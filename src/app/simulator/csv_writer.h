#pragma once
// The CSV of a run: a header and one row per minute of the player's time, plain decimal numbers.
#include <string>
#include <vector>

#include "app/simulator/run_record.h"

namespace app::simulator {

inline constexpr const char* kCsvHeader =
    "minute,balance,pending,incomePerSecond,level,highestCarLevel,carsOwned,racers,away";

std::string CsvText(const std::vector<MinuteRow>& rows);

// A number as plain decimals, without an exponent: to the hundredth below 10^15, whole above.
std::string PlainNumber(double value);

}  // namespace app::simulator
