// The demo ad network: ready a few seconds after start and after each advert, an advert per
// request with its kind and countdown, answers on a later frame: "1" for a rewarded video seen to
// the end or any interstitial, "0" for one closed early or a request it could not show.
#include "platform/demo_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

using platform::DemoAdNetwork;

namespace {

// Drives the demo ad network the way the game does, by method names passed to Call, on a clock
// that moves only when a test calls Pass, so no test sleeps. The fixture sends init and the object
// name for answers before each test. From there showAd starts an advert, OnScreen shows its state,
// and WatchToEnd, Close or passing time ends it. The answer waits inside the network until the
// clock has moved on, and TakeMessages then hands it out once.
class DemoAdNetworkTest : public ::testing::Test {
  protected:
    DemoAdNetworkTest() {
        ads.Call("init", {});
        ads.Call("setHandleName", {std::string("AdVedioCallBack")});
    }
    void Pass(double seconds) { now += seconds; }
    // The answers the game would take now, as their texts.
    std::vector<std::string> Answers() {
        std::vector<std::string> texts;
        for (const auto& message : ads.TakeMessages()) {
            EXPECT_EQ(message.objectName, "AdVedioCallBack");
            EXPECT_EQ(message.method, "handleResult");
            texts.push_back(message.argument);
        }
        return texts;
    }
    bool ReadyAsked() {
        auto answer = ads.Call("checkVideoIsReadyToPlay", {});
        // std::get throws if the answer holds no bool, so a changed return type fails the test
        // too.
        return std::get<bool>(answer);
    }

    testing_support::LogCapture log;
    double now = 0;
    // The network reads the fixture's clock through this, so now is declared above ads and is set
    // before ads is built.
    DemoAdNetwork ads{[this] { return now; }};
};

using Texts = std::vector<std::string>;

TEST_F(DemoAdNetworkTest, AVideoIsReadyAFewSecondsAfterStart) {
    EXPECT_FALSE(ReadyAsked());
    Pass(DemoAdNetwork::kLoadSeconds);
    EXPECT_TRUE(ReadyAsked());

    // The clock already stands at kLoadSeconds here, so only the absent init call keeps this one
    // from being ready.
    DemoAdNetwork uninitialised([this] { return now; });
    EXPECT_FALSE(uninitialised.Ready()) << "not before the game starts it";
}

TEST_F(DemoAdNetworkTest, ARewardedVideoCountsDownAndPaysWhenSeenToTheEnd) {
    Pass(5);
    ads.Call("showAd", {7});
    auto advert = ads.OnScreen();
    ASSERT_TRUE(advert);
    EXPECT_EQ(advert->kind, DemoAdNetwork::Kind::Rewarded);
    EXPECT_EQ(advert->placement, 7);
    EXPECT_DOUBLE_EQ(advert->secondsLeft, DemoAdNetwork::kRewardedSeconds);
    EXPECT_FALSE(ReadyAsked()) << "one advert at a time";
    Pass(2);
    EXPECT_DOUBLE_EQ(ads.OnScreen()->secondsLeft, DemoAdNetwork::kRewardedSeconds - 2);
    EXPECT_TRUE(Answers().empty());
    // Two seconds had already run, so this passes the end by two. The advert is gone, but its
    // answer is held until the clock moves again.
    Pass(DemoAdNetwork::kRewardedSeconds);
    EXPECT_FALSE(ads.OnScreen()) << "it ends by itself";
    EXPECT_TRUE(Answers().empty()) << "not in the frame it ended";
    Pass(1.0 / 60);
    EXPECT_EQ(Answers(), (Texts{"1"}));
    EXPECT_TRUE(Answers().empty()) << "taken once";
}

TEST_F(DemoAdNetworkTest, HowAnAdvertEndsDecidesTheAnswer) {
    struct Row {
        int placement;
        bool watched;
        const char* answer;
    };
    // Placement 3 closed early still answers "1" because it is an interstitial, while 7 closed
    // early answers "0".
    const Row rows[] = {{7, true, "1"}, {7, false, "0"}, {3, false, "1"}, {1, true, "1"}};
    for (const Row& row : rows) {
        // Each advert uses up the loaded one, so every round waits for the next.
        Pass(DemoAdNetwork::kLoadSeconds);
        ads.Call("showAd", {row.placement});
        ASSERT_TRUE(ads.OnScreen());
        EXPECT_EQ(ads.OnScreen()->kind,
                  row.placement <= 3 ? DemoAdNetwork::Kind::Interstitial : DemoAdNetwork::Kind::Rewarded);
        row.watched ? ads.WatchToEnd() : ads.Close();
        Pass(0.02);
        EXPECT_EQ(Answers(), (Texts{row.answer})) << row.placement << (row.watched ? " watched" : " closed");
    }
}

TEST_F(DemoAdNetworkTest, ARequestItCannotShowIsAnsweredNo) {
    ads.Call("showAd", {7});  // nothing loaded yet
    EXPECT_FALSE(ads.OnScreen());
    Pass(0.02);
    EXPECT_EQ(Answers(), (Texts{"0"}));

    Pass(DemoAdNetwork::kLoadSeconds);
    ads.Call("showAd", {7});
    // Placement 9 is refused because 7 is showing, and the text "7" has the wrong type. Each gets
    // its own "0", and the first advert stays on screen.
    ads.Call("showAd", {9});  // while the first shows
    ads.Call("showAd", {std::string("7")});
    EXPECT_TRUE(log.Mentions("showAd needs one whole-number placement"));
    Pass(0.02);
    EXPECT_EQ(Answers(), (Texts{"0", "0"}));
    EXPECT_EQ(ads.OnScreen()->placement, 7);

    ads.WatchToEnd();
    Pass(0.02);
    EXPECT_EQ(Answers(), (Texts{"1"}));
    // Only 0.02 seconds have passed since the advert ended, and loading starts again from there.
    EXPECT_FALSE(ReadyAsked()) << "the next one is still loading";
    Pass(DemoAdNetwork::kLoadSeconds);
    EXPECT_TRUE(ReadyAsked());
}

TEST_F(DemoAdNetworkTest, TheOtherMethodsAnswerTheirDefaults) {
    for (const char* method : {"commonLog", "getDeviceID", "isNativeAdReady", "noSuchMethod"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ads.Call(method, {}))) << method;
}

}  // namespace
