#pragma once
// The test cohorts a player can be in. The publisher's kit puts no one in any, so the features
// gated on one stay off; a tester or a player who wants such a feature switches its cohort on,
// for one run (`--cohort NAME`) or for good (the preference "Cohort." + NAME holding 1).
#include <array>
#include <string>
#include <string_view>

namespace game {

class Cohorts {
  public:
    static constexpr const char* kTimelyChallenges = "TimelyChallenges";    // the daily challenges
    static constexpr const char* kPushNotifications = "PushNotifications";  // local notifications
    static constexpr std::array<std::string_view, 2> kKnown{kTimelyChallenges, kPushNotifications};
    static constexpr const char* kPreferencePrefix = "Cohort.";

    static bool IsKnown(std::string_view name);
    // For the rest of this run.
    static void SwitchOn(std::string_view name);
    // Forgets the run's switches (the preferences stay).
    static void SwitchOffAll();
    // Switched on for this run, or by the preference.
    static bool IsOn(std::string_view name);
};

}  // namespace game
