// Time away, the earnings popup and the second area, played through the protocol as a tester would.
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "scenario_fixture.h"

namespace scenario {
namespace {

// Fixture for runs over two areas. The tests take the income per second of a racing car, let
// wall-clock time pass either unfocused or in the other area, and compare the growth of the
// lifetime earnings with that rate. The constructor's options are in place before a test body
// begins, so a test can still change them ahead of Start().
class AreasRun : public ScenarioTest {
  protected:
    AreasRun() {
        options.ads = "demo";
        options.network = "online";
    }
    // Two cars of the first level racing; their income per second.
    double RaceTwoCars() {
        // The purchases fill spots 0 and 1. Only the car on spot 0 is sent to the start, so the
        // returned rate is that of one racing car while the other stays parked.
        Run("tap buy");
        Run("tap buy");
        Run("seconds 1");
        Run("drag spot:0 start");
        Run("seconds 8");  // on the lap path
        return Amount(State()["incomePerSecond"]);
    }
    // The clock has to move between losing and regaining focus for the time to count as time away.
    // The frame afterwards lets the game act on the return before the amount is read. The amount
    // says something only if the popup opened.
    double Away(const std::string& seconds) {
        Run("focus 0");
        Run("clock +" + seconds);
        Run("focus 1");
        Run("frames 1");
        return Amount(State()["earnings"]["amount"]);
    }
};

TEST_F(AreasRun, TimeAwayOpensTheEarningsPopupAndItsVideoDoublesTheAmount) {
    Start();
    const double r = RaceTwoCars();
    ASSERT_GT(r, 0);
    const double lifetime = Amount(State()["lifetime"]);
    // 7200 s are 120 minutes, so the expected pay is r * 60 * 0.875 * 0.01 * 120 = 63 r, about a
    // minute of racing for two hours away.
    EXPECT_NEAR(Away("7200"), r * 60 * 0.875 * 0.01 * 120, r * 1e-4);
    nlohmann::json s = State();
    EXPECT_EQ(s["popups"], nlohmann::json::array({"IdleEarningsPopupController"}));
    EXPECT_TRUE(s["earnings"]["open"]);
    EXPECT_EQ(s["earnings"]["type"], "Idle");
    EXPECT_EQ(s["uiIsOpen"], 1);
    const double amount = Amount(s["earnings"]["amount"]);
    EXPECT_NEAR(Amount(s["lifetime"]) - lifetime, amount, 1e-6) << "credited as it opens";

    Run("seconds 3");  // the demo network has a video ready
    Run("tap video");
    Run("ad watch");
    Run("frames 1");
    s = State();
    EXPECT_TRUE(s["earnings"]["doubled"]);
    EXPECT_NEAR(Amount(s["earnings"]["amount"]), amount, 1e-6) << "the amount before doubling";
    // Lifetime is measured from before the absence: one amount came as the popup opened and the
    // video adds a second, while the amount shown in the state stays the single one.
    EXPECT_NEAR(Amount(s["lifetime"]) - lifetime, 2 * amount, 1e-6) << "the doubler adds one more";
    Run("seconds 2.5");
    EXPECT_EQ(State()["popups"], nlohmann::json::array()) << "it closes itself";
}

TEST_F(AreasRun, SixHundredMinutesPayAsMuchAsFourHundredEightyAndFiftyNineSecondsOpenNoPopup) {
    options.ads = "none";  // no interstitial as the popup closes
    Start();
    const double r = RaceTwoCars();
    const double capped = Away("36000");
    // 36000 s are 600 minutes, but only 480 are paid, at the lower factor 0.5: r * 60 * 0.5 * 0.01
    // * 480 = 144 r. The second absence below is exactly 480 minutes and must give the same.
    EXPECT_NEAR(capped, r * 60 * 0.5 * 0.01 * 480, r * 1e-4);
    Run("tap collect");
    Run("seconds 1");
    EXPECT_NEAR(Away("28800"), capped, r * 1e-4);
    Run("tap close");
    Run("seconds 1");

    const double lifetime = Amount(State()["lifetime"]);
    Away("59");
    nlohmann::json s = State();
    EXPECT_EQ(s["popups"], nlohmann::json::array()) << "59 seconds are time in the game";
    // Active time is paid at the full rate, so 59 s bring 59 r, nearly as much as the 63 r for two
    // hours away.
    EXPECT_NEAR(Amount(s["lifetime"]) - lifetime, r * 59, r * 0.5) << "paid as active time";
}

TEST_F(AreasRun, TheSecondAreaOpensAtTheUnlockCarLevelAndKeepsEachAreaApart) {
    Start();
    // Two cars of the level below the unlock level, as a long game would have them.
    game::GameController& gc = *game::GameController::Instance;
    // The merge below must be what reaches level 14, so unlocking stops one level short of it.
    for (int level = 1; level <= 13; ++level) gc.UnlockCar(level, false);
    for (int spot : {0, 1})
        gc.SpawnNewCarFromLoad(game::ParkingController::Instance->GetParkingSpotById(spot), 13);
    Run("seconds 1");
    nlohmann::json s = State();
    EXPECT_FALSE(s["areas"][1]["unlocked"]);
    EXPECT_FALSE(s["areas"][0]["button"]) << "one area: no row";
    EXPECT_EQ(Run("area 1", true).text, "error: area 1 is locked");

    // Two level-13 cars merge into level 14, which unlocks the area. The area stays locked until
    // the car's own popup has been closed.
    Run("drag spot:0 spot:1");
    Run("seconds 1");
    EXPECT_EQ(State()["popups"].back(), "UnlockPopupController") << "the new car first";
    EXPECT_FALSE(State()["areas"][1]["unlocked"]);
    Run("tap close");
    Run("seconds 1");
    EXPECT_TRUE(State()["areas"][1]["unlocked"]) << "then the area's postcard, as the area opens";
    Run("tap close");
    Run("seconds 1");
    s = State();
    EXPECT_EQ(s["highestCarLevel"], 14);
    EXPECT_EQ(s["areas"],
              nlohmann::json::parse(R"([{"scene":"Main","unlocked":true,"button":true,"badge":true},
                                                    {"scene":"A2_Main","unlocked":true,"button":true,"badge":true}])"));
    // Kept to compare with the spots after the round trip through the second area.
    const nlohmann::json mainSpots = s["spots"];

    Run("area 1");
    Run("frames 20");
    s = State();
    EXPECT_TRUE(s["loading"]);
    EXPECT_EQ(s["scene"], "Main") << "the scene changes behind the loading screen";
    EXPECT_FALSE(s["areas"][1]["badge"]) << "pressed";
    Run("seconds 2");
    s = State();
    EXPECT_EQ(s["scene"], "A2_Main");
    EXPECT_FALSE(s["loading"]);
    EXPECT_EQ(s["save"]["file"], "dataA2.txt") << "a save of its own";
    EXPECT_EQ(s["carsOwned"], 4) << "starting with four gift cars";
    EXPECT_TRUE(s["spots"][0]["car"]["wrapped"]);
    EXPECT_EQ(Amount(s["balance"]), 1000);

    Run("area 0");
    Run("seconds 2.5");
    s = State();
    EXPECT_EQ(s["scene"], "Main");
    EXPECT_EQ(s["save"]["file"], "data.txt");
    EXPECT_EQ(s["highestCarLevel"], 14);
    // Spot 1 holds the merged car, so a level lost or overwritten by the second area's save would
    // show here.
    EXPECT_EQ(s["spots"][1]["car"]["level"], mainSpots[1]["car"]["level"]) << "the first area as it was left";
}

TEST_F(AreasRun, LeavingForTheOtherAreaAndComingBackPaysTheTimeInFull) {
    Start();
    const double r = RaceTwoCars();
    game::LevelManager::Instance->DebugMethod();  // both areas open
    Run("frames 1");
    const double left = Amount(State()["lifetime"]);
    Run("area 1");
    Run("seconds 2");
    // Focus is never lost here, so the ten minutes count as time in the game and are paid at the
    // full rate r, without the reduced factors of time away.
    Run("clock +600");  // ten minutes in the second area
    Run("area 0");
    Run("seconds 1.5");
    nlohmann::json s = State();
    ASSERT_EQ(s["scene"], "Main");
    EXPECT_EQ(s["popups"], nlohmann::json::array()) << "time in the game opens no popup";
    // The ten minutes on the wall clock (which stands still while frames pass here), every second of
    // it, and a lap or so driven meanwhile.
    EXPECT_NEAR(Amount(s["lifetime"]) - left, r * 600, 60);
}

TEST_F(AreasRun, ANewSecondAreaSellsItsFirstCarAtTheSamePriceAfterARestart) {
    Start();
    game::LevelManager::Instance->DebugMethod();  // both areas open
    Run("frames 1");
    Run("area 1");
    Run("seconds 2");
    nlohmann::json s = State();
    ASSERT_EQ(s["scene"], "A2_Main");
    ASSERT_EQ(s["carsOwned"], 4) << "the four gift cars, none bought";
    // Taken while the four gift cars are the only ones owned. If they counted as purchases after
    // loading, the price would come back higher.
    const double price = Amount(s["bestCarPrice"]);

    Run("restart");
    // The restarted game has to be sent to the second area again before its price can be read.
    Run("area 1");
    Run("seconds 2");
    s = State();
    ASSERT_EQ(s["scene"], "A2_Main");
    EXPECT_DOUBLE_EQ(Amount(s["bestCarPrice"]), price) << "gift cars are no purchases";
}

}  // namespace
}  // namespace scenario
