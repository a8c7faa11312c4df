// The offers paid for by a video, with and without a video ready: the speed-up button and its
// extension, the button's state every frame, and the upgrade offer after purchases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/ui/upgrade_car_popup.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

using testing_support::PlayfieldTest;
using Sent = std::vector<std::string>;

namespace {

// Compared with field.Notice() as a whole, so a change to the wording in the game must be repeated
// here.
constexpr const char* kNoVideo = "Sorry, Ad is not available";

// The fixture puts an image and a button on one object and hands the image to the controller.
// Tests then set readiness and time left by hand, press or run frames, and look at the sprite, the
// notice, the analytics and the ad calls.
class GameControllerSpeedUp : public PlayfieldTest {
  protected:
    // The local `button` is the scene object and hides the member of the same name, hence
    // this->button for the component. The two sprite names differ so that a test can tell which
    // offer is shown.
    GameControllerSpeedUp() {
        engine::GameObject* button = field.world.CreateObject("HypermodeButton");
        image = button->AddComponent<engine::Image>("hyper");
        this->button = button->AddComponent<engine::Button>();
        field.gc->hypermodeButtonImg = image;
        field.gc->defaultHypermodeImg = "hyper";
        field.gc->hypermodeExtensionImg = "hyper_more";
        boosts = field.boosts;
    }
    // Whether the bridge's last look found a video ready. The SDK has started, as on a device that
    // was online then, so a request reaches it.
    void Videos(bool ready) {
        field.sdk->initSDKed = true;
        field.sdk->VideoIsAdReady = ready;
    }
    // The speed-up running for `seconds`, or not running at all.
    void SpeedUpFor(float seconds) {
        // CanUseHyperMode() is true while no speed-up runs, so asking for zero then does nothing.
        // Otherwise the time is set to zero and a frame is run, because the end is noticed in the
        // frame and not in the setter.
        if (seconds > 0) {
            boosts->GrantHypermode(seconds);
        } else if (!boosts->CanUseHyperMode()) {
            boosts->SetCurrHypermodeDuration(0);
            field.loop.Frames(1);  // the boosts see it has run out
        }
    }

    // Built after PlayfieldTest and before the constructor body, so calls made while the button is
    // being set up already find it in place.
    testing_support::RecordingDevice device;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    game::TQ_AdController* boosts = nullptr;
};

// The row without an ad must come last: it destroys the Ad object, and nothing creates it again
// for a later row.
TEST_F(GameControllerSpeedUp, AVideoIsAvailableOnlyWithAnAdAndAReadyNetwork) {
    struct Row {
        bool ad, ready, available;
    };
    for (Row row : {Row{true, false, false}, Row{true, true, true}, Row{false, true, false}}) {
        if (!row.ad && game::Ad::Instance) {
            field.world.Destroy(&game::Ad::Instance->gameObject());
            field.loop.Frames(1);
        }
        Videos(row.ready);
        EXPECT_EQ(game::RewardedVideoAvailable(), row.available)
            << "ad " << row.ad << ", ready " << row.ready;
    }
}

TEST_F(GameControllerSpeedUp, WithoutAVideoTheSpeedUpButtonSaysSoAndStaysForTheNextTry) {
    Videos(false);
    field.gc->HypermodePressed();
    EXPECT_EQ(field.Notice(), kNoVideo);
    EXPECT_TRUE(image->gameObject().activeSelf()) << "nothing would bring a hidden button back";
    EXPECT_EQ(device.analytics.sent, (Sent{"report:click_hypermode:"}));

    // Only readiness changes between the two presses. initSDKed is still true from Videos(false),
    // so the second press can get as far as showAd.
    field.loop.Frames(1);
    field.sdk->VideoIsAdReady = true;
    field.gc->HypermodePressed();
    // Stops the test here if nothing was called, since back() on an empty list is undefined.
    ASSERT_FALSE(device.ads.calls.empty());
    EXPECT_EQ(device.ads.calls.back().method, "showAd");
}

TEST_F(GameControllerSpeedUp, WithAVideoTheSpeedUpButtonAsksForIt) {
    Videos(true);
    field.gc->HypermodePressed();
    EXPECT_EQ(field.Notice(), "");
    EXPECT_TRUE(image->gameObject().activeSelf());
    EXPECT_EQ(device.analytics.sent, (Sent{"report:click_hypermode:"}));
    ASSERT_FALSE(device.ads.calls.empty());
    EXPECT_EQ(device.ads.calls.back().method, "showAd");
    // The whole argument list is compared, so an added argument fails as much as a changed one.
    EXPECT_EQ(device.ads.calls.back().arguments, (std::vector<platform::AdNetwork::Argument>{7}));
}

TEST_F(GameControllerSpeedUp, TheExtensionButtonReportsItsVideoBeforeItIsWatched) {
    Videos(true);
    field.gc->HypermodeExtensionPressed();
    EXPECT_EQ(device.analytics.sent,
              (Sent{"report:click_hypermode_overtime:", "design:VideoReward:HypermodeExtension:Complete"}));

    // `sent` keeps growing and is compared whole, so each part of the test has to start from an
    // empty list.
    device.analytics.Clear();
    field.world.CreateObject("TestPanel")->AddComponent<game::BriskoTest>();
    field.gc->HypermodeExtensionPressed();
    EXPECT_EQ(device.analytics.sent, (Sent{"report:click_hypermode_overtime:"}))
        << "no design events in test mode";

    device.analytics.Clear();
    Videos(false);
    field.gc->HypermodeExtensionPressed();
    EXPECT_EQ(device.analytics.sent, (Sent{"report:click_hypermode_overtime:"}));
    EXPECT_EQ(field.Notice(), kNoVideo);
    EXPECT_TRUE(image->gameObject().activeSelf());
}

// Where a change is expected, the row starts with the opposite sprite and interactable flag, so
// the frame itself must set both. The second row expects no change: with no speed-up and the
// normal sprite, the button's flag is left alone.
TEST_F(GameControllerSpeedUp, TheButtonOffersTheExtensionInTheLastTwoAndAHalfMinutesOfASpeedUpWithAVideo) {
    struct Row {
        const char* what;
        float secondsLeft;
        bool video;
        const char* sprite;
        bool interactable;
        const char* expectedSprite;
        bool expectedInteractable;
    };
    const Row rows[] = {
        {"no speed-up, extension shown", 0, true, "hyper_more", false, "hyper", true},
        {"no speed-up, button left as it is", 0, true, "hyper", false, "hyper", false},
        {"100 s left with a video", 100, true, "hyper", false, "hyper_more", true},
        {"100 s left without a video", 100, false, "hyper_more", true, "hyper", false},
        {"200 s left with a video", 200, true, "hyper_more", true, "hyper", false},
    };
    Videos(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // This may run a frame of its own, which would overwrite the sprite and the flag, so both
        // are set after it and just before the frame under test.
        SpeedUpFor(row.secondsLeft);
        field.sdk->VideoIsAdReady = row.video;
        image->SetSprite(row.sprite);
        button->SetInteractable(row.interactable);
        field.loop.Frames(1);
        EXPECT_EQ(image->sprite(), row.expectedSprite);
        EXPECT_EQ(button->interactable(), row.expectedInteractable);
    }
}

// An extension is worth 150 s and the total is capped at 300: 200 + 150 = 350 becomes 300, while
// 100 + 150 gives 250. The second row also needs GrantHypermode to replace the time left, as the
// first row leaves 300 behind.
TEST_F(GameControllerSpeedUp, AWatchedExtensionAddsTwoAndAHalfMinutesUpToFive) {
    struct Row {
        float before;
        bool success;
        float after;
    };
    // With the speed-up over, a watched extension starts it afresh instead (through the boosts).
    for (Row row : {Row{200, true, 300}, Row{100, true, 250}, Row{200, false, 200}, Row{0, true, 0}}) {
        SpeedUpFor(row.before);
        field.gc->CompletedHypermodeExtension(row.success);
        EXPECT_FLOAT_EQ(boosts->currHypermodeDuration(), row.after)
            << row.before << " s, success " << row.success;
    }
}

TEST_F(GameControllerSpeedUp, AnExtensionWatchedAfterTheSpeedUpRanOutStartsItAfresh) {
    // Resumed from the save (so started without a video of its own), then run out.
    Videos(true);
    SpeedUpFor(100);
    SpeedUpFor(0);
    field.loop.Frames(1);
    field.gc->HypermodeExtensionPressed();
    field.loop.Frames(1);
    // The test delivers the SDK's answer itself. It has to follow the press, which is what marks
    // the video as one for the extension.
    field.sdk->handleResult("1");
    EXPECT_FALSE(boosts->CanUseHyperMode());
    EXPECT_FLOAT_EQ(boosts->currHypermodeDuration(), 60) << "the video's full minute, not nothing";
}

// `remembered` is prevPurchased after the call, and 0 means the call left it alone. With a video
// and level 5 unlocked the count 5 is stored but 6 is not. Before level 5 it is the other way
// round for video: 3 is stored without one and left out with one.
TEST_F(GameControllerSpeedUp, EveryFifthCountedPurchaseOffersAnUpgradeWhenAVideoIsReady) {
    struct Row {
        const char* what;
        bool video;
        bool levelFiveUnlocked;
        int purchases;
        int remembered;
    };
    const Row rows[] = {
        {"fifth purchase with a video", true, true, 5, 5},
        {"sixth purchase with a video", true, true, 6, 0},
        {"fifth purchase without a video", false, true, 5, 0},
        {"before level 5, without a video", false, false, 3, 3},
        {"before level 5, with a video", true, false, 3, 0},
    };
    game::UpgradeCarPopup* popup = field.upgradePopup;
    Videos(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the same popup count and with only car 0 unlocked, so the rows
        // don't depend on their order.
        popup->prevPurchased = 0;
        field.gc->unlockedCars = {0};
        if (row.levelFiveUnlocked) field.gc->UnlockCar(5, false);
        field.sdk->VideoIsAdReady = row.video;
        // Comes last because this call makes the decision, from the unlocked cars and the video
        // flag set above.
        field.gc->SetCarsPurchased(row.purchases);
        EXPECT_EQ(popup->prevPurchased, row.remembered);
    }
}

}  // namespace
