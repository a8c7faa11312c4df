// The daily challenges through the automation protocol, as a tester plays them: switched off
// they show nothing; switched on, play advances the slots, a claim pays and rests its slot until
// the clock has moved on, a reroll swaps a slot once a day, and the main reward pays and carries
// its surplus.
#include <filesystem>

#include "scenario_fixture.h"
#include "support/challenge_sandbox.h"

namespace scenario {
namespace {

using testing_support::MakeChallenge;
using testing_support::MakeConfiguration;
using testing_support::MakeMainReward;

// The switch is a member, so it is in place before a test body calls Start() and stays until the
// fixture is destroyed.
class DailyChallengesOff : public ScenarioTest {
  protected:
    testing_support::ChallengeSwitch off{false};
};

TEST_F(DailyChallengesOff, NothingIsShownAndNoFileIsWritten) {
    Start();
    EXPECT_EQ(Run("challenges").text,
              R"({"cohort":false,"open":false,"rerollsPerDay":0,"slots":[],"main":null})");
    EXPECT_EQ(Run("tap challenges", true).text, "error: 'challenges' is not on screen");
    EXPECT_EQ(Run("tap claim:0", true).text, "error: the challenge panel is not open");
    Run("tap buy");
    // With the challenges on, losing focus leaves challengedata.txt behind, as the long test below
    // shows, so the missing file after this step means something.
    Run("focus 0");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "challengedata.txt"));
    EXPECT_EQ(State()["challenges"]["slots"].size(), 0u);
}

// Six challenges for four slots. The last number of the first four is the points a claim adds:
// claimed in the order merge, buy, laps they reach 6, 9 and 11 against the goal of 10, so the
// third claim pays the main reward and leaves 1 point. Changing a number here changes those
// expectations.
game::ChallengeData ProtocolConfiguration() {
    game::Challenge merge = MakeChallenge("Merge {X} cars", "CarMerged", 2, "CurrencyReward", 300, 6);
    game::Challenge buy = MakeChallenge("Buy {X} cars", "CarBought", 3, "CurrencyReward", 200, 3);
    game::Challenge laps = MakeChallenge("Drive {X} laps", "LapDriven", 2, "CurrencyReward", 100, 2);
    game::Challenge boost = MakeChallenge("Boost a racing car", "CarSpedUp", 1, "CurrencyReward", 50, 1);
    boost.challengeType = game::ChallengeTypes::Toggle;
    // For the refills and the reroll: drawn once a level-2 car has been made, so that the first four
    // are the four above.
    std::vector<game::Challenge> pool{merge, buy, laps, boost};
    for (const char* spare : {"Spare one", "Spare two"}) {
        // Fifty crates are far more than the test opens, so a spare drawn into a slot stays
        // running and can be rerolled.
        game::Challenge later = MakeChallenge(spare, "CrateOpened", 50);
        later.hasUnlockConditions = true;
        // Car levels count from 0: a new game, with 0 as its highest, does not meet this
        // condition, and the first merge, which makes level 1, does.
        later.unlockConditions = {{"HighestUnlockedCar", game::ConditionType::GreaterThan, 0}};
        pool.push_back(later);
    }
    game::ChallengeData data = MakeConfiguration(std::move(pool), 4);
    data.mainRewardActive = true;
    // The second reward leaves its kind and amount to the helper; the test sees them as
    // CurrencyReward and 1000.
    data.mainRewards = {MakeMainReward("Jackpot", 10, "CurrencyReward", 5000), MakeMainReward("Next", 20)};
    return data;
}

class DailyChallengesOn : public ScenarioTest {
  protected:
    // Members are initialised before this body runs, so the switch is set first, then the cohort
    // and the configuration, all of it before a test calls Start().
    DailyChallengesOn() {
        options.cohorts = {"TimelyChallenges"};
        game::ChallengeData::Install(ProtocolConfiguration());
    }

    // In the order the keys are written.
    nlohmann::ordered_json Challenges() { return nlohmann::ordered_json::parse(Run("challenges").text); }
    // Looks a slot up by the stat it counts, so the tests need not know which challenge landed
    // where. The first match wins, which suits the four stats used once but not CrateOpened, which
    // both spares count. The parsed answer is kept in a local because the loop refers into it.
    nlohmann::ordered_json Slot(const std::string& stat) {
        const nlohmann::ordered_json shown = Challenges();
        for (const nlohmann::ordered_json& slot : shown["slots"])
            if (slot["stat"] == stat) return slot;
        ADD_FAILURE() << "no slot counts " << stat;
        return {};
    }
    // A stat that no slot counts gives a null slot, and get<int>() on null throws, so the test
    // ends there instead of going on with a wrong index.
    int IndexOf(const std::string& stat) { return Slot(stat)["index"].get<int>(); }

    testing_support::ChallengeSwitch fresh{false};  // on by the command line
};

TEST_F(DailyChallengesOn, PlayClaimsRestsRerollsAndTheMainReward) {
    Start();
    nlohmann::ordered_json shown = Challenges();
    EXPECT_TRUE(shown["cohort"]);
    EXPECT_FALSE(shown["open"]);
    EXPECT_EQ(shown["rerollsPerDay"], 1);
    ASSERT_EQ(shown["slots"].size(), 4u);
    EXPECT_EQ(shown["main"].dump(), R"({"points":0,"goal":10,"kind":"CurrencyReward","amount":5000.0})");
    EXPECT_EQ(Slot("CarMerged")["name"], "Merge 2 cars") << "{X} filled in";
    EXPECT_EQ(Slot("CarSpedUp")["type"], "Toggle");
    // Parsed again as plain json, which sorts its keys, so the comparison goes by content and not
    // by the order of the keys.
    EXPECT_EQ(State()["challenges"], nlohmann::json::parse(shown.dump())) << "state carries the same";

    // Purchases and merges: four cars on the first four spots, merged in two pairs.
    for (int i = 0; i < 3; ++i) Run("tap buy");
    EXPECT_EQ(Slot("CarBought")["state"], "complete");
    // The fourth car is needed for the second pair, and it also takes the purchases past the goal
    // of 3.
    Run("tap buy");
    EXPECT_EQ(Slot("CarBought")["progress"], 3.0) << "a complete slot counts no more";
    Run("seconds 1");
    Run("drag spot:0 spot:1");
    Run("seconds 1");
    EXPECT_EQ(Slot("CarMerged")["progress"], 1.0);
    // Only the first merge needs this: the second makes the same level again, and the script drags
    // on without closing anything.
    Run("tap close");  // the first level-2 car is announced
    Run("drag spot:2 spot:3");
    Run("seconds 1");
    EXPECT_EQ(Slot("CarMerged")["state"], "complete");
    EXPECT_EQ(Slot("CarMerged")["progress"], 2.0);

    // Laps and a tap on the racing car.
    Run("drag spot:1 start");
    Run("seconds 20");
    EXPECT_EQ(Slot("LapDriven")["state"], "complete");
    // Spot 1 is still the place of the car sent to the start above, so this tap reaches the racing
    // car and completes the Toggle challenge in one go.
    Run("tap spot:1");
    EXPECT_EQ(Slot("CarSpedUp")["state"], "complete");
    EXPECT_EQ(Slot("CarSpedUp")["rerolls"], 0) << "a complete slot cannot be rerolled";

    // The panel, and claims.
    Run("tap challenges");
    Run("seconds 0.5");
    EXPECT_TRUE(Challenges()["open"]);
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"DailyChallengePrompt"}));
    // Kept as a number because the slot outlives its challenge: once refilled it can no longer be
    // found by CarMerged.
    const int merge = IndexOf("CarMerged");
    EXPECT_EQ(Slot("CarMerged")["view"], "claim");
    Run("tap claim:" + std::to_string(merge));
    // The log carries the name as configured, with {X} left in, unlike the filled-in name the slot
    // shows.
    EXPECT_TRUE(log.Contains("Collecting reward for challenge:Merge {X} cars"));
    EXPECT_EQ(Challenges()["main"]["points"], 6);
    Run("seconds 3");
    nlohmann::ordered_json rested = Slot("CarMerged");
    EXPECT_EQ(rested["state"], "resting");
    EXPECT_EQ(rested["view"], "countdown");
    EXPECT_EQ(rested["countdown"], "01:01") << "the whole hour, on a clock that only moves when told";
    EXPECT_NEAR(rested["restMinutes"].get<double>(), 60, 0.1);
    EXPECT_EQ(Run("tap claim:" + std::to_string(merge), true).text,
              "error: slot " + std::to_string(merge) + " shows no claim button");

    Run("tap claim:" + std::to_string(IndexOf("CarBought")));
    EXPECT_FALSE(log.Mentions("Main reward is completed!")) << "9 points of 10";
    Run("tap claim:" + std::to_string(IndexOf("LapDriven")));
    EXPECT_TRUE(log.Contains("Main reward is completed! Granting reward! Progress:11 goal:10"));
    EXPECT_EQ(Challenges()["main"].dump(),
              R"({"points":1,"goal":20,"kind":"CurrencyReward","amount":1000.0})")
        << "the surplus point carries over to the next main reward";

    // The rest ends an hour later: the slot gets a new challenge at the panel's next refresh.
    Run("clock +3600");
    // The clock's jump ends the rest, but the refresh comes with played time; the panel is still
    // open from the claims.
    Run("seconds 1.1");
    nlohmann::ordered_json refilled = Challenges()["slots"][merge];
    EXPECT_EQ(refilled["state"], "running");
    EXPECT_NE(refilled["stat"], "CarMerged") << "a challenge that no other slot holds";

    // One reroll a day.
    const int boost = IndexOf("CarSpedUp");
    // This claim adds 1 point to the 1 carried over, far from the new goal of 20, so no main
    // reward pays here.
    Run("tap claim:" + std::to_string(boost));
    Run("seconds 3");
    EXPECT_EQ(Challenges()["slots"][merge]["rerolls"], 1);
    // The name is compared, not the stat: both spares count CrateOpened, so a swap of one for the
    // other would not show in the stat.
    const std::string before = Challenges()["slots"][merge]["name"];
    Run("tap reroll:" + std::to_string(merge));
    nlohmann::ordered_json rerolled = Challenges()["slots"][merge];
    EXPECT_NE(rerolled["name"], before);
    EXPECT_EQ(rerolled["rerolls"], 0);
    EXPECT_EQ(Run("tap reroll:" + std::to_string(merge), true).text,
              "error: slot " + std::to_string(merge) + " shows no reroll button")
        << "none left today";

    Run("tap close");
    Run("seconds 0.5");
    EXPECT_FALSE(Challenges()["open"]);
    EXPECT_EQ(State()["popups"], nlohmann::json::array());
    Run("focus 0");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "challengedata.txt")) << "saved on losing focus";
}

TEST_F(DailyChallengesOn, SaveWritesTheChallengesAndARestartBringsThemBack) {
    Start();
    for (int i = 0; i < 3; ++i) Run("tap buy");
    Run("seconds 1");
    const std::filesystem::path file = folder.path() / "challengedata.txt";
    // Removed first, so that finding the file afterwards proves that the save command wrote it;
    // removing a file that is not there is no error.
    std::filesystem::remove(file);
    Run("save");
    EXPECT_TRUE(std::filesystem::exists(file));

    // Nothing has been claimed, so no slot is resting and the minute away has no countdown to
    // change; the slots can be compared whole.
    const nlohmann::ordered_json before = Challenges();
    EXPECT_EQ(Slot("CarBought")["state"], "complete");
    Run("restart +60");
    nlohmann::ordered_json after = Challenges();
    EXPECT_EQ(after["slots"], before["slots"]) << "the slots as they were, read from their file";
    EXPECT_EQ(after["main"], before["main"]);
    EXPECT_TRUE(after["cohort"]) << "the run's command line switches the cohort on again";
}

}  // namespace
}  // namespace scenario
