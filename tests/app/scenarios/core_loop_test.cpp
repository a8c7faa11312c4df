// The core loop from a new game, played through the protocol on the shipped first area.
#include "scenario_fixture.h"

namespace scenario {
namespace {

using CoreLoop = ScenarioTest;

TEST_F(CoreLoop, NewGameStartsWithAThousandAndFourOpenSpots) {
    Start();
    nlohmann::json s = State();
    EXPECT_EQ(s["scene"], "Main");
    EXPECT_EQ(s["balance"]["text"], "1,000");
    EXPECT_EQ(s["level"], 1);
    int unlocked = 0;
    for (auto& spot : s["spots"]) unlocked += spot["unlocked"].get<bool>();
    EXPECT_EQ(unlocked, 4);
    EXPECT_EQ(s["track"]["max"], 1);
}

TEST_F(CoreLoop, BuyingPlacesALevelZeroCarAndChargesThroughThePendingAmount) {
    Start();
    Run("tap buy");
    nlohmann::json s = State();
    EXPECT_EQ(s["spots"][0]["car"]["level"], 0);
    EXPECT_LT(Amount(s["pending"]), 0);
    Run("seconds 2");
    s = State();
    EXPECT_NEAR(Amount(s["balance"]), 900, 0.01);
    EXPECT_EQ(s["carsOwned"], 1);
}

}  // namespace
}  // namespace scenario
