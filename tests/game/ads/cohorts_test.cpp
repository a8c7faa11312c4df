// Who is in a test cohort: no one, unless the run or the preferences switch a cohort on.
#include "game/ads/cohorts.h"

#include <gtest/gtest.h>

#include "game/ads/plinthkit.h"
#include "support/challenge_sandbox.h"

namespace {

using game::Cohorts;
using game::Plinthkit;

TEST(Cohorts, NoOneIsInACohortUnlessItIsSwitchedOn) {
    testing_support::ChallengeSandbox off(false);
    for (std::string_view cohort : Cohorts::kKnown)
        EXPECT_FALSE(Plinthkit::IsPlayerPartOfCohort(std::string(cohort))) << cohort;

    // Switching on takes effect at the next query and touches only the cohort named, so
    // TimelyChallenges still answers no.
    Cohorts::SwitchOn(Cohorts::kPushNotifications);
    EXPECT_TRUE(Plinthkit::IsPlayerPartOfCohort("PushNotifications"));
    EXPECT_FALSE(Plinthkit::IsPlayerPartOfCohort("TimelyChallenges")) << "only the one switched on";

    // The key is "Cohort." followed by the cohort's name. It is read at each query: 1 and then 0
    // change the answer with no other call between.
    off.preferences.SetInt("Cohort.TimelyChallenges", 1);
    EXPECT_TRUE(Plinthkit::IsPlayerPartOfCohort("TimelyChallenges")) << "for good, by the preference";
    off.preferences.SetInt("Cohort.TimelyChallenges", 0);
    EXPECT_FALSE(Plinthkit::IsPlayerPartOfCohort("TimelyChallenges"));

    Cohorts::SwitchOffAll();
    EXPECT_FALSE(Plinthkit::IsPlayerPartOfCohort("PushNotifications"));
    EXPECT_TRUE(Cohorts::IsKnown("TimelyChallenges"));
    // Names are matched with their case, so the lower-case spelling is unknown.
    EXPECT_FALSE(Cohorts::IsKnown("timelychallenges"));
}

}  // namespace
