// The shape of the protocol on the shipped first area: the keys of `state` as the README lists
// them, and presses that must not land where something is not.
#include "scenario_fixture.h"

namespace scenario {
namespace {

using Protocol = ScenarioTest;

// Lists the keys in the order they were written. That needs ordered_json: the plain json type
// sorts its keys, and a check of the order would then pass or fail for the wrong reason.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(Protocol, StateHasTheReadmesKeysInItsOrder) {
    Start();
    Run("tap buy");
    // Parsed from the text into ordered_json to keep the order of the keys. The dumps compared
    // below are stricter than comparing values: they also fix the order inside each object and
    // tell 0.0 from 0, which compare equal as numbers.
    nlohmann::ordered_json s = nlohmann::ordered_json::parse(commands().StateJson());
    EXPECT_EQ(Keys(s),
              (std::vector<std::string>{
                  "scene",         "balance",      "pending",      "lifetime",      "incomePerSecond",
                  "level",         "exp",          "carsOwned",    "carsPurchased", "highestCarLevel",
                  "unlockedCars",  "bestCarLevel", "bestCarPrice", "uiIsOpen",      "hypermode",
                  "freeCar",       "popups",       "track",        "spots",         "notices",
                  "save",          "challenges",   "tutorial",     "spinner",       "settings",
                  "notifications", "vibrations",   "rating",       "testPanel",     "shop",
                  "areas",         "loading",      "earnings",     "rewards",       "cardFlip"}));
    EXPECT_EQ(s["hypermode"].dump(), R"({"running":false,"left":0.0,"display":"","extension":false})");
    EXPECT_EQ(Keys(s["freeCar"]), (std::vector<std::string>{"available", "cooldown"}));
    EXPECT_EQ(Keys(s["balance"]), (std::vector<std::string>{"m", "e", "text"}));
    EXPECT_EQ(s["track"].dump(), R"({"max":1,"current":0,"racers":0,"full":false})");
    // The one purchase above stands on the first spot as a car of level 0, and the next spot is
    // still empty.
    EXPECT_EQ(
        s["spots"][0].dump(),
        R"({"index":0,"unlocked":true,"taken":true,"car":{"level":0,"racing":false,"wrapped":false,"merging":false}})");
    EXPECT_EQ(s["spots"][1]["car"], nullptr);
    // Nothing has asked for a save yet, neither the command nor a loss of focus, hence no file on
    // disk and no time.
    EXPECT_EQ(s["save"].dump(), R"({"file":"data.txt","onDisk":false,"loaded":true,"savedAt":null})");
    EXPECT_EQ(Keys(s["shop"]), (std::vector<std::string>{"open", "rows", "badge", "scroll"}));
    EXPECT_EQ(s["shop"]["rows"].size(), 30u) << "a row per car level";
    // Row 1 is the second car level, one above the car just bought, so it shows a price while
    // still locked.
    nlohmann::ordered_json row = s["shop"]["rows"][1];
    EXPECT_EQ(Keys(row), (std::vector<std::string>{"level", "price", "buyable", "overlay", "locked",
                                                   "discount", "free"}));
    EXPECT_EQ(row["level"], 1);
    EXPECT_EQ(row["price"]["text"], "600");
    EXPECT_EQ(row["locked"], true);
    EXPECT_EQ(s["areas"].dump(), R"([{"scene":"Main","unlocked":true,"button":false,"badge":false},)"
                                 R"({"scene":"A2_Main","unlocked":false,"button":false,"badge":false}])");
    EXPECT_EQ(s["loading"], false);
    EXPECT_EQ(s["earnings"].dump(),
              R"({"open":false,"amount":{"m":0.0,"e":0,"text":"0"},"type":"Idle","doubled":false})");
}

TEST_F(Protocol, ADragOntoALockedSpotIsRefusedAndNothingMoves) {
    Start();
    Run("tap buy");
    Run("tap buy");
    Run("seconds 1");
    nlohmann::json before = State();
    // If spot 6 were open the refusals below would test nothing, so the test stops here.
    ASSERT_FALSE(before["spots"][6]["unlocked"]);
    // The locked spot is tried as the target, as the source and for a recall; each must give the
    // same answer.
    EXPECT_EQ(Run("drag spot:0 spot:6", true).text, "error: spot 6 is locked");
    EXPECT_EQ(Run("drag spot:6 spot:0", true).text, "error: spot 6 is locked");
    EXPECT_EQ(Run("tap recall:6", true).text, "error: spot 6 is locked");
    // Gives a move or merge started by mistake the time to show in the spots before they are
    // compared.
    Run("seconds 1");
    nlohmann::json after = State();
    EXPECT_EQ(after["spots"], before["spots"]) << "no car moved, none merged";
    // Two purchases alone leave the experience at 0.
    EXPECT_EQ(after["exp"], 0);
}

TEST_F(Protocol, ThePopupButtonsAnswerThatNoPopupIsOpen) {
    Start();
    // The button's name is added to the message, since all three share one expected answer and a
    // failure would not tell which one it was.
    for (const char* button : {"close", "video", "collect"})
        EXPECT_EQ(Run(std::string("tap ") + button, true).text, "error: no popup is open") << button;
}

}  // namespace
}  // namespace scenario
