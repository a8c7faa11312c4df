// The save record against a real play field: what the capture takes from the game, and what the
// restore puts back (spots, cars, crates, racers, counters, times), with no level-up or merge
// effects while the store loads.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/ads/tq_ad_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/game_data.h"
#include "game/persistence/json_date_time.h"
#include "game/persistence/save_file_error.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/race_controller.h"
#include "platform/clock.h"
#include "support/log_capture.h"
#include "support/playfield_fixture.h"

namespace {

using game::GameData;
using game::JsonDateTime;
using testing_support::Playfield;

using Spot = GameData::ParkingSpotData;
using CarData = GameData::CarData;

// An open spot with a car on it. The empty braces stand for the car reference, which a restore
// does not need, since it builds the car from the level and the two flags.
Spot Parked(int id, int level, bool racing = false, bool wrapped = false) {
    return {id, true, true, {}, {level, racing, wrapped}};
}
Spot OpenAndEmpty(int id) {
    return {id, true, false, {}, {}};
}

// Joins the two halves of a value into one number, so a test does not depend on how they are
// split: 2500 with exponent 3 gives 2.5e6.
double Amount(game::Value value) {
    return value.coreValue * std::pow(10.0, static_cast<double>(value.coreExponent));
}

// The device's clock is set by hand, so two calls within a test give the same moment and ages can
// be compared exactly.
platform::DateTime Now() {
    return game::Device::Clock().Now();
}

// Put back as the store does it while the scene starts.
void Restore(GameData& record) {
    game::DataController& store = *game::DataController::Instance;
    // The flag is down for the whole of LoadAllData, because setters called from there behave
    // differently during play, and goes up again so that the frames that follow run as in a
    // started game.
    store.doneLoading = false;
    record.LoadAllData(store);
    store.doneLoading = true;
}

// Reads the state from the spot objects themselves, giving the ids in rising order.
std::vector<int> OpenSpots(const Playfield& field) {
    std::vector<int> open;
    for (int i = 0; i < Playfield::kSpots; ++i)
        if (field.Spot(i)->gameObject().activeSelf()) open.push_back(i);
    return open;
}

game::TQ_AdController& Boosts(Playfield& field) {
    return *field.boosts;
}

// The record covers four kinds of spot: one with a racer, one open and empty, one with a crate,
// and a closed one that still claims a car. Spots 2 and 3 are not in the record and stay open, as
// the scene made them.
TEST(SaveRestore, TheSpotsOfASaveComeBackOpenWithTheirCarsCratesAndRacers) {
    Playfield field;
    GameData record;
    record.highestCarLevel = 3;
    record.parkingSpotsData = {Parked(0, 3, true),
                               OpenAndEmpty(1),
                               Parked(4, 0, false, true),
                               {5, false, true, {}, {2, false, false}}};
    Restore(record);

    EXPECT_EQ(OpenSpots(field), (std::vector<int>{0, 1, 2, 3, 4})) << "spot 4 opened, spot 5 stays closed";
    game::Car* racer = field.Spot(0)->CurrCar();
    ASSERT_NE(racer, nullptr);
    EXPECT_EQ(racer->CarLevel(), 3);
    EXPECT_TRUE(racer->isRacingOnLoad);
    game::Car* crate = field.Spot(4)->CurrCar();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->CarLevel(), 0);
    EXPECT_TRUE(crate->IsCrate());
    EXPECT_TRUE(crate->giftWrapped);
    EXPECT_EQ(field.Spot(1)->CurrCar(), nullptr);
    EXPECT_EQ(field.Spot(5)->CurrCar(), nullptr);
    // Only spot 0 held a racer, so its id is the only one listed.
    EXPECT_EQ(game::DataController::Instance->racerIDs, std::vector<int>{0});

    // 0.1 s is short of the wait of 0.125 s, and the further 0.05 s below brings the total to 0.15
    // s, just past it.
    field.loop.Seconds(0.1);
    EXPECT_FALSE(racer->IsRacing()) << "the racer waits 0.125 s";
    // The car is not on the track yet, so a capture that looked only at IsRacing would save it as
    // parked and lose the race after another restart.
    GameData savedMeanwhile;
    savedMeanwhile.SetAllData();
    EXPECT_TRUE(savedMeanwhile.parkingSpotsData[0].carData.isRacing)
        << "a save while it waits keeps it racing";
    field.loop.Seconds(0.05);
    EXPECT_TRUE(racer->IsRacing());
    EXPECT_TRUE(field.race->CheckIfActiveRacer(racer)) << "it joins the track at once, no drive to it";
    EXPECT_GE(racer->randomWaypoint, 0);
    // The last race point is left out, so there is at least one more point after the one the car
    // starts from.
    EXPECT_LT(racer->randomWaypoint, Playfield::kRacePoints - 1);
    EXPECT_EQ(field.race->CurrCarsOnTrack(), 1);
}

// Twelve saved racers compete for ten places. They are taken in the order of the record, so ids 0
// to 9 race and cars 10 and 11 are restored to their spots without racing.
TEST(SaveRestore, AtMostTenRacersGoBackOntoTheTrackTheOthersStayParked) {
    scenes::AreaData area = testing_support::TestArea();
    area.parking.rows = 4;  // twelve spots
    Playfield field(area);
    GameData record;
    record.maxCarsOnTrack = 10;
    for (int id = 0; id < 12; ++id) record.parkingSpotsData.push_back(Parked(id, 0, true));
    Restore(record);
    // Twice the wait of 0.125 s, so a car that is still parked now was held back and is not merely
    // waiting.
    field.loop.Seconds(0.25);

    EXPECT_EQ(game::DataController::Instance->racerIDs, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int id = 0; id < 12; ++id) {
        game::Car* car = field.Spot(id)->CurrCar();
        ASSERT_NE(car, nullptr) << id;
        EXPECT_EQ(car->IsRacing(), id < 10) << id;
        // The mark from the save stays on the two parked cars as well, so it does not tell whether
        // a car is on the track.
        EXPECT_TRUE(car->isRacingOnLoad) << id;
    }
}

// Reaching a level in play opens spots and raises the track limit. A restore must not do that,
// because the save already lists its own spots and limit, and the rewards would be given a second
// time.
TEST(SaveRestore, TheLevelComesBackWithoutItsUnlocksAndTheCountersAsSaved) {
    Playfield field;
    GameData record;
    record.currentLevel = 5;
    record.currentExperience = 3;
    record.maxCarsOnTrack = 2;
    record.carsPurchased = 9;
    record.currentCarsOwned = 4;
    record.highestCarLevel = 2;
    // Shorter than the catalogue of eight levels, as is the list below it, so both need filling up
    // with zeros.
    record.carsBought = {5, 3, 1};
    record.discountCars = {0, 2};
    record.currentCurrencyVal = 2500;
    record.currentCurrencyExp = 3;
    record.lifetimeEarningsVal = 7;
    record.lifetimeEarningsExp = 6;
    record.watchedTutorial = 1;
    Restore(record);

    game::GameController& gc = *field.gc;
    EXPECT_EQ(gc.CurrLevel(), 5);
    EXPECT_EQ(gc.CurrExp(), 3);
    EXPECT_EQ(OpenSpots(field), (std::vector<int>{0, 1, 2, 3})) << "no spot unlocked for the level";
    EXPECT_EQ(field.race->MaxCarsOnTrack(), 2) << "the track limit is the saved one, not raised";
    EXPECT_EQ(gc.CarsPurchased(), 9);
    EXPECT_EQ(gc.CarsOwned(), 4);
    // The list is built from the highest level alone: 2 gives levels 0, 1 and 2.
    EXPECT_EQ(gc.unlockedCars, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(gc.carsBought, (std::vector<int>{5, 3, 1, 0, 0, 0, 0, 0})) << "padded to the catalogue";
    EXPECT_EQ(gc.carDiscountCounter, (std::vector<int>{0, 2, 0, 0, 0, 0, 0, 0}));
    // The value 2500 with exponent 3 is 2.5 million, and 7 with exponent 6 is 7 million.
    EXPECT_DOUBLE_EQ(Amount(gc.CurrCurrency()), 2.5e6);
    EXPECT_DOUBLE_EQ(Amount(gc.LifetimeEarnings()), 7e6);
    EXPECT_EQ(gc.WatchedTutorial(), 1);
}

// Seven cars are owned in each row. Highest level 5 spreads them over two levels, 7 / 2 = 3 each
// with the remainder dropped; level 7 uses four levels, 7 / 4 = 1 each; level 3 puts all seven on
// the first. The fourth row has real counts, which are kept and padded. In the last row the two
// nines lie past the catalogue, so they are cut off and do not count as purchases.
TEST(SaveRestore, ASaveWithoutPurchaseCountsSpreadsTheCarsOwnedOverTheLowerLevels) {
    const struct {
        int highestCarLevel;
        std::vector<int> carsBought;
        std::vector<int> expected;
    } cases[] = {
        {5, {0, 0, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0, 0, 0}},
        {3, {0, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0, 0}},
        {3, {}, {7, 0, 0, 0, 0, 0, 0, 0}},
        {5, {1, 0, 4, 0}, {1, 0, 4, 0, 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, 0, 0, 0, 0, 9, 9}, {1, 1, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Playfield field;
        GameData record;
        record.highestCarLevel = c.highestCarLevel;
        record.currentCarsOwned = 7;
        record.carsBought = c.carsBought;
        Restore(record);
        EXPECT_EQ(field.gc->carsBought, c.expected) << "highest level " << c.highestCarLevel;
        // A list of ten counts must not make the catalogue longer than its eight levels.
        EXPECT_EQ(field.gc->LevelCount(), 8) << "the catalogue keeps its length";
    }
}

// The length of the list decides here. With exactly eight counts the zeros are real information,
// so seven owned cars are not spread over them; the same zeros in a shorter list would be taken as
// missing counts.
TEST(SaveRestore, ASaveWithACountForEveryLevelKeepsItsCountsEvenWithNoneOfTheFirstLevel) {
    const std::vector<std::vector<int>> cases = {
        {0, 0, 0, 0, 0, 0, 0, 0},  // nothing bought yet: the cars owned came as gifts or crates
        {0, 5, 3, 0, 0, 0, 0, 0},  // the first level never bought, the others counted
    };
    for (const auto& counts : cases) {
        Playfield field;
        // Guards the premise: if the test area gained a level, these lists would no longer be
        // complete and the test would check something else.
        ASSERT_EQ(field.gc->LevelCount(), static_cast<int>(counts.size()));
        GameData record;
        record.highestCarLevel = 7;
        record.currentCarsOwned = 7;
        record.carsBought = counts;
        Restore(record);
        EXPECT_EQ(field.gc->carsBought, counts);
    }
}

// Time away is taken from both timers, down to zero. After 100 s the speed-up goes from 250 to 150
// and the free spin from 1000 to 900; after 400 s the speed-up stops at 0. A save 100 s in the
// future adds instead: 250 + 100 is held at 300, while the free spin may rise to 1100.
TEST(SaveRestore, TheFullRestoreMovesTheSpeedUpAndTheFreeSpinByTheTimeSinceTheSave) {
    const struct {
        double ageSeconds;  // negative: the save lies in the future (the clock was put back)
        float hypermodeLeft;
        float freeSpin;
    } cases[] = {
        {100, 150, 900},
        {400, 0, 600},
        {-100, 300, 1100},
        {2000, 0, 0},
    };
    for (const auto& c : cases) {
        Playfield field;
        game::TQ_AdController& boosts = Boosts(field);
        GameData record;
        // Subtracting the age puts the stamp in the past, or in the future for a negative age.
        record.timeString = JsonDateTime(Now().AddSeconds(-c.ageSeconds)).ToJsonText();
        record.hypermodeDurationLeft = 250;
        record.freeSpinCooldown = 1000;
        record.freeCarAdCooldown = 40;
        Restore(record);
        EXPECT_FLOAT_EQ(boosts.currHypermodeDuration(), c.hypermodeLeft) << c.ageSeconds;
        EXPECT_FLOAT_EQ(field.gc->FreeSpinCooldown(), c.freeSpin) << c.ageSeconds;
        // The free car cooldown comes back as saved, whatever the age, so that running both
        // restores does not count the same absence twice.
        EXPECT_FLOAT_EQ(boosts.CurrFreeCarCooldown(), 40) << "the time-only restore adds the time away";
        EXPECT_EQ(field.gc->PrevTime(), Now().AddSeconds(-c.ageSeconds));
    }
}

// An absent stamp must not be read as a very old date, which would use up the whole speed-up. The
// age is taken as zero and all 250 s stay.
TEST(SaveRestore, ASaveWithoutATimeStampCountsAsMadeJustNow) {
    Playfield field;
    game::TQ_AdController& boosts = Boosts(field);
    GameData record;
    record.hypermodeDurationLeft = 250;
    Restore(record);
    EXPECT_FLOAT_EQ(boosts.currHypermodeDuration(), 250);
    EXPECT_EQ(field.gc->PrevTime(), Now());
}

// Unlike the full restore, this one uses the size of the difference without its sign, so 100 s
// ahead and 100 s behind both give 250 - 100 = 150. The free car cooldown grows by the same
// amount: 30 + 100 = 130, while 9990 + 100 is held at 10000.
TEST(SaveRestore, TheTimeOnlyRestoreTakesTheTimeAwayWhicheverWayTheClockMoved) {
    const struct {
        double ageSeconds;
        float freeCarCooldown;
        float hypermodeLeft;
        float expectedCooldown;
    } cases[] = {
        {100, 30, 150, 130},
        {-100, 30, 150, 130},
        {100, 9990, 150, 10000},
        {400, 0, 0, 400},
    };
    for (const auto& c : cases) {
        Playfield field;
        game::TQ_AdController& boosts = Boosts(field);
        GameData record;
        record.timeString = JsonDateTime(Now().AddSeconds(-c.ageSeconds)).ToJsonText();
        record.hypermodeDurationLeft = 250;
        record.freeCarAdCooldown = c.freeCarCooldown;
        record.LoadOnlyTime();
        EXPECT_FLOAT_EQ(boosts.currHypermodeDuration(), c.hypermodeLeft) << c.ageSeconds;
        EXPECT_FLOAT_EQ(boosts.CurrFreeCarCooldown(), c.expectedCooldown) << c.ageSeconds;
    }
}

// The saved discount flag loses against the VIP status in both directions: a VIP gets the discount
// though the save says false, and a player without the status loses it though the save says true.
// Applying the discount after the status would let the saved flag win.
TEST(SaveRestore, TheFlagsComeBackInOrderSoTheVipStatusDecidesItsDiscount) {
    const struct {
        bool isVip, isVIPDiscount, expectedVIPDiscount;
    } cases[] = {{true, false, true}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        Playfield field;
        GameData record;
        record.is20Discount = true;
        record.isVip = c.isVip;
        record.isVIPDiscount = c.isVIPDiscount;
        record.areaUnlocked = true;
        record.VIPDiscountTimeString = JsonDateTime(platform::DateTime(2024, 6, 1)).ToJsonText();
        Restore(record);
        EXPECT_TRUE(field.gc->Is20Discount());
        EXPECT_EQ(field.gc->IsVip(), c.isVip);
        EXPECT_EQ(field.gc->IsVIPDiscount(), c.expectedVIPDiscount);
        EXPECT_TRUE(field.gc->areaUnlocked);
        EXPECT_EQ(field.gc->VIPDiscountTime(), platform::DateTime(2024, 6, 1));
    }
}

// Builds one spot of each kind, a racer, a crate, an empty one and a closed one, so the capture
// has to tell them apart.
TEST(SaveRestore, TheCaptureTakesTheBalanceWithWhatIsStillCountingUpAndEverySpotInOrder) {
    Playfield field;
    game::GameController& gc = *field.gc;
    game::Car* racer = field.PlaceCar(0, 2);
    game::Car* crate = field.PlaceCar(2, 1);
    crate->EnableAsCrate();
    field.Settle();
    ASSERT_TRUE(field.SendToTrack(*racer));
    gc.SetCurrCurrency(game::Value(1000));
    // This part of the balance is still on its way to the counter on screen. Leaving it out of a
    // save would cost the player 250, so the expected balance is 1000 + 250.
    gc.SetCurrencyToAdd(game::Value(250));
    gc.isVIPDiscount = true;  // without the VIP status it is not saved
    gc.is50Discount = true;
    gc.SetFreeSpinCooldown(12);
    gc.carsBought[1] = 4;

    GameData record;
    record.currentCurrency = 77;  // the legacy balance is the file's, never the capture's
    record.SetAllData();

    // Multiplied out, because the capture may split the amount between value and exponent in more
    // than one way.
    EXPECT_EQ(record.currentCurrencyVal * std::pow(10.0, static_cast<double>(record.currentCurrencyExp)),
              1250);
    EXPECT_EQ(record.currentCurrency, 77);
    EXPECT_FALSE(record.isVIPDiscount);
    EXPECT_TRUE(record.is50Discount);
    EXPECT_FLOAT_EQ(record.freeSpinCooldown, 12);
    EXPECT_EQ(record.carsBought, gc.carsBought);
    EXPECT_EQ(record.discountCars, gc.carDiscountCounter);
    EXPECT_EQ(record.maxCarsOnTrack, field.race->MaxCarsOnTrack());
    // The text form and the plain form of the stamp are set from the same moment.
    EXPECT_EQ(record.timeString, JsonDateTime(Now()).ToJsonText());
    EXPECT_EQ(record.time, Now());
    EXPECT_FALSE(record.VIPDiscountTimeString.empty());
    ASSERT_EQ(record.parkingSpotsData.size(), static_cast<size_t>(Playfield::kSpots));
    // The position in the list equals the spot id, which the checks below rely on when they pick a
    // spot by index.
    for (int id = 0; id < Playfield::kSpots; ++id) EXPECT_EQ(record.parkingSpotsData[id].spotId, id);
    const Spot& first = record.parkingSpotsData[0];
    EXPECT_TRUE(first.hasCar);
    // In memory the record refers to the live car itself, not to a copy.
    EXPECT_EQ(first.currentCar.get(), racer);
    EXPECT_EQ(first.carData.carLevel, 2);
    EXPECT_TRUE(first.carData.isRacing);
    // A crate made during play is saved as wrapped, the same flag that makes a restore build a
    // crate.
    EXPECT_TRUE(record.parkingSpotsData[2].carData.isWrapped);
    EXPECT_TRUE(record.parkingSpotsData[3].isActive);
    EXPECT_FALSE(record.parkingSpotsData[3].hasCar);
    EXPECT_FALSE(record.parkingSpotsData[4].isActive) << "a closed spot";
}

// The limits follow from the sizes of the area: car levels run from 0 to 7, the two special cars
// are -1 and -2, and spots run from 0 to 8. So -2 fits and -3 does not. A closed spot 9 is
// accepted because there is nothing to open or to place on it. Each lambda is called on the spot
// and gives a record with only the named members changed.
TEST(SaveRestore, ARecordThatCannotBelongToTheSceneIsRefused) {
    Playfield field;
    // The test area: eight car levels, two special cars, nine spots.
    const struct {
        const char* what;
        GameData record;
        bool fits;
    } cases[] = {
        {"an empty record", {}, true},
        {"the highest level",
         [] {
             GameData r;
             r.highestCarLevel = 7;
             r.parkingSpotsData = {Parked(0, 7), Parked(1, -2), Parked(8, 0)};
             return r;
         }(),
         true},
        {"a highest level past the catalogue",
         [] {
             GameData r;
             r.highestCarLevel = 8;
             return r;
         }(),
         false},
        {"a car past the catalogue",
         [] {
             GameData r;
             r.parkingSpotsData = {Parked(1, 8)};
             return r;
         }(),
         false},
        {"a special car the area lacks",
         [] {
             GameData r;
             r.parkingSpotsData = {Parked(1, -3)};
             return r;
         }(),
         false},
        {"an open spot past the grid",
         [] {
             GameData r;
             r.parkingSpotsData = {OpenAndEmpty(9)};
             return r;
         }(),
         false},
        {"a closed spot past the grid",
         [] {
             GameData r;
             r.parkingSpotsData = {{9, false, false, {}, {}}};
             return r;
         }(),
         true},
    };
    for (const auto& c : cases) {
        if (c.fits) {
            EXPECT_NO_THROW(c.record.CheckFitsScene()) << c.what;
        } else {
            EXPECT_THROW(c.record.CheckFitsScene(), game::SaveFileError) << c.what;
        }
    }
}

// A coin reward raises the balance and the lifetime earnings by the same amount: 1000 + 300 and 50
// + 300. The two start from different sums so that mixing them up would show.
TEST(SaveRestore, ARewardCoinIsCreditedAndLogged) {
    Playfield field;
    testing_support::LogCapture log;
    field.gc->SetCurrCurrency(game::Value(1000));
    field.gc->SetLifetimeEarnings(game::Value(50));
    GameData::RewardCoin(game::Value(300), game::EarningType::Chest);
    EXPECT_DOUBLE_EQ(Amount(field.gc->CurrCurrency()), 1300);
    EXPECT_DOUBLE_EQ(Amount(field.gc->LifetimeEarnings()), 350);
    EXPECT_TRUE(log.Contains("Earnings: credited 300 (Chest)"));
}

}  // namespace
