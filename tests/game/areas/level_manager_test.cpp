// The area manager on the game as it starts: the area row and its badges, unlocking, the switch,
// the focus log and what survives a relaunch.
#include "game/areas/level_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "areas_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/rewards/random_reward_controller.h"
#include "game/ui/unlock_popup_controller.h"

namespace areas_test {
namespace {

using game::LevelManager;
using game::NotificationReason;

// A missing object counts as not shown, and so does an active one under an inactive parent.
bool Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}
bool ButtonShown(int area) {
    const auto& button = LevelManager::Instance->levelSettings[static_cast<size_t>(area)].button;
    return button && Shown(&button->gameObject());
}
bool BadgeShown(int area) {
    return Shown(LevelManager::Instance->levelSettings[static_cast<size_t>(area)].NotificationIcon.get());
}
// Call it only for a scene that has a collection in the log, since the result of Find is used
// directly.
size_t Entries(const std::string& scene) {
    return LevelManager::Instance->levelSaveData.levelData.Find(scene)->list.size();
}

}  // namespace

// The first area's car levels up to `level`, the last one reached as in play: its popup, and the
// area's postcard that may follow it, are closed again.
void AreasTest::ReachCarLevel(int level) {
    game::GameController& gc = Controller();
    // The levels in between are unlocked with false and only the last with true. From 13 to 14 the
    // loop has no steps, and the single call after it does the work.
    for (int l = gc.HighestCarLevelUnlock() + 1; l < level; ++l) gc.UnlockCar(l, false);
    gc.UnlockCar(level, true);
    for (int popup = 0; popup < 2; ++popup) {
        // The wait comes before each hiding, so a popup that opens with a delay is there to be
        // closed.
        Seconds(0.5);
        if (game::UnlockPopupController::Instance) game::UnlockPopupController::Instance->HideUnlockPopup();
    }
    Seconds(0.5);
}

namespace {

TEST_F(AreasTest, TheSecondAreaOpensAtTheFirstAreasUnlockCarLevelAndTheRowShowsBothWithBadges) {
    EXPECT_TRUE(Manager().ExtraLevelsEnabled);
    EXPECT_FALSE(ButtonShown(0)) << "one open area needs no row";
    EXPECT_FALSE(ButtonShown(1));
    // One below the level of 14 that TestAreas sets by default, so the area must stay shut; the
    // next level opens it.
    ReachCarLevel(13);
    EXPECT_FALSE(Manager().levelSettings[1].unlocked);
    ReachCarLevel(14);
    EXPECT_TRUE(Manager().levelSettings[1].unlocked);
    for (int area : {0, 1}) {
        EXPECT_TRUE(ButtonShown(area)) << area;
        EXPECT_TRUE(BadgeShown(area)) << area;
    }
    // Read without closing the app or losing focus first, so the flag must have been written by
    // the unlock itself.
    EXPECT_EQ(preferences->GetInt("UnlockedLevel_1"), 1) << "kept at once";
    EXPECT_EQ(preferences->GetInt("LevelManagerSaveExistsKey"), 1);
}

TEST_F(AreasTest, PressingTheAreaOnScreenOnlyClearsItsBadge) {
    // Opens the second area without levelling cars, which brings up the row and its badges.
    Manager().DebugMethod();
    Manager().LevelButtonPressed(0);
    EXPECT_FALSE(BadgeShown(0));
    EXPECT_TRUE(BadgeShown(1));
    EXPECT_FALSE(Manager().isLoading);
    // Leaves time for a load started by mistake to show itself as a change of scene.
    Frames(60);
    EXPECT_EQ(world->activeScene().name(), "Main");
}

TEST_F(AreasTest, ASwitchSavesLoadsTheOtherAreaBehindTheLoadingScreenAndIgnoresPressesMeanwhile) {
    Manager().DebugMethod();
    // This car is the marker: the level 3 on spot 0 must come back from the save at the end of the
    // test.
    PlaceCar(0, 3);
    Manager().LevelButtonPressed(1);
    EXPECT_TRUE(Manager().isLoading);
    // The current area changes with the press, long before its scene is on screen.
    EXPECT_EQ(Manager().currentLevel, 1);
    EXPECT_TRUE(Shown(&Manager().LoadingScreenBackground->gameObject()));
    EXPECT_EQ(Manager().LoadingScreenIcon->sprite(), "area_icon_1");
    Manager().LevelButtonPressed(0);
    EXPECT_EQ(Manager().currentLevel, 1) << "a second press while switching is ignored";
    // Chosen to fall between the two steps: the loading screen has faded in, but the load has not
    // begun.
    Frames(30);
    EXPECT_FLOAT_EQ(Manager().loadingScreenGroup->alpha(), 1) << "faded in";
    EXPECT_EQ(world->activeScene().name(), "Main") << "the load waits 0.7 s";
    FinishSwitch();
    EXPECT_EQ(world->activeScene().name(), "A2_Main");
    EXPECT_FALSE(Shown(&Manager().LoadingScreenBackground->gameObject())) << "faded out and hidden";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data.txt")) << "the first area was saved";
    // The area's filename suffix goes between "data" and ".txt", so each of the two areas has a
    // save of its own.
    EXPECT_EQ(game::DataController::Instance->GetSavePath(), "/dataA2.txt");
    EXPECT_EQ(Controller().CarsOwned(), 4) << "the second area starts with its four gift cars";

    Manager().LevelButtonPressed(0);
    FinishSwitch();
    EXPECT_EQ(world->activeScene().name(), "Main");
    // Checked with an assertion because the next line goes through the pointer.
    ASSERT_NE(game::ParkingController::Instance->GetParkingSpotById(0)->CurrCar(), nullptr);
    EXPECT_EQ(game::ParkingController::Instance->GetParkingSpotById(0)->CurrCar()->CarLevel(), 3);
}

TEST_F(AreasTest, TheButtonOfTheAreaOnScreenStandsOutFromTheFirstShowingOfTheRow) {
    // Looks the button up anew at each call, so it can be used before and after the switch.
    const auto scale = [this](int area) {
        return Manager()
            .levelSettings[static_cast<size_t>(area)]
            .button->gameObject()
            .transform()
            .localScale()
            .x;
    };
    Manager().DebugMethod();
    Seconds(0.5);
    EXPECT_GT(scale(0), 1.1f) << "the area the game opened in";
    EXPECT_FLOAT_EQ(scale(1), 1);
    Manager().LevelButtonPressed(1);
    FinishSwitch();
    EXPECT_FLOAT_EQ(scale(0), 1);
    EXPECT_GT(scale(1), 1.1f);
}

TEST_F(AreasTest, EveryFocusChangeIsLoggedOnceForEachUnlockedArea) {
    // The start-up may have logged entries already, so the checks below compare with these counts.
    const size_t main = Entries("Main"), second = Entries("A2_Main");
    world->SendApplicationFocus(false);
    world->SendApplicationFocus(false);
    // A pause counts as a loss of focus too. As the focus is already lost, the second and third
    // notices add nothing.
    world->SendApplicationPause(true);
    EXPECT_EQ(Entries("Main"), main + 1) << "losing focus twice records one event";
    EXPECT_EQ(Entries("A2_Main"), second) << "a locked area gets no entries";
    Manager().DebugMethod();
    // Leaving the pause counts as a gain. The second area's log therefore opens with a gain, as
    // the loss came while it was still locked.
    world->SendApplicationPause(false);
    EXPECT_EQ(Entries("A2_Main"), second + 1) << "an area unlocked later starts its log then";
}

TEST_F(AreasTest, TheUnlockFlagsAndTheLogSurviveARelaunch) {
    Manager().DebugMethod();
    world->SendApplicationFocus(false);  // flags and log written
    Close();
    clock.AdvanceSeconds(3600);
    Launch();
    EXPECT_TRUE(Manager().levelSettings[1].unlocked);
    EXPECT_TRUE(ButtonShown(1));
    EXPECT_EQ(Entries("A2_Main"), 2u) << "the loss before the close and the gain of the relaunch";
    // Once read, the log is emptied, so the same absence can't be paid again.
    EXPECT_EQ(Entries("Main"), 0u) << "the area on screen has read its log";
}

TEST_F(AreasTest, AnUnreadableLogIsKeptAsideAndAFreshOneStarts) {
    // The loss of focus writes the log file, which the test then overwrites with text that can't
    // be read.
    world->SendApplicationFocus(false);
    Close();
    {
        // The inner block closes the stream, so the damaged text is in the file before the
        // relaunch reads it.
        std::ofstream damaged(folder.path() / "LevelData", std::ios::trunc);
        damaged << "not a log at all";
    }
    Launch();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "LevelData.corrupt"));
    EXPECT_TRUE(log.Mentions("The area log could not be read; starting a fresh one"));
    EXPECT_EQ(Manager().levelSaveData.levelData.Count(), 2u) << "one collection per area";
}

TEST_F(AreasTest, InTheLastAreaItsCarLevelUnlocksNothing) {
    Manager().DebugMethod();
    Manager().LevelButtonPressed(1);
    FinishSwitch();
    // The areas have the indexes 0 and 1, so opening a next one from here would reach past the end
    // of the settings.
    ReachCarLevel(14);
    EXPECT_EQ(Manager().levelSettings.size(), 2u);
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_TRUE(ButtonShown(1));
}

// The first three members are the inputs; the last two are the wait in seconds and the reason
// expected from them.
struct BadgeCase {
    int openSpots;
    float crateMinutes;
    float speedUpLeft;
    float wait;
    NotificationReason reason;
};

TEST(BadgeTimer, WaitsForTheCratesToFillTheAreaOrForItsSpeedUpToEnd) {
    // Six spots at two minutes a crate fill in 6 * 2 * 60 = 720 s. A speed-up ending sooner, at 90
    // s, sets the wait and the reason; one of 1000 s ends later, so 720 stays. With no open spot
    // the crates have no say, and without a speed-up either the wait is 0.
    const BadgeCase cases[] = {
        {6, 2, 0, 720, NotificationReason::None},    {6, 2, 90, 90, NotificationReason::HypermodeFinished},
        {6, 2, 1000, 720, NotificationReason::None}, {0, 2, 90, 90, NotificationReason::HypermodeFinished},
        {0, 2, 0, 0, NotificationReason::None},  // no timer
    };
    for (const BadgeCase& c : cases) {
        // Starts at the value most cases don't expect, so a call that left the reason untouched
        // would fail where None is due.
        NotificationReason reason = NotificationReason::HypermodeFinished;
        EXPECT_FLOAT_EQ(LevelManager::BadgeWaitSeconds(c.openSpots, c.crateMinutes, c.speedUpLeft, reason),
                        c.wait)
            << c.openSpots << " spots, " << c.speedUpLeft << " s of speed-up";
        EXPECT_EQ(reason, c.reason);
    }
}

TEST_F(AreasTest, ABadgeTimerCountsRealTimeAndShowsTheBadgeOfTheAreaLeft) {
    Manager().DebugMethod();
    // With the badge cleared first, its later appearance can come only from the timer.
    Manager().LevelButtonPressed(0);  // its badge seen
    world->CreateObject("Rewards")->AddComponent<game::RandomRewardController>();
    for (int spot = 0; spot < 4; ++spot) PlaceCar(spot, 0);  // no free spot: the speed-up decides
    game::TQ_AdController::Instance->SetCurrHypermodeDuration(4);
    // At half speed, a timer on game time would need eight real seconds for its four.
    world->time().timeScale = 0.5f;
    Manager().LevelButtonPressed(1);
    EXPECT_EQ(Manager().levelSettings[0].notificationReason, NotificationReason::HypermodeFinished);
    // Running timers are kept by area index; the entry must be gone once the badge shows.
    EXPECT_EQ(Manager().crateDropRoutines.count(0), 1u);
    FinishSwitch();  // about 3 s of real time
    EXPECT_FALSE(BadgeShown(0));
    // Together with the switch this makes about 4.5 s of real time, past the 4 s of the timer, but
    // only about 2.25 s of game time.
    Seconds(1.5);
    EXPECT_TRUE(BadgeShown(0)) << "four seconds of real time, whatever the game's time scale";
    EXPECT_EQ(Manager().crateDropRoutines.count(0), 0u);
}

}  // namespace
}  // namespace areas_test
