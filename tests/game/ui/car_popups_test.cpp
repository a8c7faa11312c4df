// The popups about cars on a real play field: the announcement of a new car level and the area
// postcard chained after it, the upgrade offer with its video and its rating requests, the best
// car for a video, and closing any of them when it is not open.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/ads/tq_ad_controller.h"
#include "game/infra/device.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/ui/improved_rate_us_prompt.h"
#include "game/ui/shop_popup_controller.h"
#include "game/ui/unlock_popup_controller.h"
#include "game/ui/upgrade_car_popup.h"
#include "game/ui/video_free_popup_controller.h"
#include "platform/preferences.h"
#include "popup_fixture.h"

namespace {

using game::UnlockPopupController;
using game::UpgradeCarPopup;
using game::VideoFreePopupController;
using popup_testing::PopupTest;

// ---- the new car and the area postcard ----

class UnlockPopup : public PopupTest {
  protected:
    UnlockPopup() {
        // Level 5 opens the area, so a test that reaches level 4 stands one step short of it.
        field.gc->unlockCarLevel = 5;
        field.gc->unlockArea = "postcard_paradise";
    }
    void Reach(int highest) {
        // Unlocks every level from 0 up in order; false keeps the announcements away, so no popup
        // is open when the test begins its own step.
        for (int level = 0; level <= highest; ++level) field.gc->UnlockCar(level, false);
    }
    bool CloseIt() { return Press(popup->closeButton.get()); }
    UnlockPopupController* popup = field.unlockPopup;
};

// Level 2 is below the area's level 5, so only the car is announced and no postcard follows. The
// second after the press gives the closing time to finish, background included.
TEST_F(UnlockPopup, ANewCarLevelIsAnnouncedWithItsPicture) {
    field.gc->UnlockCar(2, true);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->ShowsPostcard());
    EXPECT_EQ(popup->unlockedObject->sprite(), "car_iso_2");
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"UnlockPopupController"}));
    ASSERT_TRUE(CloseIt());
    field.loop.Seconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_FALSE(popup->bgAnim->activeSelf());
}

// One UnlockCar call leads to two showings of the same popup. The car comes first with newArea
// set, and closing it brings the postcard instead of ending the popup. The count of open screens
// stays at 1 across the change: the postcard must not add a second one, or closing it would leave
// 1 behind.
TEST_F(UnlockPopup, TheCarThatOpensTheAreaComesFirstAndThePostcardOnceAfterIt) {
    Reach(4);
    field.gc->UnlockCar(5, true);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->ShowsPostcard()) << "the car first";
    EXPECT_TRUE(popup->newArea);
    ASSERT_TRUE(CloseIt());
    field.loop.Seconds(1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->ShowsPostcard());
    EXPECT_TRUE(field.gc->areaUnlocked);
    EXPECT_EQ(OpenScreens(), 1);
    ASSERT_TRUE(CloseIt());
    field.loop.Seconds(1);
    EXPECT_FALSE(popup->IsOpen()) << "the postcard comes once";
    EXPECT_EQ(OpenScreens(), 0);
    // Level 6 is also past the area's level, but the area is already marked unlocked, so no second
    // postcard is due.
    field.gc->UnlockCar(6, true);
    EXPECT_FALSE(popup->ShowsPostcard()) << "later cars are cars";
}

TEST_F(UnlockPopup, WithoutAnAreaPictureThePostcardIsSkipped) {
    // Cleared before level 5 is unlocked, since the picture decides whether closing the car leads
    // on to a postcard.
    field.gc->unlockArea.clear();
    Reach(4);
    field.gc->UnlockCar(5, true);
    ASSERT_TRUE(CloseIt());
    field.loop.Seconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->newArea);
}

// A scene that starts with the area's car level reached but the area not marked unlocked.

scenes::AreaData AreaOpenedByLevelZero(const char* postcard) {
    scenes::AreaData area = testing_support::TestArea();
    // Level 0 counts as reached from the start, so the area's condition holds without any
    // UnlockCar call.
    area.economy.unlockCarLevel = 0;
    area.economy.unlockArea = postcard;
    return area;
}

// The area data must be in place before the play field is built, so these tests construct their
// own field instead of using the fixture's.
TEST(UnlockPopupAtStart, ASceneStartedPastTheAreaLevelShowsThePostcardAtOnce) {
    testing_support::Playfield field(AreaOpenedByLevelZero("postcard_paradise"));
    EXPECT_TRUE(field.unlockPopup->IsOpen());
    EXPECT_TRUE(field.unlockPopup->ShowsPostcard());
    EXPECT_TRUE(field.gc->areaUnlocked);
    EXPECT_EQ(field.gc->UIIsOpen(), 1);
}

// Marking the area and showing the postcard are separate outcomes: the mark is set although
// nothing opens and no screen is counted.
TEST(UnlockPopupAtStart, WithNoPictureTheAreaIsMarkedUnlockedWithoutAnEmptyPostcard) {
    testing_support::Playfield field(AreaOpenedByLevelZero(""));
    EXPECT_FALSE(field.unlockPopup->IsOpen());
    EXPECT_TRUE(field.gc->areaUnlocked);
    EXPECT_EQ(field.gc->UIIsOpen(), 0);
}

// ---- the upgrade offer ----

class UpgradeOffer : public PopupTest {
  protected:
    // A fifth counted purchase from the shop, of a level-2 car (the test area sells up to row 2).
    game::Car* BuyFifthFromTheShop() {
        // Prepares everything the purchase depends on: unlocked levels so that row 2 can be
        // bought, ample money, and a counter of 4 so that this purchase makes 5. The presses use
        // EXPECT because ASSERT cannot be used in a function that returns a value; callers
        // therefore check the car or the popup themselves.
        for (int level = 0; level <= 6; ++level) field.gc->UnlockCar(level, false);
        field.gc->SetCurrCurrency(game::Value(1e6));
        field.gc->SetCarsPurchased(4);
        EXPECT_TRUE(Press(field.gc->shopButton.get()));
        EXPECT_TRUE(Press(field.shop->BuyButton(2)));
        // The field starts empty, so the bought car parks in spot 0; null means that the purchase
        // failed.
        return field.Spot(0)->CurrCar();
    }
    UpgradeCarPopup* popup = field.upgradePopup;
};

// Follows the offer on its own timeline. At 0 s the video is answered and the car is locked in
// place; by 2.05 s the offer and the shop are closed and the rating prompt is up, with the car
// still at level 2; by 3.05 s it is level 3 and can be dragged again.
TEST_F(UpgradeOffer, TheFifthCountedPurchaseOffersTheNextLevelAndAWatchedVideoUpgradesTheCar) {
    game::Car* car = BuyFifthFromTheShop();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(Popups(), (std::vector<std::string>{"ShopPopupController", "UpgradeCarPopup"}));
    // The offer opens on top of the shop, and each counts as one screen.
    EXPECT_EQ(OpenScreens(), 2);
    EXPECT_EQ(popup->currentCar->sprite(), "car_iso_2");
    EXPECT_EQ(popup->upgradedCar->sprite(), "car_iso_3");

    ASSERT_TRUE(Press(popup->rewardVidBtn.get()));
    EXPECT_EQ(Shown(), (std::vector<int>{5}));
    Answer("1");
    EXPECT_TRUE(popup->upgradeComplete->activeSelf());
    EXPECT_FALSE(popup->upgrade->activeSelf());
    // The upgrade is still to come, so the car must not be moved or merged away before it arrives.
    EXPECT_FALSE(car->CanDrag());
    // The extra 0.05 s gets past the two-second mark without coming near the upgrade a second
    // later.
    field.loop.Seconds(2.05);
    EXPECT_FALSE(popup->IsOpen()) << "the offer closes two seconds after the video";
    EXPECT_FALSE(field.shop->IsOpen()) << "and the shop with it";
    EXPECT_EQ(Popups(), (std::vector<std::string>{"ImprovedRateUsPrompt"}))
        << "its first closing asks for a rating";
    // The shop and the offer have both given back their count; the one left belongs to the rating
    // prompt.
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_EQ(car->CarLevel(), 2);
    field.loop.Seconds(1);
    EXPECT_EQ(car->CarLevel(), 3) << "upgraded a second later";
    EXPECT_TRUE(car->CanDrag());
    EXPECT_EQ(field.Spot(0)->CurrCar(), car);
}

TEST_F(UpgradeOffer, AFailedVideoClosesTheOfferAndUpgradesNothing) {
    game::Car* car = BuyFifthFromTheShop();
    ASSERT_TRUE(Press(popup->rewardVidBtn.get()));
    Answer("0");
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(field.shop->IsOpen()) << "the shop stays for the next purchase";
    // Longer than the three seconds a successful upgrade takes, so a wrongly scheduled one would
    // show up here.
    field.loop.Seconds(4);
    EXPECT_EQ(car->CarLevel(), 2);
}

TEST_F(UpgradeOffer, WithoutAVideoTheButtonSaysSoAndTheOfferStaysUntilClosed) {
    BuyFifthFromTheShop();
    // The video goes away only after the offer has opened, so it is the press that finds it
    // missing.
    VideoReady(false);
    ASSERT_TRUE(Press(popup->rewardVidBtn.get()));
    EXPECT_EQ(field.Notice(), "Sorry, Ad is not available");
    EXPECT_FALSE(popup->rewardVidBtn->activeSelf());
    EXPECT_TRUE(popup->IsOpen());
    ASSERT_TRUE(Press(popup->closeButton.get()));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(field.shop->IsOpen());
}

TEST_F(UpgradeOffer, TheLastLevelIsOfferedAsItselfAgain) {
    // Levels count from 0, so the last is LevelCount() - 1 and has no level above it to offer. The
    // purchased level is set by hand because ShowUpgradeCar is given only a picture.
    const int last = field.gc->LevelCount() - 1;
    field.gc->SetLastCarLevelPurchased(last);
    popup->ShowUpgradeCar(field.gc->GetIsoSprite(last));
    EXPECT_EQ(popup->upgradedCar->sprite(), field.gc->GetIsoSprite(last));
    EXPECT_EQ(popup->currentUpgradedCar->sprite(), field.gc->GetIsoSprite(last));
}

TEST_F(UpgradeOffer, ARatingIsAskedForOnTheFirstClosingAndEveryFifthAfter) {
    // The argument is the number of offers closed before this one: 0, 5 and 10 ask, which are the
    // first, sixth and eleventh closings.
    for (int shown = 0; shown <= 11; ++shown)
        EXPECT_EQ(UpgradeCarPopup::AsksForRating(shown), shown == 0 || shown == 5 || shown == 10) << shown;
    game::ImprovedRateUsPrompt* prompt = game::ImprovedRateUsPrompt::Instance;
    ASSERT_NE(prompt, nullptr);
    auto close = [&] {
        popup->ShowUpgradeCar("car_iso_0");
        popup->HideUpgradeCar();
        popup->HideUpgradeCar();  // a second close of the same offer does not count
    };
    // Read from the stored preferences. The count is still 0 after the first prompt and Later, so
    // a 1 can only come from another request.
    auto tries = [] { return game::Device::Preferences().GetInt(game::ImprovedRateUsPrompt::kTryCountKey); };
    close();
    EXPECT_TRUE(prompt->isActive) << "the first closing asks, and a fresh install shows the prompt";
    prompt->PressedLater();
    for (int closing = 2; closing <= 5; ++closing) close();
    EXPECT_EQ(tries(), 0) << "the second to fifth closings do not ask";
    close();
    EXPECT_EQ(tries(), 1) << "the sixth does";
    // Six offers were closed with twelve calls to HideUpgradeCar, so the repeated calls added
    // nothing.
    EXPECT_EQ(popup->UpgradesShown(), 6);
}

// ---- the best car for a video ----

class VideoFree : public PopupTest {
  protected:
    // No money: the buy button has turned into the video button.
    void Broke() {
        field.gc->SetCurrCurrency(game::Value(0));
        // The buy button gives way to the video button during a frame, not inside SetCurrCurrency.
        // A failed ASSERT below ends only this helper, so the tests check the popup again
        // themselves.
        field.loop.Frames(1);
        ASSERT_FALSE(field.gc->buyButton->activeSelf());
        ASSERT_TRUE(Press(field.gc->videoBuyButton.get()));
    }
    VideoFreePopupController* popup = field.videoFreePopup;
};

TEST_F(VideoFree, TheVideoButtonOffersTheBestCarAndAWatchedVideoPlacesIt) {
    // With levels 0 to 6 unlocked the best car works out as level 2, and it is calculated before
    // the popup opens to offer it.
    for (int level = 0; level <= 6; ++level) field.gc->UnlockCar(level, false);
    field.gc->CalcBestCar();
    Broke();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->carLevel, 2);
    EXPECT_EQ(popup->carImage->sprite(), "car_iso_2");
    EXPECT_EQ(OpenScreens(), 1);

    ASSERT_TRUE(Press(popup->videoButton.get()));
    EXPECT_EQ(Shown(), (std::vector<int>{11}));
    Answer("0");
    EXPECT_TRUE(popup->IsOpen()) << "a failed video leaves the offer open";
    EXPECT_EQ(field.Spot(0)->CurrCar(), nullptr) << "and places nothing";

    // The offer is still open after the failure, but another video can be asked for only once the
    // pause has passed.
    AfterThePause();
    ASSERT_TRUE(Press(popup->videoButton.get()));
    Answer("1");
    game::Car* car = field.Spot(0)->CurrCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CarLevel(), 2);
    EXPECT_TRUE(car->IsWrapped());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_EQ(field.gc->CurrCurrency(), game::Value(0)) << "free";
}

TEST_F(VideoFree, WithNowhereToParkNoVideoIsAskedFor) {
    // Cars in spots 0 to 3 fill the field. Space is checked before the video is requested, so a
    // player never watches one for a car that cannot be placed.
    for (int spot = 0; spot < 4; ++spot) field.PlaceCar(spot, 0);
    Broke();
    ASSERT_TRUE(Press(popup->videoButton.get()));
    EXPECT_EQ(field.Notice(), "No more space");
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(popup->IsOpen());
}

TEST(PopupsWithTheirScene, APopupOpenWhenItsSceneGoesIsNoLongerListed) {
    {
        // The inner block destroys the field with the popup still open. The list of names outlives
        // the scene, so the popup has to take itself off it or it would show up in the next scene.
        testing_support::Playfield field;
        field.gc->UnlockCar(3, true);
        ASSERT_EQ(game::OpenPopupNames(), std::vector<std::string>{"UnlockPopupController"});
    }
    EXPECT_TRUE(game::OpenPopupNames().empty());
}

// ---- closing what is not open ----

TEST_F(PopupTest, ClosingAPopupThatIsNotOpenChangesNothing) {
    // The popups share one count of open screens, so each must check that it is open itself before
    // taking one off. Without that, this round on a fresh field would leave the count at -4.
    auto closeAll = [&] {
        field.shop->HideShop(false);
        field.unlockPopup->HideUnlockPopup();
        field.upgradePopup->HideUpgradeCar();
        field.videoFreePopup->HideVideoFree();
    };
    closeAll();
    EXPECT_EQ(OpenScreens(), 0);
    // A closing counted here would also use up the first one, which asks for a rating.
    EXPECT_EQ(field.upgradePopup->UpgradesShown(), 0);
    field.videoFreePopup->ShowVideoFree(0);
    // The first round closes the one open popup and the second finds nothing, so the count goes
    // from 1 to 0 and stays there.
    closeAll();
    closeAll();
    EXPECT_EQ(OpenScreens(), 0) << "never below nothing";
    field.unlockPopup->ShowUnlockObject("car_iso_1", false, false);
    // Another popup holds the count at 1, so an unchecked closing would wrongly bring it to 0,
    // which a mere floor at zero would not prevent.
    field.upgradePopup->HideUpgradeCar();
    EXPECT_EQ(OpenScreens(), 1) << "the open one still counts";
}

}  // namespace
