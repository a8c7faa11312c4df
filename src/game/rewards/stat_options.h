#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace game {

// The game events that feed the daily challenges; the numbers are stored in challenge files.
enum class StatOptions : int {
    CarMerged = 0,
    CarBought = 1,
    LapDriven = 2,
    CarSpedUp = 3,
    CrateOpened = 4,
    CarUnlockedOfLevel = 5,
    CarMergedOfLevel = 6,
};

// The members' names, as a challenge's `statType` spells them, in the order of their numbers.
inline constexpr std::array<std::string_view, 7> kStatOptionsNames{
    "CarMerged",   "CarBought",          "LapDriven",       "CarSpedUp",
    "CrateOpened", "CarUnlockedOfLevel", "CarMergedOfLevel"};

// The member's name; empty for a number that is no member.
constexpr std::string_view StatOptionsName(StatOptions stat) {
    const auto index = static_cast<size_t>(stat);
    return index < kStatOptionsNames.size() ? kStatOptionsNames[index] : std::string_view();
}

// The member of that name, spelled exactly.
constexpr std::optional<StatOptions> StatOptionsNamed(std::string_view name) {
    for (size_t i = 0; i < kStatOptionsNames.size(); ++i)
        if (kStatOptionsNames[i] == name) return static_cast<StatOptions>(i);
    return std::nullopt;
}

}  // namespace game
