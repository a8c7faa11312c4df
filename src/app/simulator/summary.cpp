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

std::string Amount(double value) {
    return game::Value(value).ValueString();
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One figure over the runs: the value of a single run, or the median with the spread; runs that
// never got there are counted.
std::string Cell(const std::vector<Figure>& figures, const Format& format) {
    std::vector<double> values;
    for (const Figure& figure : figures)
        if (figure) values.push_back(*figure);
    if (values.empty()) return "-";
    if (figures.size() == 1) return format(values.front());
    std::string text = format(Median(values)) + " (" +
                       format(*std::min_element(values.begin(), values.end())) + " to " +
                       format(*std::max_element(values.begin(), values.end())) + ")";
    if (values.size() < figures.size())
        text += ", in " + std::to_string(values.size()) + " of " + std::to_string(figures.size());
    return text;
}

std::vector<Figure> Each(const std::vector<RunRecord>& runs,
                         const std::function<Figure(const RunRecord&)>& pick) {
    std::vector<Figure> figures;
    for (const RunRecord& run : runs) figures.push_back(pick(run));
    return figures;
}

class Table {
  public:
    void Heading(const std::string& text) { out_ << "\n" << text << "\n"; }
    void Line(const std::string& label, const std::string& value) {
        out_ << "  " << label << std::string(label.size() < 24 ? 24 - label.size() : 1, ' ') << value << "\n";
    }
    std::ostringstream& out() { return out_; }

  private:
    std::ostringstream out_;
};

// The minutes at which income per second is shown: 10, 30, 60 and then each doubling, and the end.
std::vector<int> IncomeMinutes(int lastMinute) {
    std::vector<int> minutes;
    for (int minute : {10, 30})
        if (minute < lastMinute) minutes.push_back(minute);
    for (int minute = 60; minute < lastMinute; minute *= 2) minutes.push_back(minute);
    minutes.push_back(lastMinute);
    return minutes;
}

}  // namespace

std::string Clock(double seconds) {
    const long long whole = std::llround(std::max(seconds, 0.0));
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

std::string SummaryText(const std::vector<RunRecord>& runs, double realSeconds) {
    Table t;
    if (runs.empty()) return {};
    const RunRecord& first = runs.front();
    const double playerSeconds = first.hours * 3600;
    t.out() << "carmerge simulate: strategy " << first.strategy << ", " << Clock(playerSeconds)
            << " of the player's time, ";
    if (runs.size() == 1)
        t.out() << "seed " << first.seed << "\n";
    else
        t.out() << runs.size() << " seeds (" << runs.front().seed << " to " << runs.back().seed
                << "): median (lowest to highest)\n";
    char speed[96];
    std::snprintf(speed, sizeof speed, "simulated in %.1f s of real time (%.0fx real time)\n", realSeconds,
                  realSeconds > 0 ? playerSeconds * static_cast<double>(runs.size()) / realSeconds : 0.0);
    t.out() << speed;
    t.Line("played", Cell(Each(runs, [](const RunRecord& r) { return Figure(r.playedSeconds); }), Clock));
    t.Line("away", Cell(Each(runs, [](const RunRecord& r) { return Figure(r.awaySeconds); }), Clock));

    t.Heading("car level (as shown)    first reached at");
    size_t levels = 0;
    for (const RunRecord& r : runs) levels = std::max(levels, r.carLevelAt.size());
    for (size_t level = 1; level < levels; ++level) {
        auto at = Each(runs, [level](const RunRecord& r) {
            return level < r.carLevelAt.size() ? r.carLevelAt[level] : std::nullopt;
        });
        if (std::none_of(at.begin(), at.end(), [](const Figure& f) { return f.has_value(); })) {
            t.Line("  " + std::to_string(level + 1) + " and above", "not reached");
            break;
        }
        t.Line("  " + std::to_string(level + 1), Cell(at, Clock));
    }
    t.Heading("player level            first reached at");
    size_t playerLevels = 0;
    for (const RunRecord& r : runs) playerLevels = std::max(playerLevels, r.playerLevelAt.size());
    for (size_t level = 2; level < playerLevels; ++level)
        t.Line("  " + std::to_string(level),
               Cell(Each(runs,
                         [level](const RunRecord& r) {
                             return level < r.playerLevelAt.size() ? r.playerLevelAt[level] : std::nullopt;
                         }),
                    Clock));

    t.Heading("income per second       at the player's time");
    for (int minute : IncomeMinutes(static_cast<int>(first.rows.empty() ? 0 : first.rows.back().minute)))
        t.Line("  " + Clock(minute * 60.0), Cell(Each(runs,
                                                      [minute](const RunRecord& r) {
                                                          for (const MinuteRow& row : r.rows)
                                                              if (row.minute == minute)
                                                                  return Figure(row.incomePerSecond);
                                                          return Figure();
                                                      }),
                                                 Amount));

    t.Heading("waiting");
    t.Line("nothing to afford", Cell(Each(runs,
                                          [](const RunRecord& r) {
                                              return r.playedSeconds > 0
                                                         ? Figure(r.unaffordableSeconds / r.playedSeconds)
                                                         : Figure();
                                          }),
                                     Percent) +
                                    " of the time played");
    t.Line("longest wait",
           Cell(Each(runs, [](const RunRecord& r) { return Figure(r.longestWaitSeconds); }), Clock));
    if (runs.size() == 1)
        t.Line("", "for car " + std::to_string(first.longestWaitCarLevel + 1) + ", from " +
                       Clock(first.longestWaitStart));
    else
        t.Line("  for car",
               Cell(Each(runs, [](const RunRecord& r) { return Figure(r.longestWaitCarLevel + 1); }),
                    [](double level) { return std::to_string(std::lround(level)); }));

    t.Heading("earnings");
    t.Line("active play",
           Cell(Each(runs, [](const RunRecord& r) { return Figure(r.activeEarnings); }), Amount));
    t.Line("idle (time away)",
           Cell(Each(runs, [](const RunRecord& r) { return Figure(r.idleEarnings); }), Amount));
    t.Line("idle share", Cell(Each(runs,
                                   [](const RunRecord& r) {
                                       const double all = r.activeEarnings + r.idleEarnings;
                                       return all > 0 ? Figure(r.idleEarnings / all) : Figure(0.0);
                                   }),
                              Percent));

    t.Heading("boosts");
    t.Line("speed-up ran",
           Cell(Each(runs, [](const RunRecord& r) { return Figure(r.speedUpSeconds); }), Clock));
    // Racing cars lap twice as fast while it runs, so half of what they earned then is its doing.
    t.Line("speed-up added",
           Cell(Each(runs, [](const RunRecord& r) { return Figure(r.speedUpEarnings / 2); }), Amount));
    t.Line("videos watched", Cell(Each(runs, [](const RunRecord& r) { return Figure(r.videosWatched); }),
                                  [](double n) { return std::to_string(std::lround(n)); }));

    t.Heading("second area");
    t.Line("opens with car", std::to_string(first.secondAreaCarLevel + 1));
    t.Line("reached at", Cell(Each(runs, [](const RunRecord& r) { return r.secondAreaAt; }), Clock));

    const int refused = [&] {
        int n = 0;
        for (const RunRecord& r : runs) n += r.refusedCommands;
        return n;
    }();
    if (refused > 0) t.out() << "\n(" << refused << " of the bot's commands were refused by the game)\n";
    return t.out().str();
}

}  // namespace app::simulator
