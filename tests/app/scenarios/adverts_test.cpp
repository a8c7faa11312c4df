// Rewarded videos through the protocol, as a tester plays them: the speed-up paid for by the demo
// network's advert (watched, skipped, asked for again too soon, extended), taps refused while the
// advert covers the game, and a run without an ad network.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/automation/protocol_run.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Plays a headless game through protocol lines; each test calls `Open` first, since `run` is null
// until then. `run` is declared last so that it is destroyed first, while the data folder and the
// log capture still exist.
class Adverts : public ::testing::Test {
  protected:
    void Open(const std::string& ads) {
        app::Options options;
        options.mode = app::Mode::Headless;
        options.seed = 3;
        options.dataDir = folder.path().string();
        options.ads = ads;
        options.network = "online";
        options.skipTutorial = true;  // a new game, playing the boosts rather than the tutorial
        std::ostringstream err;
        run = app::ProtocolRun::Open(options, err);
        ASSERT_TRUE(run) << err.str();
    }
    app::CommandResult Run(const std::string& line) { return run->session().Execute(line); }
    void Ok(const std::string& line) {
        app::CommandResult result = Run(line);
        EXPECT_FALSE(result.error) << line << " -> " << result.text;
    }
    // For commands that answer with JSON only: an "error: ..." reply does not parse, and the
    // exception fails the test.
    nlohmann::json Json(const std::string& command) { return nlohmann::json::parse(Run(command).text); }
    double IncomePerSecond() {
        nlohmann::json income = Json("state")["incomePerSecond"];
        // Incomes come as mantissa and exponent: m 2.5 and e 3 are 2500.
        return income["m"].get<double>() * std::pow(10.0, income["e"].get<double>());
    }
    // A car lapping the track, and the demo's first advert ready.
    void RacerAndAVideo() {
        Ok("tap buy");
        Ok("seconds 1");
        Ok("drag spot:0 start");
        Ok("seconds 5");
        // Doubling is measured against this income, and with zero the comparison would prove
        // nothing.
        ASSERT_GT(IncomePerSecond(), 0);
        ASSERT_TRUE(Json("ads")["videoIsAdReady"]);
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    std::unique_ptr<app::ProtocolRun> run;
};

TEST_F(Adverts, AWatchedAdvertStartsTheSpeedUpAndTheRacersEarnTwiceAsMuch) {
    Open("demo");
    RacerAndAVideo();
    double normal = IncomePerSecond();

    Ok("tap speedup");
    nlohmann::json ads = Json("ads");
    EXPECT_EQ(ads["advert"]["kind"], "rewarded");
    EXPECT_EQ(ads["advert"]["placement"], 7);
    EXPECT_TRUE(ads["pending"]);
    // `Run` rather than `Ok`, because the refusal is the expected answer.
    EXPECT_EQ(Run("tap buy").text, "error: an advert covers the game (ad watch, ad skip)");
    EXPECT_FALSE(Json("state")["hypermode"]["running"]) << "nothing before the advert is seen";

    Ok("ad watch");
    // The reward is looked for one frame after the advert closes.
    Ok("frames 1");
    nlohmann::json hypermode = Json("state")["hypermode"];
    EXPECT_TRUE(hypermode["running"]);
    EXPECT_EQ(hypermode["display"], "1:00");
    Ok("frames 1");
    // One frame below the full minute already reads 0:59, as the display drops the fraction of a
    // second.
    EXPECT_EQ(Json("state")["hypermode"]["display"], "0:59");
    EXPECT_NEAR(IncomePerSecond(), 2 * normal, normal * 1e-3);
    // The answer is "1" for a watched advert and "0" for a skipped one. The text can be compared
    // whole because nlohmann's default objects keep their keys in alphabetical order.
    EXPECT_EQ(Json("ads")["requests"].dump(), R"([{"answer":"1","placement":7}])");

    // Two frames of the minute are already spent, so sixty more seconds run past its end.
    Ok("seconds 60");
    EXPECT_FALSE(Json("state")["hypermode"]["running"]);
    EXPECT_NEAR(IncomePerSecond(), normal, normal * 1e-3);
}

TEST_F(Adverts, ASkippedAdvertGrantsNothingAndASecondRequestTooSoonIsRefusedAtOnce) {
    Open("demo");
    RacerAndAVideo();
    Ok("tap speedup");
    Ok("ad skip");
    Ok("frames 2");
    EXPECT_FALSE(Json("state")["hypermode"]["running"]);
    EXPECT_EQ(Json("ads")["requests"].dump(), R"([{"answer":"0","placement":7}])");

    Ok("tap speedup");  // within two seconds of the first
    nlohmann::json ads = Json("ads");
    // Still the one skipped request: the second tap was turned down before it could become
    // another.
    EXPECT_EQ(ads["requests"].size(), 1u) << "nothing reached the network";
    EXPECT_TRUE(ads["advert"].is_null());
    EXPECT_FALSE(Json("state")["hypermode"]["running"]);
}

TEST_F(Adverts, TheExtensionAddsTwoAndAHalfMinutes) {
    Open("demo");
    RacerAndAVideo();
    Ok("tap speedup");
    Ok("ad watch");
    // About 54 of the 60 seconds are left, under the 150 at which the extension is offered, and
    // the two seconds in which a new request is refused are over.
    Ok("seconds 6");  // the next advert loads and the bridge hears it is ready
    nlohmann::json hypermode = Json("state")["hypermode"];
    ASSERT_TRUE(hypermode["extension"]) << "offered in the last two and a half minutes";
    double before = hypermode["left"];

    Ok("tap speedup");
    EXPECT_EQ(Json("ads")["advert"]["placement"], 8);
    Ok("ad watch");
    Ok("frames 1");
    hypermode = Json("state")["hypermode"];
    // About 54 + 150 = 204 seconds; the tolerance takes in the one frame played since `before` was
    // read.
    EXPECT_NEAR(hypermode["left"].get<double>(), before + 150, 0.1);
    EXPECT_FALSE(hypermode["extension"]) << "not offered again above two and a half minutes";
}

TEST_F(Adverts, WithoutAnAdNetworkTheSpeedUpButtonSaysSoAndStaysUsable) {
    Open("none");
    // `RacerAndAVideo` cannot be used here, as it insists on a ready video.
    Ok("seconds 10");
    Ok("tap speedup");
    Ok("frames 1");
    Ok("tap speedup");
    nlohmann::json state = Json("state");
    // One notice for each tap, though they are a single frame apart: the first failure does not
    // block the button.
    EXPECT_EQ(state["notices"].dump(), R"(["Sorry, Ad is not available","Sorry, Ad is not available"])");
    EXPECT_FALSE(state["hypermode"]["running"]);
    nlohmann::json ads = Json("ads");
    EXPECT_EQ(ads["backend"], "none");
    EXPECT_TRUE(ads["advert"].is_null());
    EXPECT_EQ(Run("ad watch").text, "error: no advert is on screen");
}

}  // namespace
