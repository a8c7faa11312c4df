// The game controller's formulas as tables: prices with every discount flag and the discount
// counter, the special cars' lookups, lap income with the full-track bonus, and the experience
// each player level needs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/game_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "support/playfield_fixture.h"

using testing_support::PlayfieldOptions;
using testing_support::PlayfieldTest;

namespace {

// Lap times that tell the levels apart: level k laps in k + 3 seconds.
PlayfieldOptions DistinctLevels() {
    PlayfieldOptions options;
    // The index is the car level, so level 0 laps in 3 s and level 7, the highest of the eight, in
    // 10 s.
    options.lapTimes = {3, 4, 5, 6, 7, 8, 9, 10};
    // The two special cars are addressed as levels -1 and -2.
    options.specialCars = 2;
    return options;
}

class GameControllerFormulas : public PlayfieldTest {
  protected:
    // The member gc is initialised before this body runs, so the prices can be set through it.
    // Level 1 then costs 1000 * 1.15 * 1.15 = 1322.5, the base of most price rows.
    GameControllerFormulas() : PlayfieldTest(DistinctLevels()) {
        gc.shopStartPrices[0] = 100;
        gc.shopStartPrices[1] = 1000;
        gc.carsBought[1] = 2;
    }
    // The tolerance scales with the expected value, about 0.013 for 1322.5 and 0.5 for 51200,
    // because the amounts differ widely in size.
    void ExpectNear(double actual, double expected, const std::string& what) {
        EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-5) << what;
    }
    game::GameController& gc = *field.gc;
};

TEST_F(GameControllerFormulas, PricesGrowPerPurchaseAndEveryFlagMultiplies) {
    // The rows that list all six values rely on this order of members. A new flag in the middle
    // would silently shift them.
    struct Flags {
        bool is10 = false, is20 = false, is50 = false, vip = false, vipDiscountOnly = false, tempVip = false;
    };
    struct Row {
        const char* what;
        int level;
        Flags flags;
        int counter;
        bool ignoreDiscount;
        double price;
    };
    // The row with every flag shows that VIP and temporary VIP halve only once between them: 0.9 *
    // 0.8 * 0.4 * 0.5 = 0.144, so 1322.5 becomes 190.44. The discount counter is a separate factor
    // of 0.9, which gives 1322.5 * 0.4 * 0.9 = 476.1 together with the 50% flag.
    const Row rows[] = {
        {"level 0 bought three times grows by 1.07 a purchase", 0, {}, 0, false, 100 * std::pow(1.07, 3)},
        {"level 1 bought twice grows by 1.15 a purchase", 1, {}, 0, false, 1322.5},
        {"10% off", 1, {.is10 = true}, 0, false, 1190.25},
        {"20% off", 1, {.is20 = true}, 0, false, 1058},
        {"the 50% flag takes 60% off", 1, {.is50 = true}, 0, false, 529},
        {"VIP halves", 1, {.vip = true}, 0, false, 661.25},
        {"the VIP discount without VIP takes nothing", 1, {.vipDiscountOnly = true}, 0, false, 1322.5},
        {"the temporary VIP discount halves", 1, {.tempVip = true}, 0, false, 661.25},
        {"every flag at once", 1, {true, true, true, true, false, true}, 0, false, 1322.5 * 0.144},
        {"flags ignored when asked", 1, {true, true, true, true, false, true}, 0, true, 1322.5},
        {"a discount counter of 1 takes 10% off", 1, {}, 1, false, 1190.25},
        {"a counter of 3 still takes only 10%", 1, {}, 3, false, 1190.25},
        {"the counter applies even when flags are ignored", 1, {.is50 = true}, 1, true, 1190.25},
        {"counter and flag combine", 1, {.is50 = true}, 1, false, 476.1},
    };
    // Three purchases of level 0 make its price 100 * 1.07^3, about 122.5.
    gc.carsBought[0] = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gc.SetIsVip(row.flags.vip);
        if (row.flags.vipDiscountOnly) gc.SetIsVIPDiscount(true);
        // All these flags are written for every row, including the false ones, so none carries
        // over from the row before.
        gc.SetIs10Discount(row.flags.is10);
        gc.SetIs20Discount(row.flags.is20);
        gc.SetIs50Discount(row.flags.is50);
        gc.SetIsTempVIPDiscount(row.flags.tempVip);
        gc.carDiscountCounter[static_cast<size_t>(row.level)] = row.counter;
        ExpectNear(gc.GetShopCarPrice(row.level, row.ignoreDiscount).ToFloat(), row.price, "price");
        // The counter belongs to one car level, so it is put back to 0 before a row that may use
        // another level.
        gc.carDiscountCounter[static_cast<size_t>(row.level)] = 0;
    }
}

TEST_F(GameControllerFormulas, SpecialCarsTakeTheirOwnPicturesAndFactorAndTheHighestLevelsSpeed) {
    // Special cars take the lap time of this level: index 3 in the lap times is 6 s, the value in
    // both special rows.
    gc.highestCarLevelUnlock = 3;
    struct Row {
        int level;
        const char* iso;
        const char* top;
        float lapTime;
        bool highest;
    };
    // A special level maps to its picture by -level - 1, so -1 uses number 0 and -2 number 1.
    // Highest means the last car of its own kind, 7 among the ordinary ones and -2 among the
    // special ones, whatever has been unlocked.
    const Row rows[] = {
        {0, "car_iso_0", "car_top_0", 3, false},
        {7, "car_iso_7", "car_top_7", 10, true},
        {-1, "special_iso_0", "special_top_0", 6, false},
        {-2, "special_iso_1", "special_top_1", 6, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        EXPECT_EQ(gc.GetIsoSprite(row.level), row.iso);
        EXPECT_EQ(gc.GetTopSprite(row.level), row.top);
        EXPECT_FLOAT_EQ(gc.GetCarSpeedByLevel(row.level), row.lapTime);
        EXPECT_EQ(gc.IsHighestLevelCar(row.level), row.highest);
        EXPECT_FLOAT_EQ(gc.GetIncomeMultiple(row.level), row.level < 0 ? 2.0f : 1.0f);
        EXPECT_EQ(gc.GetCarColorByLevel(row.level),
                  row.level < 0 ? gc.carColors.back() : gc.carColors[row.level]);
    }
}

TEST_F(GameControllerFormulas, LapIncomeDoublesPerLevelAndAFullTrackAddsTenPercent) {
    // A special car earns as much as this level, 50 * 2^3 = 400, before its own factor of 2.
    gc.highestCarLevelUnlock = 3;
    struct Row {
        int level;
        bool ignoreVip;
        bool fullTrack;
        double income;
    };
    // Ordinary income is 50 * 2^level, so level 10 gives 51200. Ignoring VIP removes only the
    // special factor, turning 800 into 400, while the full track's 1.1 still applies and makes it
    // 440.
    const Row rows[] = {
        {0, false, false, 50},  {1, false, false, 100},     {10, false, false, 51200},
        {0, false, true, 55},   {10, false, true, 56320},   {-1, false, false, 400 * 2},
        {-1, true, false, 400}, {-2, false, true, 440 * 2}, {-2, true, true, 440},
    };
    for (const Row& row : rows) {
        // The flag is set directly, so the bonus can be tested without filling the track with
        // cars.
        field.indicator->fullTrack = row.fullTrack;
        ExpectNear(gc.GetIncomePerLap(row.level, row.ignoreVip).ToFloat(), row.income,
                   "level " + std::to_string(row.level) + (row.ignoreVip ? ", VIP ignored" : "") +
                       (row.fullTrack ? ", full track" : ""));
    }
}

TEST_F(GameControllerFormulas, EachLevelNeedsAQuarterMoreExperienceThanTheLast) {
    // Each entry is the threshold rounded up, since experience grows by whole points. Level 2
    // needs 5 * 1.25 = 6.25 and so 7 merges; level 10 needs about 37.25 and so 38.
    const int mergesToLeave[] = {5, 7, 8, 10, 13, 16, 20, 24, 30, 38};
    for (int level = 1; level <= 10; ++level) {
        // Writes the fields themselves, so each level is set up without passing through the
        // level-up step of the setters.
        gc.currLevel = level;
        gc.currExp = 0;
        EXPECT_FLOAT_EQ(gc.ExperienceThreshold(), 5 * std::pow(1.25f, static_cast<float>(level - 1)));
        int merges = 0;
        // The limit of 100 makes a threshold that is never reached fail the count below instead of
        // looping forever.
        while (gc.CurrLevel() == level && merges < 100) {
            gc.SetCurrExp(gc.CurrExp() + 1);
            ++merges;
        }
        EXPECT_EQ(merges, mergesToLeave[level - 1]) << "level " << level;
        EXPECT_EQ(gc.CurrExp(), 0) << "the new level starts empty";
    }
}

TEST_F(GameControllerFormulas, ExperienceBeyondTheThresholdIsDroppedAndOnlyOneLevelGained) {
    // The first five thresholds add up to only about 41, so 100 points would pass several levels
    // if the surplus were carried over.
    gc.SetCurrExp(100);
    EXPECT_EQ(gc.CurrLevel(), 2);
    EXPECT_EQ(gc.CurrExp(), 0);
}

}  // namespace
