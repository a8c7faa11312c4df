#pragma once
// The ways the simulator's bot plays, by name.
#include <optional>
#include <string>

namespace app::simulator {

enum class Strategy {
    Greedy,  // merge, race the best cars, buy when affordable, sell the worst when full
    Saver,   // as greedy, but buys only the best buyable level (never a cheaper one from the shop)
    Ads,     // greedy, and watches every video the game offers (the demo ad network)
    Idle,    // greedy for ten minutes, then away for two hours, again and again
};

std::optional<Strategy> StrategyNamed(const std::string& name);
const char* StrategyName(Strategy strategy);
bool IsStrategyName(const std::string& name);
// "greedy, saver, ads or idle"
std::string StrategyNameList();

}  // namespace app::simulator

namespace app {
using simulator::IsStrategyName;
using simulator::StrategyNameList;
}  // namespace app
