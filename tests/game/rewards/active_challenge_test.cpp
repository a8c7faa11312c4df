// The texts a slot shows and the number form they use.
#include "game/rewards/challenges/active_challenge.h"

#include <gtest/gtest.h>

#include "game/rewards/challenges/reward_custom_value.h"

namespace {

// Gives a slot with its numbers set by hand, 20 for {X} and 4 for {Y}, so the texts can be checked
// without a draw. The constructor is given only the challenge and the slot's state; the two final
// values are filled in afterwards.
game::ActiveChallenge Drawn(bool hasSecondValue) {
    game::Challenge challenge;
    challenge.challengeName = "Merge {X} of level {Y}";
    challenge.challengeDescription = "{X} merges of level {Y} cars, {X} in all";
    challenge.hasSecondValue = hasSecondValue;
    game::ActiveChallenge slot(challenge, false, platform::DateTime(2026, 1, 1), 0, false, false);
    slot.finalChallengeGoal = 20;
    slot.finalSecondValue = 4;
    return slot;
}

TEST(ActiveChallenge, TheTextsFillInTheGoalAndTheSecondValue) {
    const game::ActiveChallenge slot = Drawn(true);
    EXPECT_EQ(slot.GetChallengeName(), "Merge 20 of level 4");
    EXPECT_EQ(slot.GetChallengeDescription(), "20 merges of level 4 cars, 20 in all");
}

TEST(ActiveChallenge, WithoutASecondValueTheYStays) {
    // finalSecondValue is 4 here too, so the flag on the challenge decides whether {Y} is
    // replaced, not the number.
    EXPECT_EQ(Drawn(false).GetChallengeDescription(), "20 merges of level {Y} cars, 20 in all");
}

TEST(ActiveChallenge, TheResetTimeKeepsItsMomentInThePackedForm) {
    game::ActiveChallenge slot;
    EXPECT_EQ(slot.GetResetTime(), platform::DateTime()) << "never set reads as 1 January of year 1";
    const platform::DateTime moment(2026, 12, 23, 13, 0, 0);
    slot.SetResetTime(moment);
    EXPECT_EQ(slot.GetResetTime(), moment);
    EXPECT_LT(slot.PackedResetTime(), 0) << "a local time: bit 63 set, so negative as a signed number";
}

TEST(GeneralNumberText, WritesTheShortestPlainNumber) {
    // 10.7 and 0.1 have no exact binary form, so a fixed long precision would show stray digits.
    // 1234567 stays plain while 1e15 turns to an exponent, which has a sign and at least two
    // digits.
    const std::pair<double, const char*> cases[] = {
        {20, "20"},   {2.5, "2.5"},         {0, "0"},        {-3, "-3"},         {10.7, "10.7"},
        {0.1, "0.1"}, {1234567, "1234567"}, {1e15, "1E+15"}, {2.5e-7, "2.5E-07"}};
    for (auto [value, text] : cases) EXPECT_EQ(game::GeneralNumberText(value), text) << value;
}

TEST(MassCrateDropReward, DropsWholeCratesOnly) {
    // The fraction is cut, not rounded: 2.9 gives 2. Below one crate, negatives included, gives 0,
    // and 1e12 stops at the largest int, since a plain cast of it would be undefined.
    const std::pair<double, int> cases[] = {{2.9, 2}, {3, 3}, {0.5, 0}, {0, 0}, {-2, 0}, {1e12, 2147483647}};
    for (auto [amount, crates] : cases)
        EXPECT_EQ(game::MassCrateDropReward::CratesFor(amount), crates) << amount;
}

}  // namespace
