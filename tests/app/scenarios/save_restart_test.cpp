// A game played through the protocol, closed and started again from its save files: everything the
// player had comes back, the money still counting up is in the balance, and the racers rejoin the
// track.
#include <sstream>
#include <string>
#include <vector>

#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "scenario_fixture.h"

namespace scenario {
namespace {

game::GameController& Controller() {
    return *game::GameController::Instance;
}

// The spots without what changes from frame to frame.
nlohmann::json Parked(nlohmann::json spots) {
    for (auto& spot : spots)
        if (!spot["car"].is_null()) spot["car"].erase("merging");
    return spots;
}

class SaveRestart : public ScenarioTest {
  protected:
    // The demo adverts, online: the speed-up is paid for by watching one.
    SaveRestart() {
        options.ads = "demo";
        options.network = "online";
    }

    // A game a few minutes in: merged cars (the new levels announced and the announcements closed),
    // a racer, a second level with its extra spot and track place (its popup closed), a crate still
    // wrapped and a purchase still being paid for.
    void PlayAWhile() {
        std::istringstream script(R"(tap buy
tap buy
tap buy
tap buy
seconds 1
drag spot:0 spot:1
seconds 1
tap close
drag spot:2 spot:3
seconds 1
drag spot:1 spot:3
seconds 1
tap close
drag spot:3 start
seconds 60
tap buy
tap buy
tap buy
seconds 1
drag spot:0 spot:1
seconds 1
tap buy
seconds 1
drag spot:0 spot:2
seconds 1
tap close
tap buy)");
        for (std::string line; std::getline(script, line);) Run(line);
        // Crates drop in with the random rewards; until then the bought car is wrapped as one.
        game::ParkingController::Instance->GetParkingSpotById(0)->CurrCar()->EnableAsCrate();
        Run("frames 1");
        Run("tap speedup");
        Run("ad watch");
        Run("seconds 10");
        Run("tap buy");
    }
};

TEST_F(SaveRestart, APlayedGameComesBackTheSameAfterARestart) {
    Start();
    PlayAWhile();
    const nlohmann::json before = State();
    ASSERT_EQ(before["level"], 2) << "five merges";
    ASSERT_EQ(before["track"]["current"], 1);
    ASSERT_TRUE(before["spots"][0]["car"]["wrapped"]);
    ASSERT_TRUE(before["spots"][4]["unlocked"]);
    ASSERT_LT(Amount(before["pending"]), 0) << "the last purchase is still being paid for";
    ASSERT_TRUE(before["hypermode"]["running"]);
    const double speedUpLeft = before["hypermode"]["left"].get<double>();
    ASSERT_GT(speedUpLeft, 40);
    const std::vector<int> carsBought = Controller().carsBought;
    // Half a minute away is time in the game: it pays the racer's whole income, twice over for as
    // long as the speed-up had left.
    const double perSecond =
        game::ParkingController::Instance->GetCurrentTotalCurrencyPerSecondIgnoreHyper().ToFloat();
    const double awayPay = perSecond * 30 * 2;
    ASSERT_GT(awayPay, 0);

    EXPECT_EQ(Run("restart +30").text, "ok");
    nlohmann::json after = State();
    EXPECT_TRUE(after["hypermode"]["running"]) << "the speed-up goes on";
    EXPECT_NEAR(after["hypermode"]["left"].get<double>(), speedUpLeft - 30, 0.1) << "less the time away";
    EXPECT_NEAR(Amount(after["balance"]), Amount(before["balance"]) + Amount(before["pending"]) + awayPay,
                1e-3)
        << "what was still counting up is part of the saved balance, and the time away is paid once";
    EXPECT_NEAR(Amount(after["lifetime"]), Amount(before["lifetime"]) + awayPay, 1e-3);
    EXPECT_EQ(after["popups"], nlohmann::json::array()) << "time in the game opens no popup";
    EXPECT_EQ(Amount(after["pending"]), 0);
    for (const char* key : {"level", "exp", "carsOwned", "carsPurchased", "highestCarLevel", "unlockedCars",
                            "bestCarLevel", "bestCarPrice"})
        EXPECT_EQ(after[key], before[key]) << key;
    EXPECT_EQ(Controller().carsBought, carsBought);
    EXPECT_EQ(after["track"]["max"], 2);
    EXPECT_FALSE(after["spots"][3]["car"]["racing"]) << "the racer rejoins a moment after the start";

    Run("seconds 0.2");
    after = State();
    EXPECT_EQ(Parked(after["spots"]), Parked(before["spots"]));
    EXPECT_EQ(after["track"], before["track"]);
    EXPECT_TRUE(after["save"]["loaded"]);

    Run("restart +600");
    EXPECT_FALSE(State()["hypermode"]["running"]) << "away longer than the speed-up had left";
    EXPECT_EQ(State()["hypermode"]["left"], 0);
}

TEST_F(SaveRestart, TheTimeAwayPassesOnTheWallClockAndTheGameSavesAsItCloses) {
    Start();
    Run("tap buy");
    EXPECT_EQ(State()["save"]["onDisk"], false);
    EXPECT_EQ(State()["save"]["savedAt"], nullptr);
    Run("save");
    EXPECT_EQ(State()["save"]["onDisk"], true);
    EXPECT_EQ(State()["save"]["savedAt"], "2026-12-23 12:00:00");

    Run("clock +30");
    Run("restart +3600");
    EXPECT_EQ(State()["save"]["savedAt"], "2026-12-23 12:00:30")
        << "the record read back: saved as it closed";
    Run("save");
    EXPECT_EQ(State()["save"]["savedAt"], "2026-12-23 13:00:30");
    EXPECT_TRUE(log.Mentions("Earnings: Apllication paused gameController!: True"))
        << "closing sends the game to the background first";
}

TEST_F(SaveRestart, RestartingAgainAndAgainChangesNothing) {
    Start();
    PlayAWhile();
    Run("restart");
    Run("seconds 0.2");
    const nlohmann::json once = State();
    Run("restart");
    Run("restart +0");
    Run("seconds 0.2");
    const nlohmann::json thrice = State();
    EXPECT_EQ(Parked(thrice["spots"]), Parked(once["spots"]));
    for (const char* key : {"level", "exp", "carsOwned", "carsPurchased", "unlockedCars", "bestCarPrice"})
        EXPECT_EQ(thrice[key], once[key]) << key;
    EXPECT_NEAR(Amount(thrice["balance"]) + Amount(thrice["pending"]),
                Amount(once["balance"]) + Amount(once["pending"]), Amount(thrice["lifetime"]) + 1)
        << "no more than the laps driven in between";
}

TEST_F(SaveRestart, BadArgumentsAreRefused) {
    Start();
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"save now", "error: save takes no arguments"},
        {"restart 60", "error: restart takes nothing, or the seconds away with a sign, such as +3600"},
        {"restart +soon", "error: restart takes nothing, or the seconds away with a sign, such as +3600"},
        {"restart +1 +2", "error: restart takes nothing, or the seconds away with a sign, such as +3600"},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.line, true).text, c.answer) << c.line;
    EXPECT_EQ(State()["save"]["onDisk"], false) << "nothing was saved or restarted";
}

}  // namespace
}  // namespace scenario
