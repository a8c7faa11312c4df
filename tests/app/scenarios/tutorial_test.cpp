// The tutorial of a new game in "Main", played through the protocol: each step's refusals, the
// stage in `state`, and the lucky wheel kept out of the way until it is over.
#include "scenario_fixture.h"

namespace scenario {
namespace {

class Tutorial : public ScenarioTest {
  protected:
    // Options have to be set before Start() opens the game.
    Tutorial() { options.skipTutorial = false; }
    std::string Stage() { return State()["tutorial"]["stage"]; }
    // Seconds until the stage is no longer `stage`, at most `limit`.
    void WhileStage(const std::string& stage, double limit) {
        // Polls in quarter seconds and gives up at the limit without a failure, so callers check
        // the stage themselves afterwards.
        for (double t = 0; t < limit && Stage() == stage; t += 0.25) Run("seconds 0.25");
    }
};

TEST_F(Tutorial, ANewGameRunsItThroughBuyMergeRaceAndRecallRefusingEverythingElse) {
    Start();
    EXPECT_EQ(State()["tutorial"].dump(), R"({"running":true,"stage":"Buy"})");
    EXPECT_EQ(Run("tap spinner", true).text, "error: 'spinner' is not on screen") << "no wheel meanwhile";

    Run("tap buy");
    Run("seconds 1");
    // Three refused moves that leave a notice each; the list checked near the end depends on their
    // order.
    Run("drag spot:0 spot:2");
    Run("drag spot:0 start");
    Run("drag spot:0 sell");
    Run("tap buy");
    Run("seconds 1");
    EXPECT_EQ(Stage(), "Merge");
    EXPECT_EQ(Run("tap buy", true).text.rfind("error:", 0), 0u) << "the buy button is hidden while merging";

    // The direction counts: spot 0's car dragged onto spot 1 is refused, and the reverse merges
    // the same pair. Levels count from 0, so the merged car's level 1 is the one announced as
    // level 2.
    Run("drag spot:0 spot:1");
    Run("seconds 1");
    EXPECT_EQ(Spot(1)["car"]["level"], 0) << "only spot 1's car may be merged";
    Run("drag spot:1 spot:0");
    Run("seconds 1");
    EXPECT_EQ(Stage(), "Race");
    EXPECT_EQ(Spot(0)["car"]["level"], 1);
    Run("tap close");  // the first level-2 car is announced

    Run("drag spot:0 start");
    Run("seconds 0.5");
    Run("tap recall:0");
    EXPECT_TRUE(Spot(0)["car"]["racing"]) << "not before the car has earned";
    WhileStage("Race", 10);
    EXPECT_EQ(Stage(), "Recall");
    Run("tap recall:0");
    Run("seconds 1");
    nlohmann::json s = State();
    EXPECT_EQ(s["tutorial"].dump(), R"({"running":false,"stage":"Free"})");
    EXPECT_FALSE(s["spots"][0]["car"]["racing"]);
    // In order: the move, the start and the sale tried while buying, the merge the wrong way
    // round, and the recall before the car has earned.
    EXPECT_EQ(s["notices"], (nlohmann::json{"Please complete the tutorial", "Please complete the tutorial",
                                            "Can't sell cars right now", "Please complete the tutorial",
                                            "Wait for the car to finish"}));

    Run("tap spinner");
    Run("seconds 0.5");
    Run("tap close");
    Run("seconds 0.5");
    // The same drag that was refused at the start of the tutorial.
    Run("drag spot:0 spot:2");
    Run("seconds 1");
    EXPECT_EQ(State()["spots"][2]["car"]["level"], 1) << "every move is allowed again";
}

TEST_F(Tutorial, OnceWatchedItNeverRunsAgainAfterARestart) {
    Start();
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    Run("drag spot:1 spot:0");
    Run("seconds 1");
    Run("tap close");  // the first level-2 car is announced
    Run("drag spot:0 start");
    WhileStage("Race", 10);
    Run("tap recall:0");
    Run("seconds 1");
    // The restart proves something only if the tutorial was over before it, so the test stops here
    // otherwise.
    ASSERT_EQ(Stage(), "Free");

    Run("restart +60");
    Run("frames 2");
    nlohmann::json s = State();
    EXPECT_EQ(s["tutorial"].dump(), R"({"running":false,"stage":"Free"})");
    EXPECT_TRUE(s["save"]["loaded"]);
    Run("drag spot:0 spot:2");
    Run("seconds 1");
    EXPECT_EQ(State()["spots"][2]["car"]["level"], 1) << "nothing is refused";
}

TEST_F(Tutorial, AGameLeftHalfwayTakesItUpAgainAfterARestart) {
    Start();
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    ASSERT_EQ(Stage(), "Merge");
    Run("restart +60");
    Run("frames 2");
    nlohmann::json s = State();
    EXPECT_TRUE(s["tutorial"]["running"]);
    EXPECT_EQ(s["tutorial"]["stage"], "Merge") << "its two cars are back, so the buying is done";
    Run("seconds 1");
    // A move to an empty spot is no merge, so it is refused just as in a game that was not
    // interrupted.
    Run("drag spot:0 spot:2");
    EXPECT_EQ(State()["notices"].back(), "Please complete the tutorial");
}

TEST_F(Tutorial, TestersSkipItWithANewGame) {
    // This runs after the fixture's constructor has set the option to false and before Start()
    // opens the game, so this value wins.
    options.skipTutorial = true;
    Start();
    EXPECT_EQ(State()["tutorial"].dump(), R"({"running":false,"stage":"Free"})");
    Run("tap spinner");
}

}  // namespace
}  // namespace scenario
