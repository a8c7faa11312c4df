// The rewards that turn up by themselves, played through the protocol on the shipped first area
// with a seed: when crates and trucks come and how often each, a crate opened through the card
// flip (the picked car, or the better one for a video), the truck's three paying taps, the chest
// that grows and pays through the earnings popup, the crates for the time away, and a crate
// counted by a daily challenge.
#include <string>
#include <vector>

#include "scenario_fixture.h"
#include "support/challenge_sandbox.h"

namespace scenario {
namespace {

constexpr double kStep = 0.5;  // seconds between two looks at the game

class RandomRewardsRun : public ScenarioTest {
  protected:
    // Plays until the game grants a random reward; its kind ("a crate", "the gold truck") and the
    // seconds played, or an empty kind when none comes within `seconds`.
    std::pair<std::string, double> UntilAReward(double seconds) {
        Run("log");  // what came before
        for (double played = kStep; played <= seconds + 1e-9; played += kStep) {
            Run("seconds " + std::to_string(kStep));
            const nlohmann::json lines = nlohmann::json::parse(Run("log").text);
            for (const nlohmann::json& line : lines) {
                const std::string text = line["text"];
                const std::string prefix = "Random reward: ";
                if (text.rfind(prefix, 0) == 0 && text.find("time away") == std::string::npos)
                    return {text.substr(prefix.size()), played};
            }
        }
        return {"", seconds};
    }
    // The first spot holding a crate, or -1.
    int CrateSpot() {
        const nlohmann::json spots = State()["spots"];
        for (const nlohmann::json& spot : spots)
            if (!spot["car"].is_null() && spot["car"]["wrapped"]) return spot["index"];
        return -1;
    }
    int Crates() {
        int crates = 0;
        const nlohmann::json spots = State()["spots"];
        for (const nlohmann::json& spot : spots)
            if (!spot["car"].is_null() && spot["car"]["wrapped"]) ++crates;
        return crates;
    }
    double Money() {
        const nlohmann::json s = State();
        return Amount(s["balance"]) + Amount(s["pending"]);
    }
    // Plays until a crate has landed; its spot.
    int UntilACrate() {
        for (int tries = 0; tries < 20; ++tries) {
            if (UntilAReward(100).first == "a crate") {
                Run("seconds 1.5");  // it falls onto its spot
                return CrateSpot();
            }
        }
        return -1;
    }
};

TEST_F(RandomRewardsRun, TheFirstComesHalfAMinuteToAMinuteAndAHalfInAndEachNextAPauseAndAWaitLater) {
    Start();
    const nlohmann::json start = State()["rewards"];
    ASSERT_TRUE(start["next"].is_number());
    EXPECT_GE(start["next"].get<double>(), 29.9);
    EXPECT_LT(start["next"].get<double>(), 89.1);
    EXPECT_EQ(start["trucks"], nlohmann::json::array());

    auto [kind, first] = UntilAReward(95);
    ASSERT_FALSE(kind.empty()) << "nothing within 95 s";
    EXPECT_GE(first, 30 - kStep);
    EXPECT_LE(first, 89 + kStep);
    for (int reward = 0; reward < 4; ++reward) {
        const double next = State()["rewards"]["next"].get<double>();
        EXPECT_GE(next, 35 - kStep) << "the five-second pause, then a wait of 30 s or more";
        EXPECT_LE(next, 94 + kStep);
        auto [later, after] = UntilAReward(100);
        ASSERT_FALSE(later.empty());
        EXPECT_GE(after, 35 - kStep);
        EXPECT_LE(after, 94 + kStep);
        EXPECT_NEAR(after, next, kStep + 0.05) << "as `next` said";
    }
}

TEST_F(RandomRewardsRun, AboutTwoThirdsOfTheRewardsAreCrates) {
    // The shipped area with rewards due every few frames, for many draws in a short game.
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    shipped.area.rewards.minTime = 0;
    shipped.area.rewards.maxTime = 1;
    shipped.area.rewards.crateSpawnWaitTime = 0.1f;
    StartArea(shipped.area);
    Run("seconds 60");
    const int crates = log.Count("Random reward: a crate"),
              trucks = log.Count("Random reward: the gold truck");
    EXPECT_GE(crates + trucks, 200);
    EXPECT_NEAR(crates, (crates + trucks) * 2.0 / 3, (crates + trucks) * 0.06);
    EXPECT_EQ(Crates(), 4) << "the crates beyond the free spots are lost";
}

TEST_F(RandomRewardsRun, ADueRewardWaitsWhileAPopupIsOpen) {
    Start();
    Run("tap spinner");  // a panel counts as an open screen
    Run("seconds 95");
    EXPECT_TRUE(State()["rewards"]["next"].is_null()) << "due, waiting";
    EXPECT_EQ(Crates(), 0);
    EXPECT_EQ(State()["rewards"]["trucks"], nlohmann::json::array());
    Run("tap close");
    EXPECT_FALSE(UntilAReward(6).first.empty()) << "at the next try, within five seconds";
}

TEST_F(RandomRewardsRun, ACrateTappedOpensTheCardFlipAndOpensAsThePickedCar) {
    Start();
    const int spot = UntilACrate();
    ASSERT_GE(spot, 0);
    EXPECT_EQ(State()["cardFlip"]["open"], false);
    Run("tap spot:" + std::to_string(spot));
    nlohmann::json s = State();
    EXPECT_EQ(s["popups"], nlohmann::json::array({"FanPaiPopupController"}));
    nlohmann::json flip = s["cardFlip"];
    EXPECT_EQ(flip["open"], true);
    EXPECT_TRUE(flip["picked"].is_null());
    const int best = 0;  // a new game: the shop's best buyable level is the first car
    const int normal = flip["normal"], video = flip["video"];
    EXPECT_TRUE(normal == best || normal == best + 1) << normal;
    EXPECT_TRUE(video == best + 1 || video == best + 2) << video;

    Run("seconds 0.5");
    Run("tap card:1");
    EXPECT_EQ(State()["cardFlip"]["picked"], 1);
    Run("tap card:0");  // the other card before both have turned: nothing
    EXPECT_TRUE(State()["cardFlip"]["open"]);
    Run("seconds 2");
    Run("tap card:1");
    s = State();
    EXPECT_FALSE(s["cardFlip"]["open"]);
    EXPECT_EQ(s["cardFlip"]["picked"], 1);
    EXPECT_EQ(s["uiIsOpen"], 0);
    Run("seconds 1.5");
    const nlohmann::json car = Spot(spot)["car"];
    EXPECT_EQ(car["level"], normal);
    EXPECT_FALSE(car["wrapped"]);
}

TEST_F(RandomRewardsRun, TheOtherCardTakesTheBetterCarForAWatchedVideo) {
    options.ads = "demo";
    options.network = "online";
    Start();
    const int spot = UntilACrate();
    ASSERT_GE(spot, 0);
    Run("tap spot:" + std::to_string(spot));
    Run("seconds 0.5");
    Run("tap card:0");
    Run("seconds 2");
    const int video = State()["cardFlip"]["video"];
    Run("tap video");  // the other card
    Run("ad skip");
    EXPECT_TRUE(State()["cardFlip"]["open"]) << "a video not watched to its end gives nothing";
    Run("seconds 7");  // the next video is ready
    Run("tap card:1");
    Run("ad watch");
    Run("seconds 1.5");
    EXPECT_FALSE(State()["cardFlip"]["open"]);
    const nlohmann::json car = Spot(spot)["car"];
    EXPECT_EQ(car["level"], video);
    EXPECT_FALSE(car["wrapped"]);
}

TEST_F(RandomRewardsRun, ATruckTappedThreeTimesPaysThreeEqualPartsAndIsGone) {
    Start();
    std::string kind;
    for (int tries = 0; tries < 20 && kind != "the gold truck"; ++tries) kind = UntilAReward(100).first;
    ASSERT_EQ(kind, "the gold truck");
    Run("seconds 0.5");
    ASSERT_EQ(State()["rewards"]["trucks"].size(), 1u);
    std::vector<double> paid;
    for (int tap = 1; tap <= 3; ++tap) {
        const double before = Money();
        Run("tap truck");
        paid.push_back(Money() - before);
        const nlohmann::json truck = State()["rewards"]["trucks"][0];
        EXPECT_EQ(truck["taps"], tap);
        EXPECT_EQ(truck["alive"], tap < 3);
    }
    EXPECT_GT(paid[0], 0);
    EXPECT_NEAR(paid[1], paid[0], paid[0] * 1e-6);
    EXPECT_NEAR(paid[2], paid[0], paid[0] * 1e-6);
    EXPECT_EQ(Run("tap truck", true).text, "error: no gold truck is on the track");
    Run("seconds 2.1");
    EXPECT_EQ(State()["rewards"]["trucks"], nlohmann::json::array()) << "gone";
}

TEST_F(RandomRewardsRun,
       TheChestShowsUpAfterItsFirstWaitGrowsPaysThroughTheEarningsPopupAndComesBackRightAfterALatePayment) {
    Start();
    EXPECT_EQ(Run("tap chest", true).text, "error: no chest is shown");
    Run("seconds 28.5");
    EXPECT_TRUE(State()["rewards"]["chest"].is_null());
    Run("seconds 1");
    EXPECT_EQ(State()["rewards"]["chest"], 0) << "29 s after start";
    Run("seconds 59");
    EXPECT_EQ(State()["rewards"]["chest"], 0);
    Run("seconds 1");
    EXPECT_EQ(State()["rewards"]["chest"], 1) << "the next step a minute later";
    Run("seconds 30");
    EXPECT_EQ(State()["rewards"]["chest"], 0) << "after the last step the first again";

    Run("seconds 40");  // left 40 s since it came
    const double before = Amount(State()["balance"]);
    Run("tap chest");
    const nlohmann::json s = State();
    EXPECT_TRUE(s["rewards"]["chest"].is_null());
    EXPECT_GT(Amount(s["balance"]), before) << "straight into the balance";
    EXPECT_EQ(s["popups"], nlohmann::json::array({"IdleEarningsPopupController"})) << "and shown";
    EXPECT_EQ(s["earnings"]["type"], "Chest");
    EXPECT_TRUE(s["earnings"]["open"]);
    EXPECT_NEAR(Amount(s["earnings"]["amount"]), Amount(s["balance"]) - before, 1e-6 * Amount(s["balance"]));
    Run("seconds 0.5");
    Run("tap close");
    Run("seconds 0.5");
    EXPECT_EQ(State()["rewards"]["chest"], 0) << "its wait had passed already";
}

TEST_F(RandomRewardsRun, NinetyFiveMinutesAwayWithTwoFreeSpotsDropTwoCrates) {
    Start();
    Run("tap buy");
    Run("tap buy");  // two of the four spots taken
    Run("seconds 1");
    EXPECT_EQ(Crates(), 0);
    Run("restart +5700");
    Run("seconds 1.5");
    EXPECT_EQ(Crates(), 2) << "three earned, room for two";
    EXPECT_TRUE(log.Contains("Random reward: 3 crates for the time away"));
}

class RandomRewardsWithChallenges : public RandomRewardsRun {
  protected:
    RandomRewardsWithChallenges() {
        options.cohorts = {"TimelyChallenges"};
        game::Challenge open = testing_support::MakeChallenge("Open {X} crates", "CrateOpened", 2);
        game::Challenge buy = testing_support::MakeChallenge("Buy {X} cars", "CarBought", 50);
        game::ChallengeData::Install(testing_support::MakeConfiguration({open, buy}, 2));
    }
    testing_support::ChallengeSwitch fresh{false};  // on by the command line
};

TEST_F(RandomRewardsWithChallenges, ACrateOpenedThroughTheCardFlipAdvancesTheOpeningsSlot) {
    Start();
    Run("restart +1800");  // one crate for the half hour away
    Run("seconds 1.5");
    const int spot = CrateSpot();
    ASSERT_GE(spot, 0);
    Run("tap spot:" + std::to_string(spot));
    Run("seconds 0.5");
    Run("tap card:0");
    Run("seconds 2");
    Run("tap collect");
    int counted = 0;
    const nlohmann::json slots = State()["challenges"]["slots"];
    for (const nlohmann::json& slot : slots) {
        if (slot["stat"] != "CrateOpened") continue;
        EXPECT_EQ(slot["progress"], 1.0);
        ++counted;
    }
    EXPECT_EQ(counted, 1) << "a slot counts the openings";
}

}  // namespace
}  // namespace scenario
