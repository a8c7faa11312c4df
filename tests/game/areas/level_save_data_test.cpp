// The area log's file form: one object `levelData` with parallel `keys` and `values`.
#include "game/areas/level_save_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/persistence/save_file_error.h"

namespace {

using game::LevelData;
using game::LevelSaveData;
using platform::DateTime;

TEST(AreaLogFile, ReadsBackAsWrittenInTheOrderOfTheAreas) {
    LevelSaveData log;
    log.levelData["Main"].list = {{DateTime(2026, 1, 2, 3, 4, 5), true}, {DateTime(2026, 1, 2, 4, 0), false}};
    log.levelData["Main"].hyperModeLeft = 42.5f;
    // Naming the area is enough to add an empty collection. Added after "Main", it must also be
    // written after it, though sorted by name it would come first.
    log.levelData["A2_Main"];
    const std::string text = game::ToJsonText(log);

    nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["levelData"]["keys"], (nlohmann::json{"Main", "A2_Main"}));
    const auto& main = json["levelData"]["values"][0];
    EXPECT_TRUE(main["list"][0]["dateTimeString"].is_number_integer());
    EXPECT_LT(main["list"][0]["dateTimeString"].get<std::int64_t>(), 0) << "bit 63 marks a local time";
    EXPECT_EQ(main["list"][1]["focus"], false);
    // A float holds 42.5 exactly, so it can be compared without a tolerance.
    EXPECT_EQ(main["hyperModeLeft"], 42.5);

    LevelSaveData read;
    game::FromJsonText(text, read);
    ASSERT_EQ(read.levelData.Count(), 2u);
    const auto* again = read.levelData.Find("Main");
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->list.size(), 2u);
    EXPECT_EQ(again->list[0].Moment(), DateTime(2026, 1, 2, 3, 4, 5));
    EXPECT_TRUE(again->list[0].focus);
    EXPECT_FLOAT_EQ(again->hyperModeLeft, 42.5f);
    // Writing the log just read must give the same text, which also covers members not checked one
    // by one.
    EXPECT_EQ(game::ToJsonText(read), text);
}

TEST(AreaLogFile, TextThatIsNoLogIsRefusedAndLeavesTheLogAsItWas) {
    // In order: no JSON, two keys for one value, the same key twice, a moment given as text, a key
    // that is a number, and a list where the object belongs.
    const char* damaged[] = {
        "not json",
        R"({"levelData":{"keys":["Main","A2_Main"],"values":[{"list":[]}]}})",
        R"({"levelData":{"keys":["Main","Main"],"values":[{},{}]}})",
        R"({"levelData":{"keys":["Main"],"values":[{"list":[{"dateTimeString":"soon","focus":true}]}]}})",
        R"({"levelData":{"keys":[7],"values":[{}]}})",
        R"({"levelData":[]})",
    };
    for (const char* text : damaged) {
        LevelSaveData log;
        // One area is there beforehand, so a read that cleared the log or added to it before
        // failing would change the count.
        log.levelData["Main"];
        EXPECT_THROW(game::FromJsonText(text, log), game::SaveFileError) << text;
        EXPECT_EQ(log.levelData.Count(), 1u) << text;
    }
}

TEST(AreaLogFile, MissingMembersReadAsAnEmptyLog) {
    LevelSaveData log;
    game::FromJsonText("{}", log);
    EXPECT_EQ(log.levelData.Count(), 0u);
    // The area is named but its value has no list, which reads as an empty list and not as an
    // error.
    game::FromJsonText(R"({"levelData":{"keys":["Main"],"values":[{}]}})", log);
    ASSERT_NE(log.levelData.Find("Main"), nullptr);
    EXPECT_TRUE(log.levelData.Find("Main")->list.empty());
}

TEST(AreaLogFile, MomentsReadAsTheLogShowsThem) {
    // Month before day, each part with two digits, and no year.
    EXPECT_EQ(game::LogMoment(DateTime(2026, 12, 3, 9, 5, 7)), "12/03 09:05:07");
}

}  // namespace
