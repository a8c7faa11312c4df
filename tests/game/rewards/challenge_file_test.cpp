// The challenge file: what it holds and in what form, a state written and read back whatever the
// configuration became, failed writes that keep the last good file, and files that cannot be used.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "challenge_engine_fixture.h"
#include "game/rewards/challenges/challenge_json.h"
#include "support/faulty_file_system.h"

namespace {

using game::StatOptions;
using game::challenges::DataController;
using testing_support::ChallengeEngineTest;
using testing_support::FaultyFileSystem;
using testing_support::FileCall;
using testing_support::MakeChallenge;
using testing_support::MakeConfiguration;
using testing_support::MakeMainReward;

// Binary mode returns the bytes exactly as stored, which the comparisons with earlier contents
// need. A file that cannot be opened reads as an empty string, so a test that needs a real file
// has to check for that itself.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes are on hand before the engine is started on them.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Takes an ordered document because a plain nlohmann::json sorts its keys; here the list keeps the
// order of the text, so comparing it checks order as well as presence.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

class ChallengeFile : public ChallengeEngineTest {
  protected:
    // The prefix goes into every name, so a test can tell which configuration a slot or main
    // reward was drawn from. Three challenges compete for two slots, so one is left out of each
    // draw.
    static game::ChallengeData Configuration(const std::string& prefix) {
        game::ChallengeData data = MakeConfiguration(
            {MakeChallenge(prefix + "A", "CarMerged", 2, "CurrencyReward", 10, 4),
             MakeChallenge(prefix + "B", "LapDriven", 10.5), MakeChallenge(prefix + "C", "CarBought", 3)},
            2);
        data.mainRewardActive = true;
        data.mainRewards = {MakeMainReward(prefix + "Main", 10)};
        return data;
    }
    // A state with a resting slot, progress on the other and points towards the main reward.
    void PlayABit() {
        // Which two challenges were drawn is not assumed: all three stats are reported and both
        // slots are collected. Two merges reach the goal of 2, while 4 laps of 10.5 and 1 purchase
        // of 3 stay short, so the rest that follows a claim depends on the merge slot being drawn.
        // The fixture's fixed seed makes that draw repeatable.
        Start(Configuration("Old "));
        Report(StatOptions::CarMerged, 2);
        Report(StatOptions::LapDriven, 4);
        Report(StatOptions::CarBought, 1);
        for (int i = 0; i < 2; ++i) Manager::CollectDailyChallenge(i);
        ASSERT_TRUE(Slot(0).coolDownActive || Slot(1).coolDownActive);
        ASSERT_GT(Data().mainRewardProgress, 0);
    }
};

TEST_F(ChallengeFile, AStateReadBackIsTheStateWrittenEvenAfterTheConfigurationChanged) {
    PlayABit();
    Manager::SaveChallengeData();
    // The serialised text stands in for the whole state, so one comparison covers every field that
    // is written.
    const std::string written = game::ToJsonText(Data());

    // Restart drops the state in memory, so what the next start holds must have come from the file
    // and not from the earlier play.
    Restart();
    Start(Configuration("New "));
    ASSERT_NE(Manager::GetSaveData(), nullptr);
    EXPECT_EQ(game::ToJsonText(Data()), written);
    EXPECT_EQ(Slot(0).challenge.challengeName.substr(0, 4), "Old ") << "drawn slots keep their texts";
    EXPECT_EQ(Data().currentReward.rewardTitle, "Old Main");
}

TEST_F(ChallengeFile, TheFileIsEncryptedIndentedJsonWithEveryFieldInOrder) {
    PlayABit();
    Manager::SaveChallengeData();
    const std::string file = ReadFile(sandbox.ChallengeFile());
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.find('{'), std::string::npos) << "no plain JSON on disk";
    const std::string json = DataController::Decrypt(file);
    // Six characters are an opening brace, a line break and the four spaces of the first indent.
    EXPECT_EQ(json.substr(0, 6), "{\n    ") << "indented";

    const auto document = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(Keys(document),
              (std::vector<std::string>{"activeChallenges", "mainRewardActive", "currentReward",
                                        "mainRewardProgress", "mainRewardAmount", "mainRewardIndex",
                                        "reRollsActive", "reRollsRemaining", "previousReRollResetTime"}));
    const auto& slot = document["activeChallenges"][0];
    EXPECT_EQ(Keys(slot),
              (std::vector<std::string>{"coolDownActive", "challenge", "resetTime", "challengeID",
                                        "completed", "collected", "challengeProgress", "finalChallengeGoal",
                                        "finalRewardValue", "finalSecondValue"}));
    EXPECT_EQ(Keys(slot["challenge"]),
              (std::vector<std::string>{"challengeName", "challengeDescription", "statType", "challengeType",
                                        "goalData", "hasSecondValue", "specificGoalData", "dailyReward",
                                        "mainRewardProgress", "hasUnlockConditions", "unlockConditions"}));
    EXPECT_EQ(Keys(slot["challenge"]["goalData"]),
              (std::vector<std::string>{"goalType", "statValue", "variableGoalType",
                                        "variableGoalModifierType", "variableModifier"}));
    // Keys are compared letter by letter, rewardDecription included. Renaming a field changes the
    // format of the file, and this list has to change with it.
    EXPECT_EQ(Keys(document["currentReward"]),
              (std::vector<std::string>{"goal", "rewardTitle", "rewardDecription", "generalRewardData"}));
    EXPECT_EQ(Keys(document["currentReward"]["generalRewardData"]),
              (std::vector<std::string>{"variableData", "rewardType"}));

    // The times are local times in the packed form: bit 63 set, a negative signed number.
    ASSERT_TRUE(slot["resetTime"].is_number_integer());
    const std::int64_t packed = slot["resetTime"].get<std::int64_t>();
    EXPECT_LT(packed, 0);
    // Unpacking the number must give the very moment the slot holds in memory, so packing loses
    // nothing.
    EXPECT_EQ(platform::DateTime::FromPacked(packed), Slot(0).GetResetTime());
    // The expected moment is a bare day without an hour; a time of day carried into this field
    // would fail the check.
    EXPECT_EQ(platform::DateTime::FromPacked(document["previousReRollResetTime"].get<std::int64_t>()),
              platform::DateTime(2026, 12, 23));
    // The stat is stored by name but the challenge type by number, so reordering the enumerators
    // would change what existing files mean.
    EXPECT_EQ(slot["challenge"]["challengeType"], 0) << "enumerations are numbers";
}

TEST_F(ChallengeFile, AFailedWriteKeepsTheLastGoodFileAndTheStateInMemory) {
    PlayABit();
    Manager::SaveChallengeData();
    const std::string good = ReadFile(sandbox.ChallengeFile());
    // When a lap slot was drawn, this puts the state in memory ahead of the file, so the last
    // comparison can tell a new save from the old contents.
    Report(StatOptions::LapDriven, 1);

    // Each round breaks a different step of the save with a "disk full" error, on a file system of
    // its own, so no failure carries over into the next round.
    for (FileCall failing : {FileCall::Rename, FileCall::Write, FileCall::Fsync}) {
        FaultyFileSystem faulty;
        faulty.FailEvery(failing, ENOSPC);
        // The controller keeps a bare pointer to an object local to this round. It must be set
        // back before the round ends, which is why the checks in between are EXPECT and not
        // ASSERT: an early return would leave it pointing at a destroyed object.
        DataController::fileSystem = &faulty;
        log.Clear();
        EXPECT_FALSE(DataController::Save(Data())) << testing_support::FileCallName(failing);
        EXPECT_TRUE(log.Mentions("Error writing save file!: ")) << testing_support::FileCallName(failing);
        DataController::fileSystem = nullptr;
        EXPECT_EQ(ReadFile(sandbox.ChallengeFile()), good) << "the old file is whole";
        EXPECT_FALSE(std::filesystem::exists(sandbox.ChallengeFile().string() + ".temp"));
    }
    EXPECT_TRUE(DataController::Save(Data())) << "the next save writes what the failed ones could not";
    EXPECT_NE(ReadFile(sandbox.ChallengeFile()), good);
}

TEST_F(ChallengeFile, AFileThatCannotBeUsedGivesFreshChallengesAndIsKeptAside) {
    // The cases fail at successively later stages: no bytes, bytes that are not the encrypted
    // form, decrypted text that is not JSON, JSON whose slot list is a number, and a slot at
    // position 0 that claims the ID 1.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not encrypted", "this is no challenge file"},
        {"not JSON", DataController::Encypt("activeChallenges: none")},
        {"no state", DataController::Encypt(R"({"activeChallenges": 3})")},
        {"slots out of order", DataController::Encypt(R"({"activeChallenges": [{"challengeID": 1}]})")},
    };
    for (const auto& [what, text] : cases) {
        Fresh();
        // The mark makes this a later launch, on which a file is expected. Fresh has just deleted
        // it with the other preferences, so it must be set after that call.
        sandbox.preferences.SetInt(Manager::firstLaunchKey, 1);
        // Takes away the copy kept by the previous case, so the check below cannot be answered by
        // an older one.
        std::filesystem::remove(sandbox.ChallengeFile().string() + ".corrupt");
        WriteFile(sandbox.ChallengeFile(), text);
        log.Clear();
        Start(Configuration("Fresh "));
        ASSERT_NE(Manager::GetSaveData(), nullptr) << what;
        EXPECT_EQ(Data().activeChallenges.size(), 2u) << what;
        EXPECT_TRUE(log.Mentions("Error loading save file!: ")) << what;
        EXPECT_TRUE(log.Contains("The challenge file is unreadable: starting new daily challenges")) << what;
        EXPECT_EQ(ReadFile(sandbox.ChallengeFile().string() + ".corrupt"), text) << what << ": kept aside";
        EXPECT_NE(ReadFile(sandbox.ChallengeFile()), text) << what << ": the fresh state is saved";
    }
}

TEST_F(ChallengeFile, AMissingFileAfterTheFirstLaunchGivesFreshChallenges) {
    // The mark without a file stands for a player whose file was lost, which the log must report,
    // unlike a true first launch.
    sandbox.preferences.SetInt(Manager::firstLaunchKey, 1);
    Start(Configuration(""));
    ASSERT_NE(Manager::GetSaveData(), nullptr);
    EXPECT_TRUE(log.Contains("The challenge file is missing: starting new daily challenges"));
    EXPECT_TRUE(std::filesystem::exists(sandbox.ChallengeFile()));
}

TEST_F(ChallengeFile, AFirstLaunchMakesTheStateSavesItAndMarksThePreferences) {
    Start(Configuration(""));
    EXPECT_TRUE(std::filesystem::exists(sandbox.ChallengeFile()));
    EXPECT_EQ(sandbox.preferences.GetInt(Manager::firstLaunchKey), 1);
    EXPECT_FALSE(log.Mentions("starting new daily challenges")) << "nothing was lost";
    EXPECT_TRUE(log.Mentions("Starting SaveChallenges! first challenge:"));
    EXPECT_TRUE(
        log.Contains("InitChallenges! reward index:0 ChallengeData.Instance.mainRewardRandomOrder:False"));
}

TEST_F(ChallengeFile, AFileFoundWithoutTheFirstLaunchMarkIsTakenNotWrittenOver) {
    PlayABit();
    Manager::SaveChallengeData();
    const std::string written = game::ToJsonText(Data());
    // Only the mark goes; the file stays, since Restart clears memory alone. Fresh would have
    // removed both.
    sandbox.preferences.DeleteAll();
    Restart();
    Start(Configuration("New "));
    EXPECT_EQ(game::ToJsonText(Data()), written);
}

}  // namespace
