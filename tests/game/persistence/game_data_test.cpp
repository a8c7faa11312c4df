// The save record's file form: exact layout, defaults for what a file leaves out, and refusal of
// anything damaged or out of bounds.
#include "game/persistence/game_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/persistence/json_date_time.h"
#include "game/persistence/save_file_error.h"

namespace {

using game::GameData;
using game::JsonDateTime;
using game::SaveFileError;

// Gives most members a value other than the default, so one that is dropped or swapped on the way
// to the file changes the text. It is built anew on each call, which lets the refusal test compare
// a record with an untouched one.
GameData Sample() {
    GameData data;
    data.areaUnlocked = true;
    data.carsPurchased = 17;
    data.watchedTutorial = 1;
    data.timeString = JsonDateTime(platform::DateTime(2024, 5, 6, 7, 8, 9)).ToJsonText();
    data.currentCurrencyVal = 12.5;
    data.currentCurrencyExp = 6;
    data.currentLevel = 4;
    data.currentExperience = 3;
    data.currentCarsOwned = 2;
    data.maxCarsOnTrack = 3;
    data.highestCarLevel = 5;
    // A tenth has no exact binary form, so this value shows whether the writer picks a text that
    // leads back to the same float.
    data.hypermodeDurationLeft = 0.1f;
    data.upgradesShown = 2;
    data.lifetimeEarningsVal = 1.25;
    data.lifetimeEarningsExp = 9;
    data.freeCarAdCooldown = 30.5f;
    data.freeSpinCooldown = 100;
    data.isVip = true;
    data.is20Discount = true;
    data.VIPDiscountTimeString = JsonDateTime(platform::DateTime(2024, 5, 7)).ToJsonText();
    data.discountCars = {1, 0};
    // One spot with a racing car and one empty spot, so the nested car data is written both with
    // values and with defaults.
    data.parkingSpotsData = {{0, true, true, {}, {3, true, false}}, {1, true, false, {}, {}}};
    data.carsBought = {4, 2};
    return data;
}

// Compares the whole text, so a change in order, indentation or number format fails here. The
// stamps are JSON inside a string, hence the escaped quotes. Floating-point members keep a decimal
// point, as in 100.0, while whole-number members such as the legacy balance print as 0. The car
// reference is written as null, and an empty spot still carries its car data.
TEST(GameDataTest, TheFileFormHasEveryMemberInOrderWithTimeStampsAsText) {
    const char* expected = R"({
    "areaUnlocked": true,
    "carsPurchased": 17,
    "watchedTutorial": 1,
    "timeString": "{\"value\":133594528890000000}",
    "currentCurrency": 0,
    "currentCurrencyVal": 12.5,
    "currentCurrencyExp": 6,
    "currentLevel": 4,
    "currentExperience": 3,
    "currentCarsOwned": 2,
    "maxCarsOnTrack": 3,
    "highestCarLevel": 5,
    "hypermodeDurationLeft": 0.1,
    "upgradesShown": 2,
    "lifetimeEarnings": 0,
    "lifetimeEarningsVal": 1.25,
    "lifetimeEarningsExp": 9,
    "freeCarAdCooldown": 30.5,
    "freeSpinCooldown": 100.0,
    "isVip": true,
    "is10Discount": false,
    "is20Discount": true,
    "is50Discount": false,
    "isVIPDiscount": false,
    "VIPDiscountTimeString": "{\"value\":133595136000000000}",
    "discountCars": [
        1,
        0
    ],
    "parkingSpotsData": [
        {
            "spotId": 0,
            "isActive": true,
            "hasCar": true,
            "currentCar": null,
            "carData": {
                "carLevel": 3,
                "isRacing": true,
                "isWrapped": false
            }
        },
        {
            "spotId": 1,
            "isActive": true,
            "hasCar": false,
            "currentCar": null,
            "carData": {
                "carLevel": 0,
                "isRacing": false,
                "isWrapped": false
            }
        }
    ],
    "carsBought": [
        4,
        2
    ]
})";
    EXPECT_EQ(game::ToJsonText(Sample()), expected);
}

// Compares the two texts instead of the records, which covers the members that reach the file.
TEST(GameDataTest, WhatIsWrittenReadsBackTheSame) {
    const GameData original = Sample();
    GameData read;
    game::FromJsonText(game::ToJsonText(original), read);
    EXPECT_EQ(game::ToJsonText(read), game::ToJsonText(original));
    EXPECT_EQ(read.hypermodeDurationLeft, 0.1f) << "a float reads back to the very same float";
    EXPECT_EQ(static_cast<platform::DateTime>(JsonDateTime::FromJsonText(read.timeString)),
              platform::DateTime(2024, 5, 6, 7, 8, 9));
}

TEST(GameDataTest, MembersMissingFromTheFileKeepTheirDefaults) {
    // Starts from a filled record on purpose. The level has to go from 4 to the default 1, so
    // reading replaces the whole record and does not merge the file into what was there. The
    // unknown member in the file is skipped without an error.
    GameData read = Sample();
    game::FromJsonText(R"({"carsPurchased": 3, "somethingNewer": [1, 2]})", read);
    EXPECT_EQ(read.carsPurchased, 3);
    EXPECT_EQ(read.currentCurrencyVal, 1000);
    EXPECT_EQ(read.currentLevel, 1);
    EXPECT_EQ(read.maxCarsOnTrack, 1);
    EXPECT_TRUE(read.timeString.empty());
    EXPECT_TRUE(read.parkingSpotsData.empty());
    EXPECT_TRUE(read.carsBought.empty());
    EXPECT_FALSE(read.isVip);
}

// Leniency ends at forms that keep the meaning: 4.0 is a whole number, and null counts as absent.
// A car reference holding an object is passed over, and null car data leaves the car at level 0.
TEST(GameDataTest, WhatOtherWritersPutThereIsTakenAsMeant) {
    GameData read;
    game::FromJsonText(R"({"currentLevel": 4.0, "currentCurrencyVal": null, "timeString": null,
        "discountCars": null, "parkingSpotsData": [{"spotId": 2, "currentCar": {"instanceID": 1234},
        "carData": null}]})",
                       read);
    EXPECT_EQ(read.currentLevel, 4) << "a whole number printed as a float";
    EXPECT_EQ(read.currentCurrencyVal, 1000) << "null, as NaN is written, keeps the default";
    EXPECT_TRUE(read.timeString.empty());
    ASSERT_EQ(read.parkingSpotsData.size(), 1u);
    EXPECT_EQ(read.parkingSpotsData[0].spotId, 2);
    EXPECT_EQ(read.parkingSpotsData[0].carData.carLevel, 0);

    GameData notANumber;
    // JSON has no way to write NaN, so it goes out as null; reading that back gives the default of
    // 1000, as checked above.
    notANumber.currentCurrencyVal = std::nan("");
    EXPECT_NE(game::ToJsonText(notANumber).find("\"currentCurrencyVal\": null"), std::string::npos);
}

// The reason must name the member, with its index and path for nested ones, so that a log entry
// leads to the damaged place. Some rows sit right at the edge of a type: 2147483648 is one past a
// 32-bit int, 9223372036854775808 is one past a 64-bit one, and 1e39 is too large for a float.
TEST(GameDataTest, DamagedOrOutOfBoundsFilesAreRefusedAndChangeNothing) {
    // One zero followed by a thousand more gives 1001 valid numbers, so the list can only be
    // refused for its length.
    const std::string thousandAndOne = "[" + std::string(1000 * 2, ' ') + "0" + [] {
        std::string more;
        for (int i = 0; i < 1000; ++i) more += ",0";
        return more;
    }() + "]";
    // The text is a std::string because one row is joined from parts at run time.
    const struct {
        std::string text;
        const char* named;  // what the reason must mention
    } cases[] = {
        {"", "not valid JSON"},
        {"{\"carsPurchased\": 1", "not valid JSON"},
        {"[1, 2]", "does not hold an object"},
        {R"({"carsPurchased": "3"})", "carsPurchased"},
        {R"({"carsPurchased": 2147483648})", "carsPurchased"},
        {R"({"carsPurchased": 2.5})", "carsPurchased"},
        {R"({"isVip": 1})", "isVip"},
        {R"({"currentCurrencyExp": 1e30})", "currentCurrencyExp"},
        {R"({"currentCurrencyExp": 9223372036854775808})", "currentCurrencyExp"},
        {R"({"currentCurrencyVal": "1000"})", "currentCurrencyVal"},
        {R"({"hypermodeDurationLeft": 1e39})", "hypermodeDurationLeft"},
        {R"({"currentLevel": 1000000000})", "currentLevel"},
        {R"({"currentLevel": -1})", "currentLevel"},
        {R"({"highestCarLevel": 1000})", "highestCarLevel"},
        {R"({"maxCarsOnTrack": 5000})", "maxCarsOnTrack"},
        {R"({"timeString": 5})", "timeString"},
        {R"({"timeString": "yesterday"})", "timeString"},
        {R"({"timeString": "{\"value\": -5}"})", "timeString"},
        {R"({"VIPDiscountTimeString": "{\"value\": \"x\"}"})", "VIPDiscountTimeString"},
        {R"({"discountCars": {"0": 1}})", "discountCars"},
        {R"({"discountCars": [1, "2"]})", "discountCars[1]"},
        {R"({"carsBought": )" + thousandAndOne + "}", "carsBought"},
        {R"({"parkingSpotsData": [5]})", "parkingSpotsData[0]"},
        {R"({"parkingSpotsData": [{"spotId": -1}]})", "parkingSpotsData[0].spotId"},
        {R"({"parkingSpotsData": [{"spotId": 1000}]})", "parkingSpotsData[0].spotId"},
        {R"({"parkingSpotsData": [{"spotId": 3}, {"spotId": 3}]})", "spot 3 is listed twice"},
        {R"({"parkingSpotsData": [{"carData": {"carLevel": 5000}}]})",
         "parkingSpotsData[0].carData.carLevel"},
        {R"({"parkingSpotsData": [{"carData": {"isRacing": "yes"}}]})",
         "parkingSpotsData[0].carData.isRacing"},
    };
    for (const auto& c : cases) {
        // Filled before the read, so that a partial change would be visible afterwards. This
        // matters most for rows such as the spot listed twice, where the first entry is valid and
        // the error turns up only at the second.
        GameData data = Sample();
        // Caught by hand because the message is checked as well as the type. If nothing is thrown,
        // the failure line reports the text that was accepted.
        try {
            game::FromJsonText(c.text, data);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SaveFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_EQ(game::ToJsonText(data), game::ToJsonText(Sample()))
            << "the record is untouched: " << c.text;
    }
}

TEST(JsonDateTimeTest, CountsWallClockTicksFrom1601) {
    const platform::DateTime moment(2024, 5, 6, 7, 8, 9, 123);
    const JsonDateTime stamp(moment);
    // The constant is the tick count of 1 January 1601, so that day gives 0, as checked below.
    // Ticks last 100 ns, so the 123 ms survive the way there and back.
    EXPECT_EQ(stamp.value, moment.Ticks() - 504'911'232'000'000'000);
    EXPECT_EQ(static_cast<platform::DateTime>(stamp), moment);
    EXPECT_EQ(JsonDateTime(platform::DateTime(1601, 1, 1)).value, 0);
    EXPECT_EQ(JsonDateTime(platform::DateTime(1601, 1, 1)).ToJsonText(), R"({"value":0})");
    EXPECT_EQ(JsonDateTime::FromJsonText(R"({"value":42})").value, 42);
    // One day before the start would need a negative value, so the constructor throws instead of
    // storing it.
    EXPECT_THROW(JsonDateTime(platform::DateTime(1600, 12, 31)), std::out_of_range);
    JsonDateTime negative;
    // Set directly, since the constructor cannot produce it. The conversion back has to check the
    // range for itself.
    negative.value = -1;
    EXPECT_THROW((void)static_cast<platform::DateTime>(negative), std::out_of_range);
}

}  // namespace
