// Time away paid as the game pays it: from the area log once the area manager runs (a relaunch, a
// focus regained, a visit to another area), from the last save where no manager runs, and the
// popup that shows it.
#include <gtest/gtest.h>

#include "areas_fixture.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/game_data_file.h"
#include "game/playfield/parking_controller.h"
#include "support/playfield_fixture.h"

namespace areas_test {
namespace {

using game::Value;

double Lifetime() {
    return game::GameController::Instance->LifetimeEarnings().ToFloat();
}
double PerSecond() {
    return game::ParkingController::Instance->GetCurrentTotalCurrencyPerSecondIgnoreHyper().ToFloat();
}
const game::IdleEarningsPopupController& Popup() {
    return *game::IdleEarningsPopupController::Instance;
}

TEST_F(AreasTest, ARelaunchPaysTheTimeAwayOnceAndShowsIt) {
    // Only a racing car brings income, and the tests below measure everything as a multiple of
    // that rate.
    PlaceCar(0, 2, true);
    Seconds(1);
    const double r = PerSecond();
    ASSERT_GT(r, 0);
    Close();
    // Read after closing, so the difference holds only what the relaunch pays. The closed world
    // still stands until Launch, which keeps the controller readable.
    const double before = Lifetime();
    clock.AdvanceSeconds(7200);
    Launch();
    // 7200 s are 120 minutes. The share paid falls with the absence: (2 - 120/480) / 2 = 0.875,
    // and with the multiplier of 0.01 that makes r * 60 * 0.875 * 0.01 * 120 = r * 63. Paying
    // twice would give r * 126.
    EXPECT_NEAR(Lifetime() - before, r * 60 * 0.875 * 0.01 * 120, r * 1e-3) << "paid once";
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_NEAR(Popup().lastIdleEarnings.ToFloat(), r * 63, r * 1e-3);
    EXPECT_EQ(game::GameController::Instance->UIIsOpen(), 1);
}

TEST_F(AreasTest, AFocusRegainedPaysTheTimeAwayAndShortAbsencesAsTimeInTheGame) {
    PlaceCar(0, 2, true);
    Seconds(1);
    const double r = PerSecond();
    double before = Lifetime();
    world->SendApplicationFocus(false);
    // Under three minutes counts as active time, which pays the full rate, without the 0.01
    // multiplier of idle time.
    clock.AdvanceSeconds(59);
    world->SendApplicationFocus(true);
    EXPECT_NEAR(Lifetime() - before, r * 59, r * 1e-3) << "59 seconds count as active time";
    Frames(1);
    EXPECT_FALSE(Popup().IsShowing()) << "and open no popup";

    before = Lifetime();
    world->SendApplicationFocus(false);
    // At the cap the share is (2 - 480/480) / 2 = 0.5, so the payment is r * 144, and the 120
    // minutes beyond the cap add nothing.
    clock.AdvanceSeconds(600 * 60);
    world->SendApplicationFocus(true);
    Frames(1);
    EXPECT_NEAR(Lifetime() - before, r * 60 * 0.5 * 0.01 * 480, r * 1e-3) << "600 minutes pay as 480";
    EXPECT_TRUE(Popup().IsOpen());
}

TEST_F(AreasTest, AClockPutBackPaysNothingAndTakesNothing) {
    Manager().DebugMethod();
    PlaceCar(0, 2, true);
    Seconds(1);
    // With speed-up time left, active seconds earn a second share. Neither that share nor the base
    // may be paid or taken for a negative gap.
    game::TQ_AdController::Instance->SetCurrHypermodeDuration(90);  // the speed-up's share too
    const double before = Lifetime();
    world->SendApplicationFocus(false);
    clock.AdvanceSeconds(-7200);
    world->SendApplicationFocus(true);
    // Compared exactly, and before a frame runs, so no income from play can blur the result.
    EXPECT_EQ(Lifetime(), before);
    EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(AreasTest, TimeInAnotherAreaIsPaidInFullWhenTheAreaOpensAgain) {
    Manager().DebugMethod();
    PlaceCar(0, 2, true);
    Seconds(1);
    const double r = PerSecond();
    Manager().LevelButtonPressed(1);
    FinishSwitch();
    // No frame runs during these ten minutes, so the first area can learn of them only from its
    // log.
    clock.AdvanceSeconds(600);  // ten minutes in the second area
    // The live controller now speaks for the second area, so what the first one had is read from
    // its save file.
    std::optional<game::GameData> left =
        game::GameDataFile(game::SaveFolder::OfDevice(), "", *preferences).Load();
    ASSERT_TRUE(left);
    Manager().LevelButtonPressed(0);
    // Stops at the first frame that has the area on screen, to keep income from new play out of
    // the figure.
    for (int frame = 0; frame < 300 && world->activeScene().name() != "Main"; ++frame) Frames(1);
    // As the first area opens: what it had when it was left, and the time elsewhere, all of it.
    const double paid = Lifetime() - Value(left->lifetimeEarningsVal, left->lifetimeEarningsExp).ToFloat();
    // Read as idle time, ten minutes would pay only about r * 5.9, so the lower bound shows that
    // they counted as active.
    EXPECT_GT(paid, r * 600);
    EXPECT_LT(paid, r * 603) << "the ten minutes and the two loads";
    Frames(1);
    EXPECT_FALSE(Popup().IsShowing()) << "time in the game opens no popup";
}

// No area manager: the play field alone, as tools open it.
class LastSaveWay : public ::testing::Test {
  protected:
    testing_support::Playfield field;

    // Save marks the moment and LoadOnlyTime pays for the time since. No frame runs between the
    // two readings, so the difference is the payment alone.
    double PayAfter(double seconds) {
        double before = field.gc->LifetimeEarnings().ToFloat();
        game::DataController::Instance->Save();
        Clock().AdvanceSeconds(seconds);
        game::DataController::Instance->LoadOnlyTime();
        return field.gc->LifetimeEarnings().ToFloat() - before;
    }
    // The cast holds only while the device's clock is a manual one.
    platform::ManualClock& Clock() { return static_cast<platform::ManualClock&>(game::Device::Clock()); }
};

TEST_F(LastSaveWay, PaysTheWholeMinutesSinceTheSaveAtTheRacersIncome) {
    game::Car* car = field.BuyCar(1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    const double r = field.parking->GetCurrentTotalCurrencyPerSecond().ToFloat();
    EXPECT_NEAR(PayAfter(7200), r * 63, r * 1e-3);
    EXPECT_TRUE(game::IdleEarningsPopupController::Instance->IsOpen());
    // Unlike the area log, which pays 59 seconds as active time, this way counts whole minutes
    // only.
    EXPECT_EQ(PayAfter(59), 0) << "no whole minute";
}

TEST_F(LastSaveWay, AnAdvertThatTookTheAppAwayIsNoTimeAwayUnderThreeMinutes) {
    game::Car* car = field.BuyCar(1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    field.boosts->SetJustShownAd(true);
    // Two whole minutes would otherwise pay; the advert flag is what holds them back.
    EXPECT_EQ(PayAfter(120), 0);
    EXPECT_FALSE(field.boosts->JustShownAd()) << "cleared";
    // Set again because the load above used the flag up. The 180 seconds that follow lie exactly
    // on the limit, which already counts as time away.
    field.boosts->SetJustShownAd(true);
    EXPECT_GT(PayAfter(180), 0) << "from three minutes on the time counts";
}

TEST_F(LastSaveWay, AClockPutBackPaysNothing) {
    game::Car* car = field.BuyCar(1);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    EXPECT_EQ(PayAfter(-7200), 0);
    EXPECT_FALSE(game::IdleEarningsPopupController::Instance->IsShowing());
}

}  // namespace
}  // namespace areas_test
