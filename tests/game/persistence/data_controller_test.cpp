// The area's save store in its scene: when it saves, what it loads as the scene starts again, test
// mode, and the files it will not trust or overwrite.
#include "game/persistence/data_controller.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/device.h"
#include "game/persistence/game_data_file.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "platform/preferences.h"
#include "support/faulty_file_system.h"
#include "support/log_capture.h"
#include "support/playfield_fixture.h"

namespace {

using game::DataController;
using game::GameController;
using testing_support::FaultyFileSystem;
using testing_support::FileCall;
using testing_support::Playfield;

// Built from the current device's folder on each call, so it has to be called while the playfield
// of the test is alive.
std::filesystem::path SaveFile(const char* name = "data.txt") {
    return game::Device::DataFolder() / name;
}

// The area's scene built again, as when the game starts next time; two frames start it.
void StartAgain(Playfield& field) {
    field.world.LoadScene(0);
    field.loop.Frames(2);
}

// Goes through Instance rather than the fixture's pointers, because a scene load replaces the
// controllers. Gives null for an empty spot.
game::Car* CarOn(int spot) {
    return game::ParkingController::Instance->GetParkingSpotById(spot)->CurrCar();
}

TEST(DataControllerTest, ASavedAreaComesBackWhenItsSceneStartsAgain) {
    Playfield field;
    field.PlaceCar(0, 2);
    field.PlaceCar(3, 5);
    field.gc->SetCurrCurrency(game::Value(4321));
    field.gc->SetCurrLevel(2);  // opens a fifth spot
    // Spots count from 0, so the fifth one has id 4. The level has to be set first, or this spot
    // would still be closed.
    field.PlaceCar(4, 1);
    ASSERT_TRUE(DataController::Instance->Save());

    StartAgain(field);
    // Fetched again after the restart, since the controller that was saved went with its scene.
    GameController& gc = *GameController::Instance;
    EXPECT_EQ(gc.CurrCurrency().ValueString(), game::Value(4321).ValueString());
    EXPECT_EQ(gc.CurrLevel(), 2);
    ASSERT_NE(CarOn(0), nullptr);
    EXPECT_EQ(CarOn(0)->CarLevel(), 2);
    ASSERT_NE(CarOn(3), nullptr);
    EXPECT_EQ(CarOn(3)->CarLevel(), 5);
    ASSERT_NE(CarOn(4), nullptr) << "the spot the level opened is open again";
    // An empty spot has to stay empty, so the restore puts cars only where the save had them.
    EXPECT_EQ(CarOn(1), nullptr);
    EXPECT_TRUE(DataController::Instance->DoneLoading());
}

// The suffix goes between the name and the extension, giving dataA2.txt. The plain file must not
// appear, or two areas would share one save.
TEST(DataControllerTest, EachAreaSuffixSavesToAFileOfItsOwn) {
    scenes::AreaData area = testing_support::TestArea();
    area.filenameSuffix = "A2";
    Playfield field(area);
    EXPECT_EQ(DataController::Instance->GetSavePath(), "/dataA2.txt");
    ASSERT_TRUE(DataController::Instance->Save());
    EXPECT_TRUE(std::filesystem::exists(SaveFile("dataA2.txt")));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST(DataControllerTest, LosingFocusOrGoingToTheBackgroundSavesOncePerAbsence) {
    enum Event { FocusLost, FocusGained, Paused, Resumed, Quit };
    // A second event of the same absence adds no save, whichever of the two comes first. Coming
    // back arms the next one, so leaving twice gives 2. Quitting saves even if the pause already
    // did, which is why the last row also expects 2.
    const struct {
        const char* what;
        std::vector<Event> events;
        int saves;
    } cases[] = {
        {"focus lost", {FocusLost}, 1},
        {"focus lost twice", {FocusLost, FocusLost}, 1},
        {"focus lost, then paused", {FocusLost, Paused}, 1},
        {"paused, then focus lost", {Paused, FocusLost}, 1},
        {"away, back and away again", {Paused, Resumed, FocusLost}, 2},
        {"quit", {Quit}, 1},
        {"paused, then quit", {Paused, Quit}, 2},
    };
    for (const auto& c : cases) {
        // Declared before the playfield so that it outlives the store that uses it.
        FaultyFileSystem files;
        Playfield field;
        game::Device::Scope faulty(game::DeviceServices{.fileSystem = &files});
        StartAgain(field);  // the store takes the failing file system as it wakes
        // Drops the calls made while the scene started, so that only the events of this case are
        // counted.
        files.trace.clear();
        for (Event event : c.events) {
            if (event == FocusLost || event == FocusGained)
                field.world.SendApplicationFocus(event == FocusGained);
            if (event == Paused || event == Resumed) field.world.SendApplicationPause(event == Paused);
            if (event == Quit) field.world.SendApplicationQuit();
        }
        // A save ends in one rename, so the number of renames is the number of saves.
        EXPECT_EQ(files.Count(FileCall::Rename), c.saves) << c.what;
    }
}

// The first save shows that saving works in this setup before test mode begins. The file is then
// removed, so if it exists at the end, something wrote it in test mode.
TEST(DataControllerTest, InTestModeNoFileIsReadOrWritten) {
    Playfield field;
    ASSERT_TRUE(DataController::Instance->Save());
    engine::GameObject* panel = field.world.CreateObject("BriskoTest");
    panel->AddComponent<game::BriskoTest>();
    // Without this the panel would be destroyed by the load, and the new scene would start outside
    // test mode.
    field.world.DontDestroyOnLoad(panel);
    std::filesystem::remove(SaveFile());

    StartAgain(field);
    DataController& store = *DataController::Instance;
    EXPECT_TRUE(store.DoneLoading());
    EXPECT_FALSE(store.data.has_value());
    EXPECT_FALSE(store.Save());
    // Saving through an application event has to respect test mode as well, not just the direct
    // call above.
    field.world.SendApplicationPause(true);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// The level 12 is a valid number for the file format, so the file parses and is refused only when
// it is compared with the scene. The file is moved aside under another name, and the game begins
// with its starting balance of 1000 and the first car level.
TEST(DataControllerTest, ASaveThatDoesNotFitTheCatalogueIsKeptAsideAndTheGameStartsFresh) {
    Playfield field;
    game::GameData record;
    record.highestCarLevel = 12;  // the test area has eight levels
    record.currentCurrencyVal = 99999;
    // Written through the file class, because the store would capture the running game instead of
    // this record.
    game::GameDataFile(game::SaveFolder::OfDevice(), "", game::Device::Preferences()).Save(record);
    testing_support::LogCapture log;

    StartAgain(field);
    EXPECT_TRUE(log.Mentions("Error loading save file!: the highest car level 12 is past the 8 levels"));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("data.txt.corrupt")));
    EXPECT_EQ(GameController::Instance->CurrCurrency().ValueString(), game::Value(1000).ValueString());
    EXPECT_EQ(GameController::Instance->unlockedCars, std::vector<int>{0});
    EXPECT_TRUE(DataController::Instance->DoneLoading());
}

// A failed read says nothing about the contents, so the file may be a good save. The store
// therefore stays unable to save for the rest of this scene, even once the disk works again;
// otherwise the fresh game would replace the player's progress.
TEST(DataControllerTest, ASaveTheDiskWouldNotGiveIsNeitherTakenLaterNorSavedOver) {
    FaultyFileSystem files;
    Playfield field;
    field.PlaceCar(0, 3);
    ASSERT_TRUE(DataController::Instance->Save());
    const auto saved = std::filesystem::last_write_time(SaveFile());
    game::Device::Scope faulty(game::DeviceServices{.fileSystem = &files});
    // The failure is set before the scene starts again, so that the store meets it on its first
    // load.
    files.FailEvery(FileCall::Read, EIO);
    testing_support::LogCapture log;
    StartAgain(field);
    files.Repair();

    EXPECT_EQ(CarOn(0), nullptr) << "the game plays on from the start";
    EXPECT_TRUE(log.Mentions("not saved over"));
    DataController& store = *DataController::Instance;
    store.LoadOnlyTime();  // the disk gives the file now, but the game on screen is not from it
    // The record still holds the default count, so the late read did not bring the file's contents
    // in.
    EXPECT_EQ(store.data->carsPurchased, 0);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(std::filesystem::last_write_time(SaveFile()), saved);
}

TEST(DataControllerTest, TheFirstTimeOnlyReadOfADeviceMarksItsFirstLaunch) {
    Playfield field;
    EXPECT_TRUE(game::Device::Preferences().HasKey(DataController::FirstLaunchKey))
        << "the controller's first frame re-reads the time";
    // The fallback of 7 tells a stored 0 from a missing key, which would give 7.
    EXPECT_EQ(game::Device::Preferences().GetInt(DataController::FirstLaunchKey, 7), 0);
}

}  // namespace
