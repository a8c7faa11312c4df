/*
 * Answers cohort questions from two sources: a set of names kept in memory and the stored
 * preferences.
 */
#include "game/ads/cohorts.h"

#include <algorithm>
#include <set>

#include "game/infra/device.h"
#include "platform/preferences.h"

namespace game {
namespace {

std::set<std::string, std::less<>>& SwitchedOn() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

bool Cohorts::IsKnown(std::string_view name) {
    return std::find(kKnown.begin(), kKnown.end(), name) != kKnown.end();
}

void Cohorts::SwitchOn(std::string_view name) {
    SwitchedOn().emplace(name);
}

void Cohorts::SwitchOffAll() {
    SwitchedOn().clear();
}

bool Cohorts::IsOn(std::string_view name) {
    if (SwitchedOn().count(name) != 0) return true;
    // Only 1 counts as on; a missing key reads as 0. For TimelyChallenges the key is
    // "Cohort.TimelyChallenges".
    return Device::Preferences().GetInt(kPreferencePrefix + std::string(name), 0) == 1;
}

}  // namespace game
