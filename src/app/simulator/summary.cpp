/*
 * Turns the records of one or more runs into a plain-text report. A Pick takes one figure from a
 * run, Cell gathers that figure over the runs and reduces it to a string through a Format, and
 * Table lines the strings up in columns. A run without the figure yields nullopt and stays out of
 * the median instead of counting as zero. The strategy, the hours, the income minutes and the
 * second area's car are read from the first run alone, so the runs must share their settings.
 */
#include "app/simulator/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>

#include "game/core/value.h"

namespace app::simulator {
namespace {

using Figure = std::optional<double>;
using Format = std::function<std::string(double)>;
using Pick = std::function<Figure(const RunRecord&)>;

std::string Amount(double value) {
    return game::Value(value).ValueString();
}

// Takes a fraction, not a percentage: 0.256 gives "25.6%".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

// A median of two counts can end in a half, which rounds away from zero: 3.5 waits print as 4.
std::string Whole(double n) {
    return std::to_string(std::llround(n));
}

// Needs at least one value, since with none the index n / 2 - 1 would wrap round; Cell returns "-"
// before it gets here. {4, 1, 3} gives 3, and {1, 2, 4, 9} gives (2 + 4) / 2 = 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One figure over the runs: its value, or the median with the spread when the runs differ, and
// how many runs got there when not all did; "-" when none did.
std::string Cell(const std::vector<RunRecord>& runs, const Pick& pick, const Format& format) {
    std::vector<double> values;
    for (const RunRecord& run : runs)
        if (Figure figure = pick(run)) values.push_back(*figure);
    if (values.empty()) return "-";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // Median sorts its own copy, so low and high still point at the right figures afterwards.
    std::string text = format(Median(values));
    // Compares the printed texts, not the numbers, so a spread that rounding hides is left out:
    // shares of 0.1231 and 0.1234 both read "12.3%".
    if (format(*low) != format(*high)) text += " (" + format(*low) + " to " + format(*high) + ")";
    if (values.size() < runs.size())
        text += " in " + std::to_string(values.size()) + " of " + std::to_string(runs.size());
    return text;
}

// A figure every run has, as a member of its record.
template <class T>
Pick Of(T RunRecord::*member) {
    // The cast lets integer and floating members share one Pick. The figure is present in each
    // run, so such a cell never ends in "in 2 of 3".
    return [member](const RunRecord& r) { return Figure(static_cast<double>(r.*member)); };
}

// Left-aligned columns: the label in the first, each cell padded to its column's width.
class Table {
  public:
    // The heading is stored as the first row, so it counts towards the column widths too.
    explicit Table(std::vector<std::string> heading) { rows_.push_back(std::move(heading)); }
    void Row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
    std::string Text() const {
        // The widths need a full pass over the rows before the first line can be padded. They
        // count bytes, so columns line up as long as each character takes one byte.
        std::vector<size_t> widths;
        for (const auto& row : rows_)
            for (size_t i = 0; i < row.size(); ++i) {
                if (widths.size() <= i) widths.push_back(0);
                widths[i] = std::max(widths[i], row[i].size());
            }
        std::string text;
        for (const auto& row : rows_) {
            std::string line = "  ";
            for (size_t i = 0; i < row.size(); ++i) {
                line += row[i];
                // The width is the largest size in the column, so the subtraction cannot go below
                // zero; the 3 is the gap between columns. The last cell gets no padding.
                if (i + 1 < row.size()) line += std::string(widths[i] - row[i].size() + 3, ' ');
            }
            text += line + "\n";
        }
        return text;
    }

  private:
    std::vector<std::vector<std::string>> rows_;
};

// The minutes at which income per second is shown: 10, 30, 60 and each doubling, and the end.
std::vector<int> IncomeMinutes(int lastMinute) {
    std::vector<int> minutes;
    // The tests are strict because the last minute is added separately: 200 gives 10, 30, 60, 120,
    // 200, and 60 gives 10, 30, 60 without a repeat.
    for (int minute : {10, 30})
        if (minute < lastMinute) minutes.push_back(minute);
    for (int minute = 60; minute < lastMinute; minute *= 2) minutes.push_back(minute);
    minutes.push_back(lastMinute);
    return minutes;
}

// The tables are as long as the longest run's list, so a shorter list is asked for indexes past
// its end; those read as never reached.
Figure At(const std::vector<std::optional<double>>& times, size_t index) {
    return index < times.size() ? times[index] : std::nullopt;
}

// A time spent on a level: none (the level was never on the buy button) reads as "-".
Figure SpentOn(const std::vector<double>& seconds, size_t index) {
    return index < seconds.size() && seconds[index] > 0 ? Figure(seconds[index]) : std::nullopt;
}

}  // namespace

std::string Clock(double seconds) {
    // Rounds to whole seconds before splitting, so 59.7 becomes "0:01:00" and not "0:00:60". Hours
    // do not roll over into days: 90000 gives "25:00:00".
    const long long whole = std::llround(std::max(seconds, 0.0));
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

std::string SummaryText(const std::vector<RunRecord>& runs, double realSeconds) {
    if (runs.empty()) return {};
    const RunRecord& first = runs.front();
    const double playerSeconds = first.hours * 3600;
    std::ostringstream out;
    out << "carmerge simulate: strategy " << first.strategy << ", " << Clock(playerSeconds)
        << " of the player's time, ";
    if (runs.size() == 1)
        out << "seed " << first.seed << "\n";
    else
        out << runs.size() << " seeds (" << first.seed << " to " << runs.back().seed
            << "): each figure the median (lowest to highest) where the seeds differ\n";
    char speed[128];
    // The real time covers the whole set of runs, so the player's time is multiplied by their
    // number: two runs of one hour in 36 s are 7200 / 36 = 200 times as fast.
    std::snprintf(speed, sizeof speed, "played in %.1f s of real time, %.0f times as fast as the player\n",
                  realSeconds,
                  realSeconds > 0 ? playerSeconds * static_cast<double>(runs.size()) / realSeconds : 0.0);
    out << speed;
    Table time({"time", ""});
    time.Row({"played", Cell(runs, Of(&RunRecord::playedSeconds), Clock)});
    time.Row({"away", Cell(runs, Of(&RunRecord::awaySeconds), Clock)});
    out << "\n" << time.Text();

    // Per car level: when it was first had, and how long it was the car on sale with the longest
    // wait for it; "-" on the buy button for a level merged past (or out of the shop's reach).
    size_t levels = 0;
    // The run that got furthest sets the number of rows.
    for (const RunRecord& r : runs) levels = std::max(levels, r.carLevelAt.size());
    Table cars({"car (as shown)", "first had at", "on the buy button", "longest wait for it"});
    for (size_t level = 0; level < levels; ++level) {
        cars.Row(
            {std::to_string(level + 1),
             Cell(
                 runs, [level](const RunRecord& r) { return At(r.carLevelAt, level); }, Clock),
             Cell(
                 runs, [level](const RunRecord& r) { return SpentOn(r.onSaleSeconds, level); }, Clock),
             Cell(
                 runs, [level](const RunRecord& r) { return SpentOn(r.longestWaitFor, level); }, Clock)});
    }
    out << "\n" << cars.Text();

    size_t playerLevels = 0;
    for (const RunRecord& r : runs) playerLevels = std::max(playerLevels, r.playerLevelAt.size());
    Table player({"player level", "first reached at"});
    // Here the index is the level itself, while car levels count from zero and are printed one
    // higher.
    for (size_t level = 2; level < playerLevels; ++level)
        player.Row({std::to_string(level),
                    Cell(
                        runs, [level](const RunRecord& r) { return At(r.playerLevelAt, level); }, Clock)});
    out << "\n" << player.Text();

    Table income({"at", "income per second"});
    for (int minute : IncomeMinutes(first.rows.empty() ? 0 : first.rows.back().minute))
        income.Row({Clock(minute * 60.0), Cell(
                                              runs,
                                              [minute](const RunRecord& r) {
                                                  // Looks for the exact minute; a run with no row for
                                                  // it is left out of that line's median.
                                                  for (const MinuteRow& row : r.rows)
                                                      if (row.minute == minute)
                                                          return Figure(row.incomePerSecond);
                                                  return Figure();
                                              },
                                              Amount)});
    out << "\n" << income.Text();

    Table waiting({"waiting for money", ""});
    waiting.Row({"nothing to afford", Cell(
                                          runs,
                                          [](const RunRecord& r) {
                                              // With no time played there is no share to speak of,
                                              // and the test also avoids dividing by zero.
                                              return r.playedSeconds > 0
                                                         ? Figure(r.unaffordableSeconds / r.playedSeconds)
                                                         : Figure();
                                          },
                                          Percent) +
                                          " of the time played"});
    waiting.Row({"waits", Cell(runs, Of(&RunRecord::waits), Whole)});
    waiting.Row({"median wait", Cell(runs, Of(&RunRecord::medianWaitSeconds), Clock)});
    waiting.Row({"longest wait", Cell(runs, Of(&RunRecord::longestWaitSeconds), Clock)});
    // Each row takes its own median, so over several seeds the car and the start time need not
    // belong to the same run as the wait above them.
    waiting.Row({"  for car",
                 Cell(
                     runs, [](const RunRecord& r) { return Figure(r.longestWaitCarLevel + 1); }, Whole)});
    waiting.Row({"  from", Cell(runs, Of(&RunRecord::longestWaitStart), Clock)});
    out << "\n" << waiting.Text();

    Table earnings({"earnings", ""});
    earnings.Row({"active play", Cell(runs, Of(&RunRecord::activeEarnings), Amount)});
    earnings.Row({"idle (time away)", Cell(runs, Of(&RunRecord::idleEarnings), Amount)});
    earnings.Row({"idle share", Cell(
                                    runs,
                                    [](const RunRecord& r) {
                                        // The share is worked out within each run before the
                                        // median, so it can differ from the share the two medians
                                        // above would give. A run that earned nothing counts as 0.
                                        const double all = r.activeEarnings + r.idleEarnings;
                                        return Figure(all > 0 ? r.idleEarnings / all : 0.0);
                                    },
                                    Percent)});
    out << "\n" << earnings.Text();

    Table boosts({"boosts", ""});
    boosts.Row({"speed-up ran", Cell(runs, Of(&RunRecord::speedUpSeconds), Clock)});
    // Racing cars lap twice as fast while it runs, so half of what they earned then is its doing.
    boosts.Row({"speed-up added",
                Cell(
                    runs, [](const RunRecord& r) { return Figure(r.speedUpEarnings / 2); }, Amount)});
    boosts.Row({"lucky wheel paid", Cell(runs, Of(&RunRecord::wheelPaid), Amount)});
    boosts.Row({"videos watched", Cell(runs, Of(&RunRecord::videosWatched), Whole)});
    out << "\n" << boosts.Text();

    Table area({"second area", ""});
    area.Row({"opens with car", std::to_string(first.secondAreaCarLevel + 1)});
    area.Row({"unlocked at", Cell(
                                 runs, [](const RunRecord& r) { return r.secondAreaAt; }, Clock)});
    out << "\n" << area.Text();

    int refused = 0;
    // A total over the runs, not a median, and the line appears only when something was refused.
    for (const RunRecord& r : runs) refused += r.refusedCommands;
    if (refused > 0) out << "\n(" << refused << " of the bot's commands were refused by the game)\n";
    return out.str();
}

}  // namespace app::simulator
