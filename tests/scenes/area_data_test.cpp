// Reading an area file: the shipped area, and what is wrong with a broken one — each problem
// named, its value replaced by the built-in one, and the rest of the file still used.
#include "scenes/area_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "scenes/area_scene.h"
#include "support/temp_folder.h"

namespace {

using scenes::AreaData;
using scenes::AreaLoadResult;
using scenes::ParseAreaText;

// Looks for the whole message, word for word, at any position, so tests do not depend on the order
// in which problems are found.
bool Names(const AreaLoadResult& result, const std::string& problem) {
    return std::find(result.problems.begin(), result.problems.end(), problem) != result.problems.end();
}

// Joins the problems for a failure message, each on its own line, so that a failed check shows
// what the parser really reported.
std::string Listed(const AreaLoadResult& result) {
    std::string all;
    for (const std::string& p : result.problems) all += "\n  " + p;
    return all.empty() ? " (none)" : all;
}

// List sizes are compared with the built-in area, not the entries, so prices or positions in
// main.json can be tuned without touching this test. The place count, the crate frequency and the
// chest waits are pinned to fixed values and must be changed here together with the file.
TEST(AreaFile, TheShippedAreaReadsCleanlyAndHasTheShapeOfTheBuiltInOne) {
    AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    EXPECT_TRUE(shipped.problems.empty()) << Listed(shipped);
    EXPECT_FALSE(shipped.usedDefaults);
    AreaData builtIn = scenes::DefaultArea();
    EXPECT_EQ(shipped.area.scene, "Main");
    EXPECT_EQ(shipped.area.cars.size(), builtIn.cars.size());
    EXPECT_EQ(shipped.area.specialCars.size(), builtIn.specialCars.size());
    EXPECT_EQ(shipped.area.track.racePoints.size(), builtIn.track.racePoints.size());
    EXPECT_EQ(shipped.area.track.maxCarsOnTrack, 1);
    EXPECT_EQ(shipped.area.rewards.crateSpawnFrequency, 30);
    EXPECT_EQ(shipped.area.rewards.chest.refreshTimes, (std::vector<int>{30, 60}));
    EXPECT_EQ(shipped.area.rewards.chest.rewardMultips.size(), 2u);
}

TEST(AreaFile, TheShippedSecondAreaIsAnAreaOfItsOwn) {
    AreaLoadResult second = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "a2_main.json");
    // This check carries the rest: a file that cannot be read would give the built-in area and a
    // problem, and the comparisons below would then be made against the wrong area.
    EXPECT_TRUE(second.problems.empty()) << Listed(second);
    const AreaData& a2 = second.area;
    const AreaData main = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json").area;
    EXPECT_EQ(a2.scene, "A2_Main");
    EXPECT_EQ(a2.filenameSuffix, "A2");
    EXPECT_FALSE(a2.levelSetting.unlocked);
    EXPECT_TRUE(main.levelSetting.unlocked);
    EXPECT_TRUE(a2.look.active);
    EXPECT_FALSE(main.look.active);
    EXPECT_NE(a2.track.racePoints, main.track.racePoints);
    EXPECT_NE(a2.parking.spotsPerRow, main.parking.spotsPerRow);
    // Calling front() on an empty vector is undefined, so both areas need at least one car. The
    // parser keeps to that by answering an empty cars list with the built-in one.
    EXPECT_NE(a2.cars.front().startPrice, main.cars.front().startPrice);
    EXPECT_NE(a2.background, main.background);
    EXPECT_NE(a2.track.colours.kerb, main.track.colours.kerb);
    // A further shipped area changes this count, and needs it updated.
    EXPECT_EQ(scenes::LoadShippedAreas().size(), 2u);
}

TEST(AreaFile, AMissingFileGivesTheBuiltInArea) {
    testing_support::TempFolder folder;
    AreaLoadResult result = scenes::LoadAreaFile(folder.path() / "nowhere.json");
    EXPECT_TRUE(result.usedDefaults);
    // ASSERT stops the test here if the list is empty, before problems[0] is read.
    ASSERT_EQ(result.problems.size(), 1u);
    // The expected path is joined the same way as the one passed in, so the separators match on
    // every platform.
    EXPECT_EQ(result.problems[0], "cannot read " + (folder.path() / "nowhere.json").string());
    EXPECT_EQ(result.area.cars.size(), scenes::DefaultArea().cars.size());
}

TEST(AreaFile, TextThatIsNoJsonObjectGivesTheBuiltInArea) {
    // Covers no text at all, an object cut short, valid JSON of the wrong kind (a list and a
    // string), and a syntax error inside a list. In the last one the cars key can be recognised,
    // yet nothing of the text is used: a syntax error anywhere rejects the whole file.
    for (const char* text : {"", "{\"scene\": ", "[1, 2]", "\"Main\"", "{\"cars\": [} "}) {
        AreaLoadResult result = ParseAreaText(text);
        EXPECT_TRUE(result.usedDefaults) << text;
        EXPECT_TRUE(Names(result, "the file is not a JSON object")) << text << Listed(result);
        EXPECT_EQ(result.area.scene, "Main") << text;
    }
    testing_support::TempFolder folder;
    // The unnamed stream closes the file at the end of this statement, before the next one reads
    // it. The file route must give the same fallback as the text route above.
    std::ofstream(folder.path() / "broken.json") << "{ not json";
    EXPECT_TRUE(scenes::LoadAreaFile(folder.path() / "broken.json").usedDefaults);
}

TEST(AreaFile, AnAreaNamesItsOwnSaveFile) {
    // The suffix mixes capitals, small letters, digits, an underscore and a hyphen, which are the
    // kinds of character the parser accepts here.
    AreaLoadResult result = ParseAreaText(R"({"scene": "A2_Main", "filenameSuffix": "A2_b-3"})");
    EXPECT_TRUE(result.problems.empty()) << Listed(result);
    EXPECT_EQ(result.area.filenameSuffix, "A2_b-3");
    EXPECT_EQ(scenes::DefaultArea().filenameSuffix, "") << "the first area keeps \"data.txt\"";
}

TEST(AreaFile, AnEmptyObjectIsTheBuiltInAreaWithoutComplaint) {
    AreaLoadResult result = ParseAreaText("{}");
    // The flag tells that the file as a whole was unusable, not that values were filled in. Here
    // every value is a built-in one, yet the flag stays false because the text was a proper
    // object. Fields that are left out are no problem either; only wrong ones are reported.
    EXPECT_FALSE(result.usedDefaults);
    EXPECT_TRUE(result.problems.empty()) << Listed(result);
    EXPECT_EQ(result.area.cars.size(), 30u);
    EXPECT_FLOAT_EQ(result.area.cameraSize, scenes::DefaultArea().cameraSize);
}

// One wrong field each: the problem it is named by, and the value that stays in its place.
struct BadField {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    // A complete JSON text with a single mistake, since the test expects exactly one problem from
    // it.
    const char* text;
    // Compared word for word, so changing a message or a range in the parser means changing it
    // here too.
    const char* problem;
    // Gets the parsed area and returns true if the bad value did not get in. It may also check
    // that good neighbours were kept.
    std::function<bool(const AreaData&)> keptDefault;
};

// Holds no state of its own; it only ties the BadField rows to the test body below.
class AreaFileProblems : public ::testing::TestWithParam<BadField> {};

TEST_P(AreaFileProblems, AreNamedAndFallBackToTheBuiltInValue) {
    const BadField& c = GetParam();
    AreaLoadResult result = ParseAreaText(c.text);
    EXPECT_FALSE(result.usedDefaults);
    EXPECT_TRUE(Names(result, c.problem)) << Listed(result);
    // Exactly one problem: the mistake must not be reported twice, nor set off complaints about
    // fields that depend on it.
    EXPECT_EQ(result.problems.size(), 1u) << Listed(result);
    EXPECT_TRUE(c.keptDefault(result.area));
}

// At namespace scope the lambdas below can use it without capturing it. They run only with the
// tests, after it has been initialised.
const AreaData kBuiltIn = scenes::DefaultArea();

// How much falls back depends on the field. A bad car costs only itself: with {"startPrice": 7}
// followed by 5, the list keeps two cars and the first still costs 7. A list of points is replaced
// whole, even if just one point is wrong. Values that only make sense together go back together:
// minTime 90 with maxTime 30 becomes 30 and 90, and three chest waits against two multipliers
// return to the built-in two steps.
INSTANTIATE_TEST_SUITE_P(
    Fields, AreaFileProblems,
    ::testing::Values(
        BadField{"SceneNotText", R"({"scene": 5})", "scene should be a text",
                 [](const AreaData& a) { return a.scene == "Main"; }},
        BadField{"CameraNotObject", R"({"camera": 3})", "camera should be an object",
                 [](const AreaData& a) { return a.cameraSize == kBuiltIn.cameraSize; }},
        BadField{"CameraSizeNotNumber", R"({"camera": {"orthographicSize": "big"}})",
                 "camera.orthographicSize should be a number from 1 to 100",
                 [](const AreaData& a) { return a.cameraSize == kBuiltIn.cameraSize; }},
        BadField{"BackgroundNotColour", R"({"camera": {"background": "green"}})",
                 "camera.background should be a colour like \"#3f9b57\"",
                 [](const AreaData& a) { return a.background == kBuiltIn.background; }},
        BadField{"BackgroundBadHex", R"({"camera": {"background": "#12345g"}})",
                 "camera.background should be a colour like \"#3f9b57\"",
                 [](const AreaData& a) { return a.background == kBuiltIn.background; }},
        BadField{
            "PriceMultiplierTooSmall", R"({"economy": {"priceMultiplier": 0.5}})",
            "economy.priceMultiplier should be a number from 1 to 10",
            [](const AreaData& a) { return a.economy.priceMultiplier == kBuiltIn.economy.priceMultiplier; }},
        BadField{"BonusNegative", R"({"economy": {"earningsPercentageIncrease": -5}})",
                 "economy.earningsPercentageIncrease should be a number from 0 to 1000",
                 [](const AreaData& a) { return a.economy.earningsPercentageIncrease == 10; }},
        BadField{"SpeedUpTooLong", R"({"boosts": {"hypermodeDuration": 7200}})",
                 "boosts.hypermodeDuration should be a number from 1 to 3600",
                 [](const AreaData& a) { return a.boosts.hypermodeDuration == 60; }},
        BadField{"CarsEmpty", R"({"cars": []})", "cars should be a list of car levels",
                 [](const AreaData& a) { return a.cars.size() == 30; }},
        BadField{"CarNotObject", R"({"cars": [{"startPrice": 7}, 5]})", "cars[1] should be an object",
                 [](const AreaData& a) { return a.cars.size() == 2 && a.cars[0].startPrice == 7; }},
        BadField{"LapTooShort", R"({"cars": [{"lapSeconds": 0.1}]})",
                 "cars[0].lapSeconds should be a number from 0.5 to 600",
                 [](const AreaData& a) { return a.cars.size() == 1 && a.cars[0].lapSeconds == 6; }},
        BadField{"SpecialCarsNotList", R"({"specialCars": {}})", "specialCars should be a list",
                 [](const AreaData& a) { return a.specialCars.size() == kBuiltIn.specialCars.size(); }},
        BadField{
            "TooFewRacePoints", R"({"track": {"racePoints": [[0, 0], [1, 0], [1, 1]]}})",
            "track.racePoints should be a list of at least 4 points [x, y]",
            [](const AreaData& a) { return a.track.racePoints.size() == kBuiltIn.track.racePoints.size(); }},
        BadField{
            "RacePointNotPair", R"({"track": {"racePoints": [[0, 0], [1, 0], [1, 1], [0]]}})",
            "track.racePoints should be a list of at least 4 points [x, y]",
            [](const AreaData& a) { return a.track.racePoints.size() == kBuiltIn.track.racePoints.size(); }},
        BadField{"TooManyPlaces", R"({"track": {"maxCarsOnTrack": 11}})",
                 "track.maxCarsOnTrack should be a number from 0 to 10",
                 [](const AreaData& a) { return a.track.maxCarsOnTrack == 1; }},
        BadField{"StartNotPoint", R"({"track": {"start": {"position": [1]}}})",
                 "track.start.position should be a pair of numbers [x, y]",
                 [](const AreaData& a) { return a.track.start.position == kBuiltIn.track.start.position; }},
        BadField{"GaugeSpriteNotText", R"({"track": {"gauge": {"arrowFill": 1}}})",
                 "track.gauge.arrowFill should be a text",
                 [](const AreaData& a) { return a.track.gauge.arrowFill == "arrow_fill"; }},
        BadField{"TooManySpotsPerRow", R"({"parking": {"spotsPerRow": 7}})",
                 "parking.spotsPerRow should be a number from 1 to 6",
                 [](const AreaData& a) { return a.parking.spotsPerRow == 3; }},
        BadField{"SaveSuffixLeavesTheFolder", R"({"filenameSuffix": "/../../x"})",
                 "filenameSuffix should be at most 32 letters, digits, '_' or '-'",
                 [](const AreaData& a) { return a.filenameSuffix.empty(); }},
        BadField{"RewardWaitEmpty", R"({"rewards": {"minTime": 90, "maxTime": 30}})",
                 "rewards.maxTime should be above minTime",
                 [](const AreaData& a) { return a.rewards.minTime == 30 && a.rewards.maxTime == 90; }},
        BadField{"TruckPaysLessAtMostThanAtLeast",
                 R"({"rewards": {"goldTruck": {"earnPercentageMin": 60, "earnPercentageMax": 20}}})",
                 "rewards.goldTruck.earnPercentageMax should not be below earnPercentageMin",
                 [](const AreaData& a) {
                     // Both ends are restored, not just the one named in the message. Keeping the
                     // minimum of 60 beside the built-in maximum of 50 would leave the range
                     // upside down again.
                     return a.rewards.goldTruck.earnPercentageMin == 10 &&
                            a.rewards.goldTruck.earnPercentageMax == 50;
                 }},
        BadField{"ChestWaitNotWholeSeconds", R"({"rewards": {"chest": {"refreshTimes": [30.5, 60]}}})",
                 "rewards.chest.refreshTimes should be a list of whole seconds from 1 to 86400",
                 [](const AreaData& a) {
                     // The 60 is a valid wait, but it goes too: the list is taken whole or not at
                     // all, so 30.5 brings back all the built-in waits.
                     return a.rewards.chest.refreshTimes == kBuiltIn.rewards.chest.refreshTimes;
                 }},
        BadField{"ChestStepsUneven",
                 R"({"rewards": {"chest": {"refreshTimes": [30, 60, 90], "rewardMultips": [1, 2]}}})",
                 "rewards.chest.refreshTimes, rewardMultips and sprites should have one entry per step each",
                 [](const AreaData& a) { return a.rewards.chest.refreshTimes.size() == 2; }},
        BadField{"SaveSuffixNotText", R"({"filenameSuffix": 2})", "filenameSuffix should be a text",
                 [](const AreaData& a) { return a.filenameSuffix.empty(); }},
        BadField{"UnlockedNotBool", R"({"levelSetting": {"unlocked": 1}})",
                 "levelSetting.unlocked should be true or false",
                 [](const AreaData& a) { return a.levelSetting.unlocked; }},
        BadField{"KerbNotColour", R"({"track": {"colors": {"kerb": "blue"}}})",
                 "track.colors.kerb should be a colour like \"#3f9b57\"",
                 [](const AreaData& a) { return a.track.colours.kerb == kBuiltIn.track.colours.kerb; }},
        BadField{"LookListNotList", R"({"look": {"materials": {}}})", "look.materials should be a list",
                 [](const AreaData& a) { return a.look.materials.empty(); }},
        BadField{"LookChangeWithoutPicture", R"({"look": {"ui": [{"image": "LevelBadge"}]}})",
                 "look.ui[0] should name a image and a sprite",
                 [](const AreaData& a) { return a.look.images.empty(); }}),
    [](const ::testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

// Where the table above has one mistake per text, this text has three in three different objects,
// each beside a good value. It shows that one problem neither ends the reading nor spoils its
// neighbours.
TEST(AreaFile, EveryProblemIsNamedAndTheGoodValuesAroundThemAreUsed) {
    AreaLoadResult result = ParseAreaText(R"({
        "scene": "A2_Main",
        "camera": {"orthographicSize": 0, "background": "#102030"},
        "economy": {"carIncome": "lots", "shopMultiplier": 1.3},
        "track": {"maxCarsOnTrack": 3, "lineWidth": 99}
    })");
    EXPECT_FALSE(result.usedDefaults);
    // The three are the camera size 0, below its minimum of 1; carIncome, which is a text; and
    // lineWidth 99, above its maximum of 5.
    EXPECT_EQ(result.problems.size(), 3u) << Listed(result);
    EXPECT_TRUE(Names(result, "camera.orthographicSize should be a number from 1 to 100"));
    // The upper limit is expected in exponent form, so this line also depends on how the parser
    // prints large numbers.
    EXPECT_TRUE(Names(result, "economy.carIncome should be a number from 0 to 1e+300"));
    EXPECT_TRUE(Names(result, "track.lineWidth should be a number from 0.1 to 5"));
    EXPECT_EQ(result.area.scene, "A2_Main");
    // Each pair of hex digits is one channel divided by 255: 10, 20 and 30 in hex are 16, 32 and
    // 48. The colour has no alpha digits, so alpha is 1.
    EXPECT_EQ(result.area.background, (engine::Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
    // 1.3 has no exact binary form, hence a comparison with tolerance.
    EXPECT_FLOAT_EQ(result.area.economy.shopMultiplier, 1.3f);
    EXPECT_EQ(result.area.track.maxCarsOnTrack, 3);
    // The rejected "lots" leaves the built-in income of 50, while shopMultiplier from the same
    // object is taken from the file.
    EXPECT_DOUBLE_EQ(result.area.economy.carIncome, 50);
}

}  // namespace
