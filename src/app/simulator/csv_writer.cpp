/*
 * Turns the minute rows of a run into CSV text, passing each amount through one formatter that
 * writes plain decimals at any size.
 */
#include "app/simulator/csv_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app::simulator {

std::string PlainNumber(double value) {
    if (!std::isfinite(value)) return "0";
    if (std::fabs(value) < 1e15) {
        char text[48];
        std::snprintf(text, sizeof text, "%.2f", value);
        // The two decimals guarantee a point, so trimming zeros stops there: "12.50" becomes
        // "12.5", "100.00" becomes "100".
        std::string plain = text;
        while (plain.back() == '0') plain.pop_back();
        if (plain.back() == '.') plain.pop_back();
        // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
        return plain == "-0" ? "0" : plain;
    }
    // The largest double has 309 digits, so they all fit.
    char text[400];
    auto [end, ec] = std::to_chars(text, text + sizeof text, std::round(value), std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : "0";
}

std::string CsvText(const std::vector<MinuteRow>& rows) {
    std::string text = std::string(kCsvHeader) + "\n";
    for (const MinuteRow& row : rows) {
        text += std::to_string(row.minute) + "," + PlainNumber(row.balance) + "," + PlainNumber(row.pending) +
                "," + PlainNumber(row.incomePerSecond) + "," + std::to_string(row.level) + "," +
                std::to_string(row.highestCarLevel) + "," + std::to_string(row.carsOwned) + "," +
                std::to_string(row.racers) + "," + (row.away ? "1" : "0") + "\n";
    }
    return text;
}

}  // namespace app::simulator
