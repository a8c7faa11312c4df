// The level-up popup and the earnings popup on the play field: what they show and pay, their
// doubler, their closing interstitial and reports, and the open-screen count.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/areas/level_popup_controller.h"
#include "game/core/game_controller.h"
#include "game/persistence/game_data.h"
#include "game/ui/localized_text.h"
#include "game/ui/open_popups.h"
#include "support/video_playfield_fixture.h"

namespace {

using game::EarningType;
using game::Value;
using testing_support::VideoPlayfieldTest;

// Drives the two popups inside a whole play field and reads the outcome from their parts, the game
// controller's counters and the fake device's records. A level-up popup is opened by SetCurrLevel
// and closed by HideLevelPopup; an earnings popup is opened by ShowEarningsPopup, or by RewardCoin
// when a lump is credited. The doubler takes two steps, ShowDoublerVideo and then Answer, after
// which the popup closes by itself. Closing takes time, so a test that reopens the earnings popup
// first advances the loop by half a second. Ad requests add up over a test, which lets one list
// also prove that nothing more was asked.
bool IsShown(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeSelf();
}

class Popups : public VideoPlayfieldTest {
  protected:
    // Both Instance pointers are dereferenced here, so the base fixture must already have built
    // the play field. C++ constructs the base before these members, which guarantees that order.
    Popups()
        : level(*game::LevelPopupController::Instance),
          earnings(*game::IdleEarningsPopupController::Instance) {}
    // Matches the whole recorded entry, not a prefix, so a name that ends in a colon below is the
    // full text that was sent.
    bool Reported(const std::string& name) const {
        return std::find(device.analytics.sent.begin(), device.analytics.sent.end(), name) !=
               device.analytics.sent.end();
    }

    game::LevelPopupController& level;
    game::IdleEarningsPopupController& earnings;
};

// One row per level reached, with the three popup parts expected to be visible. The rows sit on
// both sides of the changes: 10 to 11 drops the race spot, 12 to 13 swaps the parking spot for
// coins.
struct LevelRow {
    int level;
    bool raceSpot, parkingSpot, coins;
};

TEST_F(Popups, TheLevelPopupTellsWhatEachLevelBringsAndPaysCoinsFromLevelThirteen) {
    const LevelRow rows[] = {
        {2, true, true, false},   {10, true, true, false},  {11, false, true, false},
        {12, false, true, false}, {13, false, false, true}, {14, false, false, true},
    };
    for (const LevelRow& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        // Fixes the best car so that the reward can be computed by hand: 6 - 4 = 2, the car whose
        // price is doubled below.
        field.gc->highestCarLevelUnlock = 6;
        // Read before the level changes. Coins from an earlier row may still be counting up, so
        // only the difference belongs to this level.
        const Value pending = field.gc->CurrencyToAdd();
        field.gc->SetCurrLevel(row.level);
        EXPECT_TRUE(level.IsActive());
        EXPECT_EQ(field.gc->UIIsOpen(), 1);
        EXPECT_EQ(IsShown(level.unlockRaceSpot), row.raceSpot);
        EXPECT_EQ(IsShown(level.unlockParkingSpot), row.parkingSpot);
        EXPECT_EQ(IsShown(level.unlockCurrencyReward), row.coins);
        // The second argument makes the price ignore the discount flags, which gives the list
        // price.
        const Value reward = field.gc->GetShopCarPrice(6 - 4, true) * Value(2);
        EXPECT_NEAR((field.gc->CurrencyToAdd() - pending).ToFloat(), row.coins ? reward.ToFloat() : 0, 0.01)
            << "twice the list price of the car four levels below the best, counting up";
        if (row.coins) {
            EXPECT_EQ(level.currencyValue->text(), reward.ValueString());
        }
        EXPECT_EQ(game::OpenPopups::Names().back(), "LevelPopupController");
        level.HideLevelPopup();
        level.HideLevelPopup();
        EXPECT_EQ(field.gc->UIIsOpen(), 0) << "a second press while it closes counts nothing";
        // Lets the closing animation finish, so the next row opens a popup that is fully hidden.
        field.loop.Seconds(0.5);
        EXPECT_FALSE(IsShown(level.bgAnim)) << "hidden once its animation has played back";
    }
}

TEST_F(Popups, TheLevelRewardIsNeverPricedAboveTheBestCarWhenFewCarsAreOpen) {
    field.gc->SetCurrLevel(13);
    level.HideLevelPopup();
    // Four levels below 2 would be -2, which is no ordinary car level, as negative levels stand
    // for special cars. The reward is expected to fall back to level 0.
    field.gc->highestCarLevelUnlock = 2;
    field.gc->SetCurrLevel(14);
    EXPECT_EQ(level.lastReward.ValueString(), (field.gc->GetShopCarPrice(0, true) * Value(2)).ValueString());
}

TEST_F(Popups, ClosingTheLevelPopupFromLevelFourAsksForAnInterstitialAndHighlightsTheNewSpot) {
    field.loop.Seconds(31);  // past the rest after any video
    field.gc->SetCurrLevel(3);
    level.HideLevelPopup();
    // The rest time has already passed, so the level is what holds the interstitial back here, not
    // the clock.
    EXPECT_EQ(Asked("showAd"), std::vector<int>{}) << "not before level 4";
    field.gc->SetCurrLevel(4);
    level.HideLevelPopup();
    EXPECT_TRUE(Reported("design:AdShown:Interstitial:LevelPopupClose"));
    // The list holds a single request, so closing at level 3 added nothing even afterwards. The
    // entry is 1 here, against 2 for idle earnings and 4 for the doubler.
    EXPECT_EQ(Asked("showAd"), std::vector<int>{1});
}

TEST_F(Popups, TheEarningsPopupShowsTheAmountWithTheBadgeOfTheDoublersMultiple) {
    for (bool vip : {false, true}) {
        // Set before the popup is shown, because the badge is checked for the VIP state in force
        // at that moment.
        field.gc->SetIsVip(vip);
        earnings.ShowEarningsPopup(Value(1500), EarningType::Idle);
        EXPECT_TRUE(earnings.IsOpen());
        EXPECT_EQ(earnings.earnings->text(), "1,500");
        EXPECT_EQ(earnings.multipleImage->sprite(), vip ? "badge_x4" : "badge_x2");
        EXPECT_EQ(field.gc->UIIsOpen(), 1);
        earnings.ShowEarningsPopup(Value(99), EarningType::Idle);
        EXPECT_EQ(earnings.earnings->text(), "1,500") << "a second amount while it shows is not shown";
        earnings.HideEarningsPopup();
        // Without this wait the second pass would meet a popup still on show, which keeps its old
        // amount.
        field.loop.Seconds(0.5);
        EXPECT_FALSE(earnings.IsShowing());
    }
}

TEST_F(Popups, TheEarningsPopupIsWordedAndPicturedForTheTimeAwayOrForAChest) {
    struct Kind {
        EarningType type;
        const char *title, *subtitle, *icon;
    };
    // The same popup object serves both kinds. Showing the chest first means the idle pass must
    // replace all three pieces, not merely find them at their defaults.
    for (const Kind& kind :
         {Kind{EarningType::Chest, "TREASURE!", "Your chest was full of coins", "chest_2"},
          Kind{EarningType::Idle, "WELCOME BACK!", "Your cars earned while you were away", "icon_clock"}}) {
        earnings.ShowEarningsPopup(Value(10), kind.type);
        // Compares the localisation term rather than the displayed text, so the check does not
        // depend on a translation.
        EXPECT_EQ(earnings.title->term(), kind.title);
        EXPECT_EQ(earnings.subtitle->term(), kind.subtitle);
        EXPECT_EQ(earnings.icon->sprite(), kind.icon);
        earnings.HideEarningsPopup();
        field.loop.Seconds(0.5);
    }
}

TEST_F(Popups, TheDoublerPaysOnceMoreShowsTheDoubledAmountAndClosesItself) {
    game::GameData::RewardCoin(Value(1000), EarningType::Idle);
    EXPECT_TRUE(earnings.IsOpen()) << "a credited lump is shown";
    // Taken after the first 1000 has been credited, so the later difference of 1000 is the
    // doubler's payment alone and not the whole 2000.
    const Value lifetime = field.gc->LifetimeEarnings();
    field.loop.Seconds(2.1);  // past the rest after the last request
    earnings.ShowDoublerVideo();
    EXPECT_EQ(Asked("showAd"), std::vector<int>{4});
    // Plays the part of the ad's reply. The checks that follow show that this answer counts as a
    // video watched to the end.
    Answer("1");
    EXPECT_TRUE(earnings.watchAdCompleted);
    EXPECT_FALSE(IsShown(earnings.rewardedVideoBtn));
    EXPECT_NEAR((field.gc->LifetimeEarnings() - lifetime).ToFloat(), 1000, 0.5);
    field.loop.Seconds(0.8);
    EXPECT_EQ(earnings.earnings->text(), "2,000");
    // Together with the 0.8 s above this makes 2.1 s since the answer, just past the 2 s after
    // which the popup closes.
    field.loop.Seconds(1.3);
    EXPECT_EQ(field.SoundCount("sfx_idle_earnings"), 5) << "rising, 0.1 s apart";
    EXPECT_FALSE(earnings.IsOpen()) << "closed 2 s after the video";
    EXPECT_EQ(field.gc->UIIsOpen(), 0);
    EXPECT_EQ(Asked("showAd"), std::vector<int>{4}) << "no interstitial after a doubled amount";
    EXPECT_TRUE(Reported("report:idle_double_earnings:"));
}

TEST_F(Popups, ClosingWithoutTheDoublerBringsTheInterstitialForIdleEarningsOnly) {
    field.loop.Seconds(31);
    earnings.ShowEarningsPopup(Value(500), EarningType::Idle);
    earnings.HideEarningsPopup();
    EXPECT_TRUE(Reported("design:AdShown:Interstitial:IdleEarningsPopupClose"));
    EXPECT_TRUE(Reported("report:idle_normal_earnings:"));
    // The idle popup has to be gone before the chest's amount can be shown in its place.
    field.loop.Seconds(0.5);
    earnings.ShowEarningsPopup(Value(500), EarningType::Chest);
    earnings.HideEarningsPopup();
    // The list covers both closings, and its only entry came from the idle one.
    EXPECT_EQ(Asked("showAd"), std::vector<int>{2}) << "a chest's coins close without one";
    EXPECT_TRUE(Reported("report:ui_chest_normal:"));
}

TEST_F(Popups, WithoutAVideoTheDoublerSaysSoAndThePopupStays) {
    // Readiness is held in two places, the device and the SDK object, and both are turned off so
    // that neither can offer a video.
    device.ads.videoReady = false;
    field.sdk->VideoIsAdReady = false;
    earnings.ShowEarningsPopup(Value(500), EarningType::Chest);
    earnings.ShowDoublerVideo();
    EXPECT_EQ(field.Notice(), "Sorry, Ad is not available");
    EXPECT_TRUE(earnings.IsOpen());
    EXPECT_EQ(Asked("showAd"), std::vector<int>{});
}

}  // namespace
