// What the play sends out: the challenge stat reports, analytics events, event reports and
// vibrations of a merge, a purchase and a lap, and the reports of a level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/game_controller.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/ui/unlock_popup_controller.h"
#include "support/playfield_fixture.h"
#include "support/recording_device.h"

using game::Car;
using testing_support::PlayfieldTest;
using Sent = std::vector<std::string>;

namespace {

// Plays real merges, purchases, laps and level-ups on a play field and compares what the recording
// device received, mostly as exact ordered lists. The device is created after the play field has
// started, so start-up reports are not in its record and some tests need no clearing first. Where
// placing cars or earlier steps could leave entries behind, the records are cleared just before
// the action under test. Car levels count from 0 in the game but from 1 in the merge and unlock
// reports.
class GameControllerReports : public PlayfieldTest {
  protected:
    testing_support::RecordingDevice device;

    // The spot from must hold a car, since its pointer is dereferenced unchecked. Settling
    // afterwards lets the merge finish, so its reports are complete when the caller looks.
    void Merge(int from, int onto) {
        ASSERT_TRUE(field.DragCarTo(*field.Spot(from)->CurrCar(), field.Spot(onto)->gameObject()));
        field.Settle();
    }
    void ClearAll() {
        device.analytics.Clear();
        device.stats.Clear();
        device.haptics.feedbacks.clear();
    }
};

TEST_F(GameControllerReports, AMergeReportsItsStatsAndAFirstLevelItsUnlock) {
    field.PlaceCar(0, 2);
    field.PlaceCar(1, 2);
    field.Settle();
    ClearAll();
    Merge(1, 0);
    // The merged pair is level 2 and is reported as 3; the new car is level 3 and is reported as
    // 4.
    EXPECT_EQ(device.stats.sent, (Sent{"CarMergedOfLevel:1:3", "CarMerged:1:0", "CarUnlockedOfLevel:1:4"}))
        << "levels are reported as the player sees them: the merged pair, then the new car";
    EXPECT_EQ(device.analytics.sent, (Sent{"design:CarLevel:4", "report:car_highest_level:level=4"}));
    EXPECT_EQ(device.haptics.feedbacks, (std::vector<int>{1, 1}))
        << "one vibration as the cars meet, one as the new car is announced";
    // Closes the announcement of the new car before the next pair is dragged.
    field.Tap(*field.unlockPopup->closeButton.get());

    // Spot 1 was emptied by the first merge, and spot 0 now holds the new car, so the second pair
    // goes on spots 1 and 2.
    field.PlaceCar(1, 2);
    field.PlaceCar(2, 2);
    field.Settle();
    ClearAll();
    Merge(2, 1);
    EXPECT_EQ(device.stats.sent.size(), 3u) << "every merge is counted";
    EXPECT_EQ(device.analytics.sent, Sent{}) << "a level reached again is not announced again";
}

TEST_F(GameControllerReports, OnlyAPaidPurchaseReportsACarBought) {
    ASSERT_NE(field.BuyCar(0), nullptr);
    EXPECT_EQ(device.stats.sent, (Sent{"CarBought:1:0"}));
    EXPECT_EQ(device.analytics.sent, Sent{}) << "the buy button sends no event of its own";

    device.stats.Clear();
    // The car is still delivered, as the returned pointer shows, so only the report depends on
    // payment.
    ASSERT_NE(field.gc->SpawnNewCar(0, false, true, true), nullptr);
    EXPECT_EQ(device.stats.sent, Sent{}) << "a free car is not bought";
}

TEST_F(GameControllerReports, APurchaseWithNoFreeSpotReportsNothingAndBuzzes) {
    // Fills spots 0 to 3, which leaves no open spot for a bought car.
    for (int spot = 0; spot < 4; ++spot) field.PlaceCar(spot, 0);
    ClearAll();
    EXPECT_EQ(field.BuyCar(0), nullptr);
    EXPECT_EQ(field.Notice(), "No more space");
    EXPECT_EQ(device.stats.sent, Sent{});
    EXPECT_EQ(device.haptics.feedbacks.size(), 1u) << "the refusal vibrates";
}

TEST_F(GameControllerReports, EveryLapReportsALapAndATapABoost) {
    Car* car = field.PlaceCar(0, 0);
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*car));
    device.stats.Clear();
    // The extra half second is far shorter than a lap, so exactly two laps are reported.
    field.loop.Seconds(3 * 2 + 0.5);  // two laps of 3 s, and a little
    EXPECT_EQ(device.stats.sent, (Sent{"LapDriven:1:0", "LapDriven:1:0"}));

    // Tapped just after a lap, so that no lap is paid while the tap is on.
    for (int frame = 0; frame < 4 * 60 && device.stats.sent.size() < 3; ++frame) field.loop.Frames(1);
    // The wait above is limited to 240 frames, about 4 s, which is enough for one more 3 s lap. If
    // none comes, the test stops here instead of hanging.
    ASSERT_EQ(device.stats.sent.size(), 3u);
    device.stats.Clear();
    ASSERT_TRUE(field.Tap(car->gameObject()));
    EXPECT_EQ(device.stats.sent, (Sent{"CarSpedUp:1:0"}));
}

TEST_F(GameControllerReports, EachLevelUpReportsTheLevelAndLevelsFiveAndTenTheirMilestones) {
    // Built in the order of sending: a milestone comes directly after the report of its own level.
    Sent expected;
    for (int level = 2; level <= 11; ++level) {
        expected.push_back("report:user_level:level=" + std::to_string(level));
        if (level == 5) expected.push_back("attribution:Level5");
        if (level == 10) expected.push_back("attribution:Level10");
    }
    while (field.gc->CurrLevel() < 11) field.gc->SetCurrExp(field.gc->CurrExp() + 1);
    EXPECT_EQ(device.analytics.sent, expected);
}

TEST_F(GameControllerReports, ALevelRestoredByLoadingReportsNothing) {
    game::DataController* store = game::DataController::Instance;
    ASSERT_NE(store, nullptr) << "the area has its save store";
    // Puts the store back into its loading state, so the level set next counts as restored and not
    // as earned.
    store->doneLoading = false;
    field.gc->SetCurrLevel(5);
    EXPECT_EQ(device.analytics.sent, Sent{});
    EXPECT_EQ(field.gc->CurrLevel(), 5);
}

}  // namespace
