/*
 * Maps strategies to names and back through one table, which also feeds the name check and the
 * printed list, so a new row reaches them together.
 */
#include "app/simulator/strategy.h"

#include <array>
#include <utility>

namespace app::simulator {
namespace {

constexpr std::array<std::pair<Strategy, const char*>, 4> kNames{{
    {Strategy::Greedy, "greedy"},
    {Strategy::Saver, "saver"},
    {Strategy::Ads, "ads"},
    {Strategy::Idle, "idle"},
}};

}  // namespace

std::optional<Strategy> StrategyNamed(const std::string& name) {
    for (const auto& [strategy, text] : kNames)
        if (name == text) return strategy;
    return std::nullopt;
}

const char* StrategyName(Strategy strategy) {
    for (const auto& [known, text] : kNames)
        if (known == strategy) return text;
    // Reached only when the table has no row for the value.
    return "?";
}

bool IsStrategyName(const std::string& name) {
    return StrategyNamed(name).has_value();
}

std::string StrategyNameList() {
    std::string list;
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The last name is joined with " or ": of four names, that is i = 3.
        if (i > 0) list += i + 1 == kNames.size() ? " or " : ", ";
        list += kNames[i].second;
    }
    return list;
}

}  // namespace app::simulator
