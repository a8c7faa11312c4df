// The lucky wheel through the protocol, as a tester plays it on the shipped first area: the HUD
// button opens the panel, a spin lands on a segment, the panel stays open while it spins, and the
// collected points count up into the balance.
#include <sstream>

#include "app/automation/protocol_run.h"
#include "scenario_fixture.h"

namespace scenario {
namespace {

using Spinner = ScenarioTest;

// One game runs through the whole test, so each block starts from the state the block before it
// left, and moving one changes how the later commands are answered.
TEST_F(Spinner, TheHudButtonOpensThePanelWhoseWheelSpinsLandsAndPays) {
    Start();
    // ordered_json keeps the keys in the order they were sent, where plain json would sort them,
    // so the comparison below also fixes the order of the fields. The angle is put back in from
    // the reply itself, which leaves the wheel's first position open.
    nlohmann::ordered_json wheel = nlohmann::ordered_json::parse(commands().StateJson())["spinner"];
    EXPECT_EQ(wheel.dump(), R"({"open":false,"stock":5,"nextRefill":null,"spinning":false,"result":null,)"
                            R"("bonusOffered":false,"segment":null,"angle":)" +
                                wheel["angle"].dump() + "}");
    nlohmann::json s;
    EXPECT_EQ(Run("tap spin", true).text, "error: the spinner panel is not open");

    Run("tap spinner");
    Run("seconds 0.5");
    s = State();
    EXPECT_TRUE(s["spinner"]["open"]);
    EXPECT_EQ(s["popups"], (nlohmann::json{"DoubleSpinnerController"}));
    EXPECT_EQ(s["uiIsOpen"], 1);

    Run("tap spin");
    s = State();
    EXPECT_TRUE(s["spinner"]["spinning"]);
    // The spin is taken from the stock as the wheel starts, 5 to 4, and not when it lands. The
    // refill countdown starts at the same moment with its full 14400 seconds, four hours.
    EXPECT_EQ(s["spinner"]["stock"], 4);
    EXPECT_DOUBLE_EQ(s["spinner"]["nextRefill"].get<double>(), 14400);
    // A second is long enough for the panel to go, as the end of this test shows, so finding it
    // still open means the press did not close it.
    Run("tap close");
    Run("seconds 1");
    EXPECT_TRUE(State()["spinner"]["open"]) << "the panel stays while the wheel spins";

    Run("seconds 6");
    s = State()["spinner"];
    EXPECT_FALSE(s["spinning"]);
    ASSERT_TRUE(s["segment"].is_number());
    int segment = s["segment"];
    // Eight segments of 45 degrees: segment 3 rests at 360 - 135 = 225. Segment 0 would give 360,
    // which fmod folds to 0.
    EXPECT_DOUBLE_EQ(s["angle"].get<double>(), std::fmod(360.0 - 45.0 * segment, 360.0));
    const double points[] = {1, 2, 3, 5, 1, 2, 4, 10};
    EXPECT_DOUBLE_EQ(s["result"].get<double>(), points[segment]);
    EXPECT_FALSE(s["bonusOffered"]) << "no video on a device without the SDK";
    EXPECT_EQ(Run("tap spin", true).text,
              "error: the wheel shows a result: tap spin-collect (or spin-bonus when offered)");
    EXPECT_EQ(Run("tap spin-bonus", true).text, "error: no bonus spin is offered");

    // The payment may still be counting up when it is read, so the balance and the pending part
    // are added; the sum does not depend on how far the count has come. Segment 3, with 5 points,
    // raises it by 100 * 5 / 10 = 50.
    double before = Amount(State()["balance"]) + Amount(State()["pending"]);
    Run("tap spin-collect");
    Run("seconds 2");
    s = State();
    EXPECT_NEAR(Amount(s["balance"]) + Amount(s["pending"]) - before, 100 * points[segment] / 10, 1e-6)
        << "each point is a tenth of the 100 the next car costs";
    EXPECT_EQ(s["spinner"]["result"], nullptr);

    Run("tap close");
    Run("seconds 1");
    s = State();
    EXPECT_FALSE(s["spinner"]["open"]);
    EXPECT_TRUE(s["popups"].empty());
    EXPECT_EQ(s["uiIsOpen"], 0);
    EXPECT_EQ(Run("tap spin-collect", true).text, "error: the spinner panel is not open");
}

TEST_F(Spinner, ClosingThePanelWithAResultShownCollectsIt) {
    Start();
    Run("tap spinner");
    Run("seconds 0.5");
    Run("tap spin");
    Run("seconds 6");
    nlohmann::json s = State();
    // Reading a null result as a double throws, so the test cannot go on if the wheel has not
    // landed yet.
    double points = s["spinner"]["result"];
    double before = Amount(s["balance"]) + Amount(s["pending"]);
    Run("tap close");
    Run("seconds 2");
    s = State();
    EXPECT_FALSE(s["spinner"]["open"]);
    EXPECT_EQ(s["spinner"]["result"], nullptr);
    EXPECT_NEAR(Amount(s["balance"]) + Amount(s["pending"]) - before, 10 * points, 1e-6) << "nothing is lost";
}

TEST_F(Spinner, TheStockAndItsRefillAreKeptAcrossARestart) {
    Start();
    Run("tap spinner");
    Run("seconds 0.5");
    Run("tap spin");
    Run("seconds 6");
    Run("tap close");
    // Of the 14400 seconds 3600 pass while the game is closed, leaving 10800. The margin of 10
    // takes in the few seconds played after the spin.
    Run("restart +3600");
    nlohmann::json wheel = State()["spinner"];
    EXPECT_EQ(wheel["stock"], 4);
    EXPECT_NEAR(wheel["nextRefill"].get<double>(), 3 * 3600, 10);
    // 3600 + 10800 makes the full 14400, and the seconds played come on top, so the one missing
    // spin is back.
    Run("restart +10800");
    EXPECT_EQ(State()["spinner"]["stock"], 5) << "refilled while the game was closed";
}

TEST_F(Spinner, TheStockRefillsWithTheClock) {
    Start();
    Run("tap spinner");
    Run("seconds 0.5");
    // A result has to be collected before the next spin, which is refused while one is shown. Five
    // rounds take about 30 seconds, far less than a refill, so the stock runs down from 5 to 0.
    for (int i = 0; i < 5; ++i) {
        Run("tap spin");
        Run("seconds 6");
        Run("tap spin-collect");
    }
    nlohmann::json s = State()["spinner"];
    EXPECT_EQ(s["stock"], 0);
    Run("tap spin");
    EXPECT_FALSE(State()["spinner"]["spinning"]) << "an empty stock spins nothing";
    // One refill period gives back one spin and not the whole stock. The frame after it lets the
    // game take in the new time before the state is read.
    Run("clock +14400");
    Run("frames 1");
    EXPECT_EQ(State()["spinner"]["stock"], 1);
}

// With the demo ad network: the bonus spin of the outer ring is paid for by a watched video.
class SpinnerBonus : public ::testing::Test {
  protected:
    SpinnerBonus() {
        app::Options options;
        options.mode = app::Mode::Headless;
        options.seed = 5;
        options.dataDir = folder.path().string();
        options.ads = "demo";
        options.network = "online";
        options.skipTutorial = true;
        std::ostringstream err;
        run = app::ProtocolRun::Open(options, err);
        // A failed Open is only noted here, because gtest's ASSERT macros cannot be used in a
        // constructor; the test checks run again before using it.
        EXPECT_TRUE(run) << err.str();
    }
    void Ok(const std::string& line) {
        app::CommandResult result = run->session().Execute(line);
        EXPECT_FALSE(result.error) << line << " -> " << result.text;
    }
    nlohmann::json Json(const std::string& command) {
        return nlohmann::json::parse(run->session().Execute(command).text);
    }
    nlohmann::json Wheel() { return Json("state")["spinner"]; }

    // Members are destroyed in reverse order, so run goes first, while its data folder and the log
    // still exist.
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    std::unique_ptr<app::ProtocolRun> run;
};

TEST_F(SpinnerBonus, TheBonusSpinNeedsAWatchedVideoAndChangesTheInnerResult) {
    ASSERT_TRUE(run);
    Ok("seconds 6");  // the demo's first advert is ready and the bridge has heard so
    Ok("tap spinner");
    Ok("seconds 0.5");
    Ok("tap spin");
    Ok("seconds 6");
    nlohmann::json wheel = Wheel();
    ASSERT_TRUE(wheel["bonusOffered"]);
    double inner = wheel["result"];

    Ok("tap spin-bonus");
    nlohmann::json ads = Json("ads");
    EXPECT_EQ(ads["advert"]["kind"], "rewarded");
    EXPECT_EQ(ads["advert"]["placement"], 0);
    Ok("ad skip");
    Ok("frames 2");
    wheel = Wheel();
    EXPECT_FALSE(wheel["spinning"]) << "a video closed early pays for nothing";
    EXPECT_DOUBLE_EQ(wheel["result"].get<double>(), inner);
    EXPECT_TRUE(wheel["bonusOffered"]);

    Ok("seconds 6");  // past the pause after a request, with the next advert loaded
    Ok("tap video");  // the panel's video button is the bonus spin too
    Ok("ad watch");
    Ok("frames 2");
    EXPECT_TRUE(Wheel()["spinning"]);
    // Both requests carry placement 0, so the two buttons lead to the same video. The skipped one
    // is answered 0 and the watched one 1.
    EXPECT_EQ(Json("ads")["requests"].dump(),
              R"([{"answer":"0","placement":0},{"answer":"1","placement":0}])");
    Ok("seconds 6");
    wheel = Wheel();
    EXPECT_FALSE(wheel["spinning"]);
    EXPECT_FALSE(wheel["bonusOffered"]) << "one bonus spin per result";
    ASSERT_TRUE(wheel["segment"].is_number());
    int segment = wheel["segment"];
    EXPECT_DOUBLE_EQ(wheel["angle"].get<double>(), std::fmod(360.0 - 45.0 * segment, 360.0));
    // The outer ring: x2, +1, x3, +2, x2, +1, x5, +3.
    const double times[] = {2, 1, 3, 1, 2, 1, 5, 1};
    // In each segment one of the two tables is neutral, times 1 or plus 0. With an inner result of
    // 5, segment 2 gives 5 * 3 + 0 = 15 and segment 7 gives 5 * 1 + 3 = 8.
    const double plus[] = {0, 1, 0, 2, 0, 1, 0, 3};
    EXPECT_DOUBLE_EQ(wheel["result"].get<double>(), inner * times[segment] + plus[segment]);
    Ok("tap collect");
    EXPECT_EQ(Wheel()["result"], nullptr);
}

}  // namespace
}  // namespace scenario
