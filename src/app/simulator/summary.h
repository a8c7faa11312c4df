#pragma once
// The table the simulator prints: when each car level and player level was reached, income per
// second over time, the time with nothing to afford and the longest wait, idle against active
// earnings, what the speed-up added and when the second area opened. With several seeds each
// figure is the median with the spread (lowest to highest) after it.
#include <string>
#include <vector>

#include "app/simulator/run_record.h"

namespace app::simulator {

// `realSeconds`: how long the whole simulation took.
std::string SummaryText(const std::vector<RunRecord>& runs, double realSeconds);

// "1:02:03": hours, minutes and seconds of the player's time.
std::string Clock(double seconds);

}  // namespace app::simulator
