/*
 * Draws simulated runs as one SVG chart, with time across and a logarithmic scale upwards. PlotSvg
 * first reduces the runs to a low, median and high per series and minute, because the highest
 * value found sets the scale that everything else is placed by. It then paints from back to front:
 * the time away, the grid with its labels, the bands and median lines with the legend, and last
 * the title. Every series shares the one scale, so levels and money can be read from the same
 * axis.
 */
#include "app/simulator/plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/simulator/summary.h"
#include "app/simulator/svg_writer.h"

namespace app::simulator {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 560;
constexpr double kLeft = 70;
constexpr double kRight = 220;  // room for the legend
constexpr double kTop = 50;
constexpr double kBottom = 60;

struct Series {
    const char* name;
    const char* colour;
    std::function<double(const MinuteRow&)> value;
};

// The order here is the order of drawing and of the legend, and PlotSvg pairs its spreads with the
// series by index.
const std::array<Series, 4>& AllSeries() {
    static const std::array<Series, 4> series{{
        {"income per second", "#1f77b4", [](const MinuteRow& r) { return r.incomePerSecond; }},
        {"balance", "#2ca02c", [](const MinuteRow& r) { return r.balance; }},
        {"player level", "#ff7f0e", [](const MinuteRow& r) { return static_cast<double>(r.level); }},
        {"best car level (as shown)", "#d62728",
         [](const MinuteRow& r) { return static_cast<double>(r.highestCarLevel + 1); }},
    }};
    return series;
}

// Low, median and high of the runs at one minute.
struct Spread {
    double low;
    double median;
    double high;
};

// Takes a copy because it sorts. The list must not be empty; an even count averages the middle
// two, so 1, 2, 4, 9 has the median 3.
Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

// "1", "10", "100", "1K" … "100T", then "1e15" and on.
std::string PowerLabel(int power) {
    static const char* const kSuffixes[] = {"", "K", "M", "B", "T"};
    if (power < 0 || power >= 15) return "1e" + std::to_string(power);
    // Power 4 gives two digits, "10", and the suffix at 4 / 3 = 1, so the label is "10K".
    std::string label(static_cast<size_t>(power % 3) + 1, '0');
    label.front() = '1';
    return label.append(kSuffixes[power / 3]);
}

// Picks the smallest step that cuts the time into at most twelve parts: 30 hours make 15 steps of
// 2 but 7.5 of 4, so the answer is 4. Times too long for the list are cut into exactly twelve.
double HourStep(double hours) {
    for (double step : {0.25, 0.5, 1.0, 2.0, 4.0, 6.0, 12.0, 24.0, 48.0, 96.0, 168.0, 336.0, 720.0, 1440.0})
        if (hours / step <= 12) return step;
    return hours / 12;
}

}  // namespace

std::vector<std::string> PlotSeriesNames() {
    std::vector<std::string> names;
    for (const Series& s : AllSeries()) names.push_back(s.name);
    return names;
}

std::string PlotSvg(const std::vector<RunRecord>& runs) {
    SvgWriter svg(kWidth, kHeight);
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    size_t minutes = 0;
    for (const RunRecord& run : runs) minutes = std::max(minutes, run.rows.size());
    // The first run's length sets the time axis for all runs. The floor of one minute keeps x from
    // dividing by zero.
    const double hours = runs.empty() ? 1 : std::max(runs.front().hours, 1.0 / 60);

    // Each series' spread over the runs, minute by minute.
    std::vector<std::vector<Spread>> spreads;
    // Starting at 10 makes topPower at least 1, so y can divide by it even when there are no runs
    // or all values are small.
    double highest = 10;
    for (const Series& series : AllSeries()) {
        std::vector<Spread> line;
        for (size_t minute = 0; minute < minutes; ++minute) {
            // Runs that ended earlier drop out of the later minutes. The longest run always has a
            // row, so SpreadOf never gets an empty list.
            std::vector<double> values;
            for (const RunRecord& run : runs)
                if (minute < run.rows.size()) values.push_back(series.value(run.rows[minute]));
            line.push_back(SpreadOf(values));
            highest = std::max(highest, line.back().high);
        }
        spreads.push_back(std::move(line));
    }
    // Rounds up to a whole power so the top grid line lies at or above every value: a highest of
    // 25 million gives 8.
    const int topPower = static_cast<int>(std::ceil(std::log10(highest)));
    auto x = [&](double minute) { return kLeft + plotWidth * minute / (hours * 60); };
    // Nothing below 1 shows on the scale: a zero sits on its floor.
    auto y = [&](double value) {
        const double power = value > 1 ? std::log10(value) : 0;
        // SVG counts y downwards, hence the 1 minus. With topPower 8, a value of 10,000 sits
        // halfway, at 50 + 450 * 0.5 = 275.
        return kTop + plotHeight * (1 - power / topPower);
    };

    // The time away, shaded behind the lines.
    if (!runs.empty()) {
        // Only the first run's absences are shaded, whatever the other runs did.
        const std::vector<MinuteRow>& rows = runs.front().rows;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].away) continue;
            size_t end = i;
            while (end + 1 < rows.size() && rows[end + 1].away) ++end;
            // The extra minute covers the last away row in full: rows for minutes 10 to 12 shade
            // from 10 to 13.
            svg.Rect(x(static_cast<double>(rows[i].minute)), kTop,
                     x(static_cast<double>(rows[end].minute) + 1) - x(static_cast<double>(rows[i].minute)),
                     plotHeight, "#9e9e9e", 0.18);
            svg.Text(
                (x(static_cast<double>(rows[i].minute)) + x(static_cast<double>(rows[end].minute) + 1)) / 2,
                kTop + 14, "away", 11, "middle", "#616161");
            // Continues after this stretch, which would otherwise be shaded again from each of its
            // rows.
            i = end;
        }
    }

    // The scale: a line at each power of ten, fewer labels when there are many.
    const int labelEvery = topPower <= 12 ? 1 : topPower <= 24 ? 2 : 3;
    for (int power = 0; power <= topPower; ++power) {
        const double at = y(std::pow(10.0, power));
        svg.Line(kLeft, at, kLeft + plotWidth, at, "#e0e0e0");
        if (power % labelEvery == 0) svg.Text(kLeft - 6, at + 4, PowerLabel(power), 11, "end", "#555");
    }
    const double step = HourStep(hours);
    // The small allowance keeps the last line when repeated adding of a fractional step lands just
    // past the end.
    for (double hour = 0; hour <= hours + 1e-9; hour += step) {
        const double at = x(hour * 60);
        svg.Line(at, kTop, at, kTop + plotHeight, "#f0f0f0");
        const std::string clock = Clock(hour * 3600);
        // Cuts the last three characters so that the label reads as hours and minutes, as the axis
        // caption says.
        svg.Text(at, kTop + plotHeight + 18, clock.substr(0, clock.size() - 3), 11, "middle", "#555");
    }
    svg.Line(kLeft, kTop + plotHeight, kLeft + plotWidth, kTop + plotHeight, "#555");
    svg.Line(kLeft, kTop, kLeft, kTop + plotHeight, "#555");
    svg.Text(kLeft + plotWidth / 2, kHeight - 16, "the player's time (hours:minutes), played and away", 12,
             "middle");
    svg.Text(18, kTop + plotHeight / 2, "log scale", 12, "middle", "#222", -90);

    // The lines, each over its band when there are several seeds, and the legend.
    for (size_t s = 0; s < AllSeries().size(); ++s) {
        const Series& series = AllSeries()[s];
        const std::vector<Spread>& line = spreads[s];
        if (runs.size() > 1) {
            // The highs run left to right and the lows back again, so the points form one closed
            // outline.
            SvgPoints band;
            for (size_t m = 0; m < line.size(); ++m)
                band.emplace_back(x(static_cast<double>(m)), y(line[m].high));
            for (size_t m = line.size(); m-- > 0;)
                band.emplace_back(x(static_cast<double>(m)), y(line[m].low));
            svg.Polygon(band, series.colour, 0.15);
        }
        SvgPoints points;
        for (size_t m = 0; m < line.size(); ++m)
            points.emplace_back(x(static_cast<double>(m)), y(line[m].median));
        svg.Polyline(points, series.colour, 2, series.name);
        const double legendY = kTop + 20 + 24 * static_cast<double>(s);
        svg.Line(kLeft + plotWidth + 16, legendY - 4, kLeft + plotWidth + 40, legendY - 4, series.colour, 3);
        svg.Text(kLeft + plotWidth + 46, legendY, series.name, 12);
    }
    // Without runs the chart is still drawn, with empty axes over one hour and this bare title.
    std::string title = "carmerge simulate";
    if (!runs.empty()) {
        title += ": " + runs.front().strategy + ", ";
        title += runs.size() == 1
                     ? "seed " + std::to_string(runs.front().seed)
                     : "median of " + std::to_string(runs.size()) + " seeds (band: lowest to highest)";
    }
    svg.Text(kLeft, 28, title, 15);
    return svg.Document(title);
}

}  // namespace app::simulator
