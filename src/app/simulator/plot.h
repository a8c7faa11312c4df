#pragma once
// The chart of a simulation: income per second, balance, player level and best car over the
// player's time, on one logarithmic scale, with the time away shaded. With several seeds each line
// is the median of the seeds, over a band from the lowest to the highest.
#include <string>
#include <vector>

#include "app/simulator/run_record.h"

namespace app::simulator {

// The labels of the four lines, in the order drawn.
std::vector<std::string> PlotSeriesNames();

// An SVG document.
std::string PlotSvg(const std::vector<RunRecord>& runs);

}  // namespace app::simulator
