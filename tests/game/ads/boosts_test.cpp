// The boosts on a real play field: the speed-up started by a video (its countdown, its end, what
// it does to the racers), extended, granted and resumed; the doubler with and without the VIP
// status; the free car and its cooldown; the other videos; the pacing of interstitials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/headless_loop.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "support/video_playfield_fixture.h"

using testing_support::VideoPlayfieldTest;
using Sent = std::vector<std::string>;

namespace {

// Runs the boosts controller inside a full play field, with the SDK's side played by the test. A
// typical test asks for a video, gives the reply with Answer, then checks the controller's state,
// the placements listed by Shown() and the analytics and haptics the device recorded. Rewarded
// requests share one pause, so tests that make several call AfterThePause in between; otherwise
// the refusal would come from the pause and not from the rule under test. Time moves only when a
// loop is run, which lets countdowns be checked just before and just after they end.
class Boosts : public VideoPlayfieldTest {
  protected:
    // The scene's boosts and speed-up controls; its SDK started, as on a device that was online
    // then, with a video ready.
    Boosts() : boosts(field.boosts) {
        speedUpButton = field.gc->hypermodeButtonImg->gameObject().GetComponent<engine::Button>();
    }

    // Leaves the speed-up running with its full minute left, and counts how often the screen
    // callback was called.
    void WatchSpeedUpVideo() {
        boosts->ShowHypermodeVideo([this] { ++speedUpScreens; });
        Answer("1");
    }
    std::string Display() const { return field.gc->hypermodeTimeRemaining->text(); }
    bool DisplayShown() const { return field.gc->hypermodeTimeRemainingParent->activeSelf(); }

    // Both pointers belong to the scene; the fixture merely borrows them.
    game::TQ_AdController* boosts;
    engine::Button* speedUpButton = nullptr;
    int speedUpScreens = 0;
};

// ---- the speed-up ----

TEST_F(Boosts, AWatchedSpeedUpVideoDoublesTheRacersForAMinuteCountingDownFromOneMinute) {
    game::Car* car = field.PlaceCar(0, 1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    float normal = car->CurrencyPerSec().ToFloat();
    // Clears what placing the car and sending it out may have recorded, so the checks below see
    // the video's effects alone.
    device.analytics.Clear();
    device.haptics.feedbacks.clear();

    WatchSpeedUpVideo();
    EXPECT_EQ(Shown(), (std::vector<int>{7}));
    EXPECT_FALSE(boosts->CanUseHyperMode());
    EXPECT_EQ(speedUpScreens, 1) << "the game controller's speed-up screen";
    EXPECT_EQ(device.analytics.sent, (Sent{"design:VideoReward:Hypermode:Complete"}));
    EXPECT_EQ(device.haptics.feedbacks.size(), 1u);
    EXPECT_TRUE(DisplayShown());
    EXPECT_EQ(Display(), "1:00") << "counting from the frame the answer arrived";
    EXPECT_FLOAT_EQ(field.gc->HypermodeTimescale(), 2.0f);
    EXPECT_FLOAT_EQ(field.gc->HypermodeTrailTime(), 0.75f);

    // One frame takes the time just under 60 seconds, and the display drops the fraction: 59.98
    // would show as 0:59.
    field.loop.Frames(1);
    EXPECT_EQ(Display(), "0:59");
    EXPECT_NEAR(car->CurrencyPerSec().ToFloat(), 2 * normal, normal * 1e-3);

    // With the frame above this comes to just under 60 seconds, so the speed-up still runs; the
    // next 0.2 seconds carry it past the end.
    field.loop.Seconds(59.9);
    EXPECT_FALSE(boosts->CanUseHyperMode());
    field.loop.Seconds(0.2);
    EXPECT_TRUE(boosts->CanUseHyperMode());
    EXPECT_TRUE(boosts->hypermodeFinished);
    EXPECT_FALSE(DisplayShown());
    EXPECT_TRUE(speedUpButton->interactable());
    EXPECT_FLOAT_EQ(boosts->currHypermodeDuration(), 0);
    EXPECT_FLOAT_EQ(field.gc->HypermodeTimescale(), 1.0f);
    // The racer's rate is read a frame after the speed-up ends, as it was after the start.
    field.loop.Frames(1);
    EXPECT_NEAR(car->CurrencyPerSec().ToFloat(), normal, normal * 1e-3);
}

TEST_F(Boosts, TheCountdownShowsWholeMinutesAndSeconds) {
    struct Row {
        float left;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 75.4 is one minute and 15 seconds, and 59.99 is still
    // 0:59. A time slightly below zero, as a last frame can leave, shows 0:00 and no minus sign.
    for (Row row : {Row{60, "1:00"}, Row{59.99f, "0:59"}, Row{75.4f, "1:15"}, Row{300, "5:00"},
                    Row{0, "0:00"}, Row{-0.01f, "0:00"}})
        EXPECT_EQ(game::TQ_AdController::TimeLeftText(row.left), row.shown) << row.left;
}

TEST_F(Boosts, ASkippedOrRefusedSpeedUpVideoGrantsNothing) {
    boosts->ShowHypermodeVideo([this] { ++speedUpScreens; });
    Answer("0");
    EXPECT_TRUE(boosts->CanUseHyperMode());
    // A skipped video does not count as a shown advert, so it does not hold back what comes after
    // it.
    EXPECT_FALSE(boosts->JustShownAd());
    EXPECT_FALSE(boosts->justWatchedVideo);
    EXPECT_EQ(speedUpScreens, 0);
    EXPECT_FLOAT_EQ(field.gc->HypermodeTimescale(), 1.0f);

    // Asked again within the pause of the first request: refused at once, nothing reaches the SDK.
    boosts->ShowHypermodeVideo([this] { ++speedUpScreens; });
    EXPECT_TRUE(boosts->CanUseHyperMode());
    EXPECT_EQ(Shown(), (std::vector<int>{7}));
}

TEST_F(Boosts, ASpeedUpVideoAskedForWhileTheSpeedUpRunsIsRefused) {
    WatchSpeedUpVideo();
    // With the pause over, the running speed-up is the one reason left to refuse.
    AfterThePause();
    EXPECT_FALSE(boosts->ShowHypermodeVideo(nullptr));
    EXPECT_EQ(Shown(), (std::vector<int>{7}));
}

TEST_F(Boosts, AnExtensionVideoIsAskedForAtItsOwnPlacementAndTheCallerHearsTheOutcome) {
    WatchSpeedUpVideo();
    AfterThePause();
    Sent heard;
    boosts->ShowHypermodeExtensionVideo([&](bool ok) { heard.push_back(ok ? "yes" : "no"); });
    Answer("1");
    // Placement 8 goes out while the speed-up runs, where a second request at placement 7 would be
    // refused.
    EXPECT_EQ(Shown(), (std::vector<int>{7, 8}));
    EXPECT_EQ(heard, (Sent{"yes"}));
}

TEST_F(Boosts, ExtendingAddsToTheTimeLeftOrStartsTheSpeedUp) {
    struct Row {
        float before;
        float added;
        float after;
    };
    // 30 + 120 gives 150, and 250 + 120 gives 370, so the sum is not capped at five minutes. From
    // 0 the extension starts a new speed-up of 120 seconds.
    for (Row row : {Row{30, 120, 150}, Row{0, 120, 120}, Row{250, 120, 370}}) {
        boosts->SetCurrHypermodeDuration(row.before);
        // The row before left a speed-up running. Setting its time to 0 does not end it by itself;
        // the controller notices on its next frame, and only then can the extension start a new
        // one.
        if (row.before <= 0) field.loop.Frames(1);  // a running one sees it has run out
        boosts->ExtendHypermode(row.added);
        EXPECT_FLOAT_EQ(boosts->currHypermodeDuration(), row.after) << row.before << " + " << row.added;
        EXPECT_FALSE(boosts->CanUseHyperMode());
    }
}

TEST_F(Boosts, AGrantedSpeedUpRunsForItsTime) {
    boosts->GrantHypermode(20);
    EXPECT_FALSE(boosts->CanUseHyperMode());
    // A grant sets the same flag as a watched video, although no video was asked for.
    EXPECT_TRUE(boosts->justWatchedVideo);
    field.loop.Seconds(20.1);
    EXPECT_TRUE(boosts->CanUseHyperMode());
}

TEST(BoostsResume, ASpeedUpTheSaveBroughtBackRunsOnFromItsFirstFrameWithoutTheVideoEffects) {
    testing_support::Playfield field;
    testing_support::RecordingDevice device;
    // A boosts controller that has not had its first frame yet, as the scene's has.
    field.world.Destroy(&field.boosts->gameObject());
    // The field's own controller has already had its first frame, so it is removed and this frame
    // lets the removal finish before its replacement is created and becomes Instance.
    field.loop.Frames(1);
    auto* boosts = field.world.CreateObject("Boosts")->AddComponent<game::TQ_AdController>();
    ASSERT_EQ(game::TQ_AdController::Instance, boosts);
    engine::GameObject* canvas = field.gc->hypermodeCanvasObject.get();
    ASSERT_FALSE(canvas->activeSelf());
    // Must be set before the controller's first frame, which is where a remaining time is turned
    // into a running speed-up.
    boosts->SetCurrHypermodeDuration(80);  // as the save loads it
    field.loop.Frames(1);
    EXPECT_FALSE(boosts->CanUseHyperMode());
    // The tolerance leaves room for the frame that has already been counted down.
    EXPECT_NEAR(boosts->currHypermodeDuration(), 80, 0.1);
    EXPECT_FLOAT_EQ(field.gc->HypermodeTimescale(), 2.0f);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(device.analytics.sent.empty()) << "no video, no video report";
    EXPECT_TRUE(device.haptics.feedbacks.empty());
}

TEST(BoostsResume, TheBannerOfASpeedUpTheSaveBroughtBackFadesAwayAsAfterAVideo) {
    testing_support::Playfield field;
    field.world.Destroy(&field.boosts->gameObject());
    field.loop.Frames(1);
    auto* boosts = field.world.CreateObject("Boosts")->AddComponent<game::TQ_AdController>();
    engine::GameObject* banner = field.gc->hypermodeCanvasObject.get();
    boosts->SetCurrHypermodeDuration(80);  // as the save loads it
    field.loop.Frames(1);
    ASSERT_TRUE(banner->activeSelf()) << "it announces the speed-up running on";
    field.loop.Seconds(3);
    const auto* group = banner->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The banner is judged by its opacity, not by whether its object is active. About 77 of the 80
    // seconds are still left at this point.
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "not left over the track for the rest of the game";
    EXPECT_FALSE(boosts->CanUseHyperMode()) << "the speed-up itself runs on";
}

// ---- the doubler ----

TEST_F(Boosts, TheDoublerPaysTheAmountOnceMoreOrThreeTimesMoreForAVip) {
    struct Row {
        bool vip;
        const char* answer;
        double paid;
    };
    // Paid and unpaid rows are mixed on one controller, so the unpaid third row also shows that
    // the flags set by the first two are cleared again. A VIP gets 3000 on top of the 1000 already
    // earned.
    for (Row row : {Row{false, "1", 1000}, Row{true, "1", 3000}, Row{false, "0", 0}, Row{true, "0", 0}}) {
        SCOPED_TRACE(std::string(row.vip ? "VIP, " : "") + "answer " + row.answer);
        field.gc->SetIsVip(row.vip);
        // Read again for each row, because the payments of earlier rows stay in the balance.
        game::Value owned = field.gc->SpendableCurrency();
        game::Value lifetime = field.gc->LifetimeEarnings();
        int completions = 0;
        AfterThePause();
        boosts->ShowDoublerVideo(4, game::Value(1000), [&] { ++completions; });
        // Already true before the SDK has answered: for the doubler the request itself counts as
        // an advert shown.
        EXPECT_TRUE(boosts->JustShownAd());
        Answer(row.answer);
        EXPECT_NEAR((field.gc->SpendableCurrency() - owned).ToFloat(), row.paid, 0.5);
        EXPECT_NEAR((field.gc->LifetimeEarnings() - lifetime).ToFloat(), row.paid, 0.5);
        EXPECT_EQ(completions, row.paid > 0 ? 1 : 0);
        EXPECT_EQ(boosts->DoubledEarnings(), row.paid > 0);
        EXPECT_EQ(boosts->justWatchedVideo, row.paid > 0);
    }
    // Four entries show that no row was refused by the pause, so the two zero payments come from
    // the answer "0".
    EXPECT_EQ(Shown(), (std::vector<int>{4, 4, 4, 4}));
}

// ---- the free car ----

TEST_F(Boosts, AFreeCarIsOfferedAfterTenMinutesOfANewGameAndFifteenAfterTheLast) {
    EXPECT_FALSE(boosts->CanGetFreeCar());
    EXPECT_NEAR(boosts->FreeCarSecondsLeft(), 600, 0.1);
    boosts->ShowFreeCarVideo(2, nullptr);
    EXPECT_TRUE(Shown().empty()) << "a request while cooling down is ignored";

    // Quarter-second frames: the long waits pass quickly and add up exactly.
    engine::HeadlessLoop quarters(field.world, 0.25f);
    quarters.Seconds(599.5);
    EXPECT_FALSE(boosts->CanGetFreeCar());
    // 599.5 + 0.75 is 600.25 seconds, just past the ten minutes of a new game.
    quarters.Seconds(0.75);
    ASSERT_TRUE(boosts->CanGetFreeCar());
    EXPECT_FLOAT_EQ(boosts->FreeCarSecondsLeft(), 0);

    int completions = 0;
    device.analytics.Clear();
    boosts->ShowFreeCarVideo(2, [&] { ++completions; });
    EXPECT_EQ(Shown(), (std::vector<int>{9}));
    Answer("1");
    EXPECT_EQ(completions, 1);
    game::Car* car = field.Spot(0)->CurrCar();
    ASSERT_NE(car, nullptr) << "the free car is placed";
    // The level is the 2 passed with the request.
    EXPECT_EQ(car->CarLevel(), 2);
    EXPECT_TRUE(car->IsWrapped());
    EXPECT_EQ(device.analytics.sent, (Sent{"design:VideoReward:FreeCar:Complete"}));
    EXPECT_FALSE(boosts->CanGetFreeCar());

    // The fifteen minutes run from the moment the car was given: 899.5 seconds is still too early,
    // and 900.25 is enough.
    quarters.Seconds(899.5);
    EXPECT_FALSE(boosts->CanGetFreeCar());
    quarters.Seconds(0.75);
    EXPECT_TRUE(boosts->CanGetFreeCar());
}

TEST_F(Boosts, AFreeCarVideoNotWatchedGivesNoCarAndKeepsTheOffer) {
    engine::HeadlessLoop(field.world, 0.25f).Seconds(601);
    boosts->ShowFreeCarVideo(2, nullptr);
    Answer("0");
    EXPECT_EQ(field.Spot(0)->CurrCar(), nullptr);
    // The cooldown restarts when a car is given, not when a video is asked for, so the player may
    // try again.
    EXPECT_TRUE(boosts->CanGetFreeCar());
    EXPECT_FALSE(boosts->JustShownAd());
}

TEST_F(Boosts, WritingThatNoFreeCarMayBeHadRestartsItsCooldown) {
    boosts->SetCanGetFreeCar(false);
    // The cooldown counts up from 0 while the seconds left count down. It is now measured against
    // the 900 seconds between cars, no longer the 600 of a new game.
    EXPECT_FLOAT_EQ(boosts->CurrFreeCarCooldown(), 0);
    EXPECT_NEAR(boosts->FreeCarSecondsLeft(), 900, 0.1);
}

// ---- the other videos ----

TEST_F(Boosts, TheCardFlipUpgradeAndFreeBuyVideosGoOutAtTheirPlacements) {
    Sent heard;
    boosts->ShowFanpaiVideo([&](bool ok) { heard.push_back(ok ? "flip yes" : "flip no"); });
    Answer("0");
    AfterThePause();
    int upgraded = 0;
    boosts->ShowUpgradeCarVideo([&] { ++upgraded; });
    Answer("1");
    AfterThePause();
    boosts->ShowFreeBuyVideo([&](bool ok) { heard.push_back(ok ? "buy yes" : "buy no"); });
    Answer("1");
    EXPECT_EQ(Shown(), (std::vector<int>{6, 5, 11}));
    // The card flip and free buy callers are told of a failure too, while the upgrade callback
    // takes no argument and is called here on success.
    EXPECT_EQ(heard, (Sent{"flip no", "buy yes"}));
    EXPECT_EQ(upgraded, 1);
    EXPECT_TRUE(boosts->upgradeCarSuccess);

    AfterThePause();
    VideoReady(false);
    boosts->ShowFreeBuyVideo([&](bool) { heard.push_back("asked"); });
    EXPECT_EQ(field.Notice(), "Sorry, Ad is not available");
    // Two frames leave time for a late answer. The player sees the notice, but the caller is told
    // nothing, not even false.
    field.loop.Frames(2);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(heard.size(), 2u);
}

// ---- interstitials ----

TEST_F(Boosts, NoInterstitialBeforeTheTutorialNorWithinHalfAMinuteOfAWatchedVideo) {
    field.gc->SetWatchedTutorial(0);
    boosts->ShowInterstitial(1);
    EXPECT_TRUE(Shown().empty()) << "the tutorial is not finished";

    field.gc->SetWatchedTutorial(1);
    WatchSpeedUpVideo();
    // 29 seconds after the video both kinds of interstitial are held back; the further 1.2 make it
    // 30.2, and the next request goes out.
    field.loop.Seconds(29);
    boosts->ShowInterstitial(2);
    boosts->ShowShopInterstitial();
    EXPECT_EQ(Shown(), (std::vector<int>{7})) << "within 30 s of the watched video";

    field.loop.Seconds(1.2);
    boosts->ShowInterstitial(2);
    EXPECT_EQ(Shown(), (std::vector<int>{7, 2}));
    boosts->ShowInterstitial(1);
    EXPECT_EQ(Shown(), (std::vector<int>{7, 2})) << "not straight after another advert";
}

TEST_F(Boosts, TwoShopOpeningsAFrameApartShowTwoInterstitials) {
    device.analytics.Clear();
    boosts->ShowShopInterstitial();
    boosts->ShowShopInterstitial();
    EXPECT_EQ(Shown(), (std::vector<int>{3})) << "not twice in one frame";
    field.loop.Frames(1);
    boosts->ShowShopInterstitial();
    EXPECT_EQ(Shown(), (std::vector<int>{3, 3}));
    // Two reports for three calls: the opening that showed no advert is not reported either.
    EXPECT_EQ(device.analytics.sent,
              (Sent{"design:AdShown:Interstitial:ShopOpen", "design:AdShown:Interstitial:ShopOpen"}));
}

TEST_F(Boosts, InTestModeNoInterstitialIsShown) {
    field.world.CreateObject("TestPanel")->AddComponent<game::BriskoTest>();
    boosts->ShowInterstitial(1);
    boosts->ShowShopInterstitial();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(device.analytics.sent.empty());
}

TEST_F(Boosts, TheDebugSwitchStartsTheSpeedUpOnTheNextFrame) {
    // The switch works once: the frame that sees it starts the speed-up and turns it off again, so
    // it does not restart on later frames.
    boosts->debugHypermode = true;
    field.loop.Frames(1);
    EXPECT_FALSE(boosts->CanUseHyperMode());
    EXPECT_NEAR(boosts->currHypermodeDuration(), 60, 0.1) << "as after a watched video";
    EXPECT_FALSE(boosts->debugHypermode);
}

}  // namespace
