// The rewarded-video buttons that show and hide themselves as videos come and go, checked every
// 30 s whether shown or not; and the privacy button, which the kit never answers.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/ads/advertising.h"
#include "game/ads/privacy_button.h"
#include "game/ads/tq_ad_controller.h"
#include "game/ads/video_ad_button_disabler.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/scheduler.h"
#include "game/ui/popups.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

namespace {

// The base class builds the play field first, so the constructor can take the video kit and the
// boost controller from it. Both are borrowed pointers and are valid only as long as the field is.
class VideoButtons : public testing_support::PlayfieldTest {
  protected:
    VideoButtons() : sdk(field.sdk), boosts(field.boosts) {}
    // The three flags are set between adding the component and the first frame, so the button
    // already has its kind when that frame runs.
    game::VideoAdButtonDisabler* Button(bool hyperMode, bool shopNotification, bool idleEarnings) {
        auto* disabler = field.world.CreateObject("VideoButton")->AddComponent<game::VideoAdButtonDisabler>();
        disabler->hyperMode = hyperMode;
        disabler->shopNotification = shopNotification;
        disabler->idleEarnings = idleEarnings;
        field.loop.Frames(1);
        return disabler;
    }
    static bool Shown(const game::VideoAdButtonDisabler* button) { return button->gameObject().activeSelf(); }
    // One full interval between checks, so a change made before the call has been seen when it
    // returns.
    void Pass() { field.loop.Seconds(30); }

    testing_support::RecordingDevice device;
    game::SDKManager* sdk;
    game::TQ_AdController* boosts;
};

TEST_F(VideoButtons, AVideoButtonFollowsTheVideosAtEachCheck) {
    auto* button = Button(false, false, false);
    EXPECT_FALSE(Shown(button)) << "no video at the start";
    sdk->VideoIsAdReady = true;
    // The two waits straddle the check: 29 s falls short of the 30 s interval, and 1.1 s more
    // makes 30.1 s.
    field.loop.Seconds(29);
    EXPECT_FALSE(Shown(button)) << "not before the check";
    field.loop.Seconds(1.1);
    EXPECT_TRUE(Shown(button)) << "a hidden button is still checked";
    sdk->VideoIsAdReady = false;
    Pass();
    EXPECT_FALSE(Shown(button));
}

TEST_F(VideoButtons, TheSpeedUpButtonStaysWhileTheSpeedUpRuns) {
    auto* button = Button(true, false, false);
    // The 200 s outlast the 30 s pass. No video is made ready here, so only the running speed-up
    // can keep the button up.
    boosts->GrantHypermode(200);
    Pass();
    EXPECT_TRUE(Shown(button)) << "for the extension, video or not";
}

TEST_F(VideoButtons, TheFreeCarBadgeStartsHiddenAndShowsOnlyWithAFreeCarAndAVideo) {
    // The video is ready from the start, so a hidden badge can't be put down to a missing video.
    sdk->VideoIsAdReady = true;
    auto* badge = Button(false, true, false);
    EXPECT_FALSE(Shown(badge));
    Pass();
    EXPECT_FALSE(Shown(badge)) << "no free car yet";
    boosts->canGetFreeCar = true;
    Pass();
    EXPECT_TRUE(Shown(badge));
    EXPECT_TRUE(badge->shopNotAnim.IsActive()) << "pulsing";
    badge->StopTween();
    EXPECT_FALSE(badge->shopNotAnim.IsActive());
    // The free car stays on offer; losing the video alone must hide the badge.
    sdk->VideoIsAdReady = false;
    Pass();
    EXPECT_FALSE(Shown(badge));
}

TEST_F(VideoButtons, TheDoublerButtonGoesOnceItsVideoWasWatched) {
    // The scene's own popup, or one of the test's when the scene has none.
    auto* popup =
        game::IdleEarningsPopupController::Instance
            ? game::IdleEarningsPopupController::Instance
            : field.world.CreateObject("Earnings")->AddComponent<game::IdleEarningsPopupController>();
    sdk->VideoIsAdReady = true;
    auto* button = Button(false, false, true);
    EXPECT_TRUE(Shown(button));
    // The video stays ready, so only the watched flag can take the button away.
    popup->watchedIdleAd = true;
    Pass();
    EXPECT_FALSE(Shown(button));
}

TEST_F(VideoButtons, ThePrivacyButtonAsksAndKeepsTheVisibilityItWasGiven) {
    auto* privacy = field.world.CreateObject("Privacy")->AddComponent<game::PrivacyButton>();
    int closed = 0;
    privacy->OnSettingsClosed = [&] { ++closed; };
    field.loop.Frames(1);
    EXPECT_TRUE(privacy->waiting) << "no answer comes";
    privacy->ButtonPressed();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(privacy->gameObject().activeSelf());
    // The answer is given by hand. False hides the button and ends the waiting, which the press
    // above did not do.
    privacy->GDPRFinished(false);
    EXPECT_FALSE(privacy->gameObject().activeSelf());
    EXPECT_FALSE(privacy->waiting);
}

}  // namespace
