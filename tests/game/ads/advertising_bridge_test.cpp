// The advertising bridge from `Ad` to the SDK: starting the SDK, the readiness poll, the one
// pending callback, answers that arrive a frame later, the rewarded pause, interstitials and
// test mode, and the methods and argument order the SDK receives.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/headless_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/ads/advertising.h"
#include "game/debug/brisko_test.h"
#include "game/infra/scheduler.h"
#include "support/log_capture.h"
#include "support/recording_device.h"

using Arguments = std::vector<platform::AdNetwork::Argument>;
using Sent = std::vector<std::string>;

namespace {

// Drives `Ad` and `SDKManager` in a real world against a recorded SDK, so a test can see both what
// was sent out and what the caller heard. Most tests call Build, set readiness with VideoReady,
// make a request through `ad`, queue the SDK's reply with Answer and run a frame to deliver it.
// The reply reaches the manager's handleResult, which passes the outcome to the one callback in
// `adsCallback`. The manager reads the network state as it wakes, so that state has to be set
// before Build adds it.
class AdvertisingBridge : public ::testing::Test {
  protected:
    // The destructor body runs before the members are destroyed, so both named timers are stopped
    // while the world and its Scheduler still exist.
    ~AdvertisingBridge() override {
        game::Scheduler::Stop(game::SDKManager::kReadyPollTimer);
        game::Scheduler::Stop(game::SDKManager::kNotReadyTimer);
    }

    // The scene's advertising objects, on a device that is online or not.
    void Build(bool online = true) {
        if (online) device.reachability.GoOnline();
        world.CreateObject("Services")->AddComponent<game::Scheduler>();
        // The object must carry this name: Answer addresses its messages to kHandlerName, and a
        // message for a name the scene lacks is logged and dropped.
        sdk = world.CreateObject(game::KestrinSDK::kHandlerName)->AddComponent<game::SDKManager>();
        ad = world.CreateObject("Ads")->AddComponent<game::Ad>();
        loop.Frames(1);
    }
    // As if the poll had just found a video ready (or not).
    void VideoReady(bool ready) {
        // Both places are set. The manager's flag makes the change count at once, without the
        // five-second wait for the first poll, and the device's value makes a later poll agree
        // with it.
        device.ads.videoReady = ready;
        sdk->VideoIsAdReady = ready;
    }
    int CallsOf(const std::string& method) const {
        int n = 0;
        for (const auto& call : device.ads.calls) n += call.method == method;
        return n;
    }
    // Queues the reply without delivering it; the caller has to run a frame before the manager
    // hears it.
    void Answer(const std::string& result) {
        device.ads.queued.push_back({game::KestrinSDK::kHandlerName, "handleResult", result});
    }
    // Records each outcome a caller hears, as "true" or "false".
    std::function<void(bool)> Hear(Sent& heard) {
        // The vector is held by reference, so it has to outlive every frame in which the answer
        // could still arrive.
        return [&heard](bool result) { heard.push_back(result ? "true" : "false"); };
    }

    testing_support::LogCapture log;
    // Declared before the world, so it is destroyed after it and components still find a device
    // while the scene is torn down.
    testing_support::RecordingDevice device;
    engine::World world;
    engine::HeadlessLoop loop{world};
    game::SDKManager* sdk = nullptr;
    game::Ad* ad = nullptr;
};

// No frame is run here, so everything checked has happened inside AddComponent, as the manager
// wakes.
TEST_F(AdvertisingBridge, TheSdkStartsOnlyOnADeviceThatIsOnlineWhenTheManagerWakes) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        testing_support::LogCapture lines;
        // Made anew in each pass, so the calls of one pass cannot show up in the other.
        testing_support::RecordingDevice fresh;
        if (online) fresh.reachability.GoOnline();
        engine::World scene;
        auto* manager = scene.CreateObject("AdVedioCallBack")->AddComponent<game::SDKManager>();
        EXPECT_EQ(manager->initSDKed, online);
        EXPECT_TRUE(
            lines.Contains(std::string("SDKManager.AWake NetAvailable = ") + (online ? "True" : "False")));
        std::vector<std::string> methods;
        for (const auto& call : fresh.ads.calls) methods.push_back(call.method);
        EXPECT_EQ(methods, online ? (Sent{"init", "setHandleName"}) : Sent{});
        if (online) {
            // The name is written out rather than taken from the constant, so a change to the text
            // handed to the SDK fails here. Offline there is no second call to index, hence the
            // condition.
            EXPECT_EQ(fresh.ads.calls[1].arguments, (Arguments{std::string("AdVedioCallBack")}));
            EXPECT_TRUE(lines.Contains("init ad setHandleName"));
        }
    }
}

// Throws before the base class can record the call, so a failed "init" leaves `calls` empty and
// any later entry would be a call made in spite of the failure.
class FailingNetwork : public testing_support::RecordingAdNetwork {
  public:
    Result Call(const std::string& method, const std::vector<Argument>& arguments) override {
        if (method == "init") throw std::runtime_error("no activity");
        return RecordingAdNetwork::Call(method, arguments);
    }
};

TEST_F(AdvertisingBridge, AnSdkThatFailsToStartLeavesTheGamePlayingWithoutVideos) {
    FailingNetwork failing;
    // Replaces the network alone and has to be in place before Build. The fixture's device still
    // reports being online, so the start is really attempted.
    game::Device::Scope scope({.adNetwork = &failing});
    Build();
    EXPECT_FALSE(sdk->initSDKed);
    EXPECT_TRUE(log.Mentions("no activity"));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    // Ten seconds would cover polls at five and eight seconds, had they been scheduled.
    loop.Seconds(10);
    EXPECT_TRUE(failing.calls.empty()) << "no readiness poll without the SDK";
}

TEST_F(AdvertisingBridge, ReadinessIsAskedFiveSecondsInAndEveryThreeSecondsAfter) {
    Build();
    // Set on the device alone, not through VideoReady, so the manager can learn of it only by
    // polling.
    device.ads.videoReady = true;
    loop.Seconds(4.9);
    EXPECT_EQ(CallsOf("checkVideoIsReadyToPlay"), 0);
    EXPECT_FALSE(sdk->CheckVideoIsReady()) << "false until the first poll";
    loop.Seconds(0.2);
    EXPECT_EQ(CallsOf("checkVideoIsReadyToPlay"), 1);
    EXPECT_TRUE(game::Plinthkit::IsRewardedVideoAvailable());
    device.ads.videoReady = false;
    // Brings the time to about 8.1 seconds, just past the second poll at 5 + 3.
    loop.Seconds(3);
    EXPECT_EQ(CallsOf("checkVideoIsReadyToPlay"), 2);
    EXPECT_FALSE(game::RewardedVideoAvailable());
}

TEST_F(AdvertisingBridge, OfflineThereIsNeverAVideo) {
    Build(false);
    // The device would say yes if asked, so the false below comes from being offline and not from
    // a missing video.
    device.ads.videoReady = true;
    loop.Seconds(10);
    EXPECT_TRUE(device.ads.calls.empty());
    EXPECT_FALSE(game::RewardedVideoAvailable());
}

TEST_F(AdvertisingBridge, WithNoVideoReadyTheCallerHearsFalseOnceOnTheNextFrame) {
    Build();
    VideoReady(false);
    Sent heard;
    ad->ShowRewardAd(7, Hear(heard));
    EXPECT_TRUE(heard.empty()) << "never inside the request";
    loop.Frames(1);
    EXPECT_EQ(heard, (Sent{"false"}));
    EXPECT_FALSE(sdk->adsCallback);
    // Three more seconds show that the delayed refusal is sent once and does not repeat.
    loop.Seconds(3);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(CallsOf("showAd"), 0);
}

TEST_F(AdvertisingBridge, AWatchedVideoIsHeardAFrameAfterTheSdkAnswers) {
    Build();
    VideoReady(true);
    Sent heard;
    ad->ShowRewardAd(9, Hear(heard));
    ASSERT_EQ(CallsOf("showAd"), 1);
    EXPECT_EQ(device.ads.calls.back().arguments, (Arguments{9}));
    loop.Seconds(1);
    EXPECT_TRUE(heard.empty()) << "the SDK has not answered";
    Answer("1");
    loop.Frames(1);
    EXPECT_EQ(heard, (Sent{"true"}));
    EXPECT_TRUE(log.Contains("SDKManager.handleResult result = 1"));
    EXPECT_TRUE(log.Contains("Plinthkit.ShowRewardedVideo result = True"));
}

// Requests are made at 0, 1 and 2.05 seconds. The third goes out although the refused one was only
// 1.05 seconds earlier, so a refusal does not restart the two-second pause.
TEST_F(AdvertisingBridge, ARewardedRequestWithinTwoSecondsOfTheLastIsRefusedAtOnce) {
    Build();
    VideoReady(true);
    Sent first, second, third;
    ad->ShowRewardAd(7, Hear(first));
    loop.Seconds(1);
    ad->ShowRewardAd(8, Hear(second));
    EXPECT_EQ(second, (Sent{"false"})) << "refused inside the call";
    EXPECT_EQ(CallsOf("showAd"), 1) << "nothing reached the SDK";
    loop.Seconds(1.05);
    ad->ShowRewardAd(8, Hear(third));
    EXPECT_EQ(CallsOf("showAd"), 2) << "two seconds after the first it goes out";
    EXPECT_TRUE(third.empty());

    // The one-argument form has no caller to tell: a refusal does nothing at all.
    ad->ShowRewardAd(4);
    // The third request went out a moment ago and began a new pause, so this one is refused and
    // the count stays at 2.
    EXPECT_EQ(CallsOf("showAd"), 2);
}

TEST_F(AdvertisingBridge, ASecondRequestTakesThePendingSlotAndOnlyItHearsTheAnswer) {
    Build();
    VideoReady(true);
    int interstitialDone = 0;
    Sent heard;
    ad->ShowInterstitialAd(2, [&] { ++interstitialDone; });
    ad->ShowRewardAd(7, Hear(heard));
    // The line is logged when a request finds the slot taken. One entry means the interstitial
    // found it empty and the rewarded request did not.
    EXPECT_EQ(log.Count("SDKManager.ShowVideoAds null != Instance.adsCallback"), 1);
    Answer("1");
    loop.Frames(2);
    EXPECT_EQ(heard, (Sent{"true"}));
    EXPECT_EQ(interstitialDone, 0) << "the interstitial's completion is never called";
}

TEST_F(AdvertisingBridge, AnInterstitialCompletesOnlyWhenTheSdkAnswersOne) {
    Build();
    VideoReady(true);
    struct Row {
        const char* answer;
        int completions;
    };
    // Just the exact text "1" counts as success; "True" and empty text do not. The frame must run
    // inside the pass, because the callback refers to `done`, which ends with it.
    for (Row row : {Row{"1", 1}, Row{"0", 0}, Row{"True", 0}, Row{"", 0}}) {
        int done = 0;
        ad->ShowInterstitialAd(1, [&] { ++done; });
        Answer(row.answer);
        loop.Frames(1);
        EXPECT_EQ(done, row.completions) << "answer '" << row.answer << "'";
    }
    // Four requests a frame apart all went out, which the two-second pause would have prevented.
    EXPECT_TRUE(ad->cooldownFinished) << "interstitials leave the rewarded pause alone";
}

TEST_F(AdvertisingBridge, AnAnswerWithNoCallbackWaitingIsOnlyLogged) {
    Build();
    sdk->handleResult("1");
    EXPECT_TRUE(log.Contains("SDKManager.handleResult result = 1"));
    // Addressed to an object that does not exist, so the message is logged instead of reaching the
    // manager.
    device.ads.queued.push_back({"SomeoneElse", "handleResult", "1"});
    loop.Frames(1);
    EXPECT_TRUE(log.Mentions("nothing in the scene takes it"));
}

// The first callback makes a new request while it is still running. The slot therefore has to be
// emptied before the callback is called; emptying it afterwards would throw away the callback just
// stored.
TEST_F(AdvertisingBridge, ACallbackThatAsksForTheNextVideoKeepsItsSlot) {
    Build();
    VideoReady(true);
    Sent heard;
    ad->ShowRewardAd(7, [&](bool) { ad->ShowInterstitialAd(1, [&] { heard.push_back("interstitial"); }); });
    loop.Frames(1);
    Answer("1");
    loop.Frames(1);
    ASSERT_TRUE(sdk->adsCallback) << "the new request's callback waits for its answer";
    Answer("1");
    loop.Frames(1);
    EXPECT_EQ(heard, (Sent{"interstitial"}));
}

TEST_F(AdvertisingBridge, InTestModeNoInterstitialIsAskedForButRewardedVideosPlay) {
    world.CreateObject("TestPanel")->AddComponent<game::BriskoTest>();
    Build();
    VideoReady(true);
    // A video is ready, so it is test mode that holds this request back. The rewarded request
    // below goes out in the same state.
    ad->ShowInterstitialAd(3, nullptr);
    EXPECT_EQ(CallsOf("showAd"), 0);
    ad->ShowRewardAd(7);
    EXPECT_EQ(CallsOf("showAd"), 1);
}

TEST_F(AdvertisingBridge, EventReportsAreKeptAndGoToTheSdkOnceItHasStarted) {
    game::SDKManager::CommonLog("user_level", "level=2");  // no manager yet
    Build();
    game::SDKManager::CommonLog("click_shop");
    EXPECT_EQ(device.analytics.sent, (Sent{"report:user_level:level=2", "report:click_shop:"}));
    // One call, not two: the event reported before the manager existed went to analytics but is
    // not sent to the SDK later.
    ASSERT_EQ(CallsOf("commonLog"), 1);
    EXPECT_EQ(device.ads.calls.back().arguments, (Arguments{std::string("click_shop"), std::string()}))
        << "no parameter goes as empty text";
}

// Build is not called, since these static calls reach the network without a manager in the scene.
TEST_F(AdvertisingBridge, TheSdkReceivesEachMethodWithItsArgumentsInOrder) {
    using game::KestrinSDK;
    using S = std::string;
    struct Row {
        std::function<void()> call;
        const char* method;
        Arguments arguments;
    };
    const Row rows[] = {
        {[] { KestrinSDK::ShowAd(7); }, "showAd", {7}},
        {[] { KestrinSDK::commonLog("buy_car_3", "x=1"); }, "commonLog", {S("buy_car_3"), S("x=1")}},
        {[] { KestrinSDK::showNativeAd("top", 1, 2, 3, 4); }, "showNativeAd", {S("top"), 1, 2, 3, 4}},
        {[] { KestrinSDK::closeNativeAd(); }, "closeNativeAd", {}},
        {[] { KestrinSDK::getSHA(); }, "getSha", {}},
        {[] { KestrinSDK::encodingString("k", "c"); }, "encodingString", {S("k"), S("c")}},
        {[] { KestrinSDK::newShowAd(5, 9); }, "newShowAd", {5, 9}},
        {[] { KestrinSDK::enterGameLevels("car", 3, 2); }, "enterGameLevels", {S("car"), 3, 2}},
        {[] { KestrinSDK::gotoGameLevels("car", 1, 2, 3); }, "gotoGameLevels", {S("car"), 1, 2, 3}},
        {[] { KestrinSDK::quitGameLevels("car", 1, 2, 3, 4, 5); },
         "quitGameLevels",
         {S("car"), 1, 2, 3, 4, 5}},
        {[] { KestrinSDK::getGoods("coin", 10, 2, 3); }, "getGoods", {S("coin"), 10, 2, 3}},
        {[] { KestrinSDK::consumeGoods("coin", 10, 2, 3); }, "consumeGoods", {S("coin"), 10, 2, 3}},
        {[] { KestrinSDK::consume("car", 2, 3); }, "consume", {S("car"), 2, 3}},
        {[] { KestrinSDK::buttonClick("shop", 4); }, "buttonClick", {S("shop"), 4}},
        {[] { KestrinSDK::userCar("info", 6); }, "userCar", {S("info"), 6}},
        {[] { KestrinSDK::userControl(2, "30", "70"); }, "userControl", {2, S("30"), S("70")}},
        {[] { KestrinSDK::shar2Fb("hi", "img"); }, "shar2Fb", {S("hi"), S("img")}},
    };
    for (const Row& row : rows) {
        device.ads.calls.clear();
        row.call();
        // Asserted, because the next lines index the first call and would read past an empty list.
        ASSERT_EQ(device.ads.calls.size(), 1u) << row.method;
        EXPECT_EQ(device.ads.calls[0].method, row.method);
        EXPECT_EQ(device.ads.calls[0].arguments, row.arguments) << row.method;
    }
    EXPECT_TRUE(log.Contains("showAd()7"));
    EXPECT_TRUE(log.Contains("getSHA()"));
    EXPECT_EQ(KestrinSDK::getDeviceID(), "") << "no answer reads as empty text";
    EXPECT_FALSE(KestrinSDK::isNativeAdReady());
}

}  // namespace
