// The challenge file's JSON and the configuration's: the same records, read the same way.
#include "game/rewards/challenges/challenge_json.h"

#include <functional>

#include "game/persistence/json_members.h"
#include "game/persistence/save_file_error.h"
#include "game/rewards/challenges/challenge_data.h"
#include "game/rewards/challenges/challenge_save_data.h"
#include "game/rewards/stat_options.h"

namespace game {
namespace {

using json_members::Json;
using json_members::ObjectReader;

// Far beyond any configuration; a longer list is damage.
constexpr std::size_t kMaxEntries = 1000;

// Written as a 32-bit number, the same type ReadEnum reads into, so a value comes back as the
// enumerator it was.
template <class Enum>
Json EnumJson(Enum value) {
    return static_cast<std::int32_t>(value);
}

// The number starts from the field's present value and is read with 0 and `last` as its bounds, so
// the cast back cannot meet a number without an enumerator. `last` must therefore be the highest
// enumerator: ChallengeTypes::Toggle admits 0 and 1. An enumerator added at the end of a type
// needs the `last` in its callers moved along with it.
template <class Enum>
void ReadEnum(const ObjectReader& reader, const char* name, Enum& field, Enum last) {
    std::int32_t number = static_cast<std::int32_t>(field);
    reader.Read(name, number, 0, static_cast<std::int32_t>(last));
    field = static_cast<Enum>(number);
}

// ---- writing ----

Json ToJson(const VariableData& data) {
    // The keys must match those in ReadVariableData letter for letter; the same holds for each
    // writer here and its reader below. A key renamed on one side only no longer finds its value,
    // and files already saved keep the old one.
    Json json = Json::object();
    json["goalType"] = EnumJson(data.goalType);
    json["statValue"] = data.statValue;
    json["variableGoalType"] = data.variableGoalType;
    json["variableGoalModifierType"] = EnumJson(data.variableGoalModifierType);
    json["variableModifier"] = json_members::FloatJson(data.variableModifier);
    return json;
}

Json ToJson(const UnlockCondition& condition) {
    Json json = Json::object();
    json["conditionType"] = condition.conditionType;
    json["condition"] = EnumJson(condition.condition);
    json["conditionValue"] = json_members::FloatJson(condition.conditionValue);
    return json;
}

Json ToJson(const GeneralRewardData& reward) {
    Json json = Json::object();
    json["variableData"] = ToJson(reward.variableData);
    json["rewardType"] = reward.rewardType;
    return json;
}

Json ToJson(const MainRewardData& reward) {
    Json json = Json::object();
    json["goal"] = reward.goal;
    json["rewardTitle"] = reward.rewardTitle;
    // The key's spelling is part of the file's form and is shared with ReadMainReward, so it has
    // to change in both or in neither.
    json["rewardDecription"] = reward.rewardDecription;
    json["generalRewardData"] = ToJson(reward.generalRewardData);
    return json;
}

Json ToJson(const Challenge& challenge) {
    Json json = Json::object();
    json["challengeName"] = challenge.challengeName;
    json["challengeDescription"] = challenge.challengeDescription;
    json["statType"] = challenge.statType;
    json["challengeType"] = EnumJson(challenge.challengeType);
    json["goalData"] = ToJson(challenge.goalData);
    json["hasSecondValue"] = challenge.hasSecondValue;
    json["specificGoalData"] = ToJson(challenge.specificGoalData);
    // DailyRewardData has a single member, so its object is built in place. The extra level has to
    // stay, because ReadDailyReward looks for generalRewardData inside it.
    Json daily = Json::object();
    daily["generalRewardData"] = ToJson(challenge.dailyReward.generalRewardData);
    json["dailyReward"] = std::move(daily);
    json["mainRewardProgress"] = challenge.mainRewardProgress;
    json["hasUnlockConditions"] = challenge.hasUnlockConditions;
    // Starts as an array, so a challenge without conditions writes an empty list and the reader
    // still finds a list under the key.
    Json conditions = Json::array();
    for (const UnlockCondition& condition : challenge.unlockConditions)
        conditions.push_back(ToJson(condition));
    json["unlockConditions"] = std::move(conditions);
    return json;
}

Json ToJson(const ActiveChallenge& slot) {
    Json json = Json::object();
    json["coolDownActive"] = slot.coolDownActive;
    json["challenge"] = ToJson(slot.challenge);
    // The packed number goes out as it is and ReadSlot hands it back through SetPackedResetTime,
    // so neither side has to interpret the time.
    json["resetTime"] = slot.PackedResetTime();
    json["challengeID"] = slot.challengeID;
    json["completed"] = slot.completed;
    json["collected"] = slot.collected;
    json["challengeProgress"] = slot.challengeProgress;
    json["finalChallengeGoal"] = slot.finalChallengeGoal;
    json["finalRewardValue"] = slot.finalRewardValue;
    json["finalSecondValue"] = slot.finalSecondValue;
    return json;
}

// ---- reading ----

VariableData ReadVariableData(const Json& value, const std::string& path) {
    // `path` is the record's place in the document. ReadNested lengthens it at each level, so an
    // error deep inside a challenge can still say where it was found.
    const ObjectReader reader(value, path);
    VariableData data;
    ReadEnum(reader, "goalType", data.goalType, GoalType::Variable);
    reader.Read("statValue", data.statValue);
    reader.Read("variableGoalType", data.variableGoalType);
    // None is the highest modifier as well as the record's default, so the accepted numbers are 0
    // to 3.
    ReadEnum(reader, "variableGoalModifierType", data.variableGoalModifierType, ModifierType::None);
    reader.Read("variableModifier", data.variableModifier);
    return data;
}

// A nested record, read when present.
template <class T>
void ReadNested(const ObjectReader& reader, const char* name, T& field,
                const std::function<T(const Json&, const std::string&)>& read) {
    // An absent member and a null one both leave the field at its record's default. Callers name T
    // themselves, because it cannot be deduced from a plain function passed where a std::function
    // is expected.
    const Json* member = reader.Find(name);
    if (member != nullptr && !member->is_null()) field = read(*member, reader.PathOf(name));
}

UnlockCondition ReadCondition(const Json& value, const std::string& path) {
    const ObjectReader reader(value, path);
    UnlockCondition condition;
    reader.Read("conditionType", condition.conditionType);
    ReadEnum(reader, "condition", condition.condition, ConditionType::Equals);
    reader.Read("conditionValue", condition.conditionValue);
    return condition;
}

GeneralRewardData ReadGeneralReward(const Json& value, const std::string& path) {
    const ObjectReader reader(value, path);
    GeneralRewardData reward;
    ReadNested<VariableData>(reader, "variableData", reward.variableData, ReadVariableData);
    reader.Read("rewardType", reward.rewardType);
    return reward;
}

DailyRewardData ReadDailyReward(const Json& value, const std::string& path) {
    const ObjectReader reader(value, path);
    DailyRewardData reward;
    ReadNested<GeneralRewardData>(reader, "generalRewardData", reward.generalRewardData, ReadGeneralReward);
    return reward;
}

MainRewardData ReadMainReward(const Json& value, const std::string& path) {
    const ObjectReader reader(value, path);
    MainRewardData reward;
    reader.Read("goal", reward.goal);
    reader.Read("rewardTitle", reward.rewardTitle);
    reader.Read("rewardDecription", reward.rewardDecription);
    ReadNested<GeneralRewardData>(reader, "generalRewardData", reward.generalRewardData, ReadGeneralReward);
    return reward;
}

Challenge ReadChallenge(const Json& value, const std::string& path) {
    const ObjectReader reader(value, path);
    Challenge challenge;
    reader.Read("challengeName", challenge.challengeName);
    reader.Read("challengeDescription", challenge.challengeDescription);
    reader.Read("statType", challenge.statType);
    ReadEnum(reader, "challengeType", challenge.challengeType, ChallengeTypes::Toggle);
    ReadNested<VariableData>(reader, "goalData", challenge.goalData, ReadVariableData);
    reader.Read("hasSecondValue", challenge.hasSecondValue);
    ReadNested<VariableData>(reader, "specificGoalData", challenge.specificGoalData, ReadVariableData);
    ReadNested<DailyRewardData>(reader, "dailyReward", challenge.dailyReward, ReadDailyReward);
    reader.Read("mainRewardProgress", challenge.mainRewardProgress);
    reader.Read("hasUnlockConditions", challenge.hasUnlockConditions);
    // The conditions are read whatever hasUnlockConditions says, just as the writer stores both,
    // so a list that is switched off survives a save and a load.
    reader.ReadList("unlockConditions", challenge.unlockConditions, kMaxEntries, ReadCondition);
    return challenge;
}

ActiveChallenge ReadSlot(const Json& value, const std::string& path) {
    const ObjectReader reader(value, path);
    ActiveChallenge slot;
    reader.Read("coolDownActive", slot.coolDownActive);
    ReadNested<Challenge>(reader, "challenge", slot.challenge, ReadChallenge);
    // The slot takes its time through a setter, so the number is read into a local first; 0 stands
    // if nothing is read into it.
    std::int64_t resetTime = 0;
    reader.Read("resetTime", resetTime);
    slot.SetPackedResetTime(resetTime);
    reader.Read("challengeID", slot.challengeID);
    reader.Read("completed", slot.completed);
    reader.Read("collected", slot.collected);
    reader.Read("challengeProgress", slot.challengeProgress);
    reader.Read("finalChallengeGoal", slot.finalChallengeGoal);
    reader.Read("finalRewardValue", slot.finalRewardValue);
    reader.Read("finalSecondValue", slot.finalSecondValue);
    return slot;
}

// The configuration's members are read one by one, so that one bad member costs only itself.
void Note(std::vector<std::string>& problems, const std::function<void()>& read) {
    // Only SaveFileError is turned into a problem; another exception leaves ReadChallengeData
    // altogether. The work passed in for a list entry appends its record as the last step, so an
    // entry that throws adds a text to `problems` and nothing to the list.
    try {
        read();
    } catch (const SaveFileError& error) {
        problems.emplace_back(error.what());
    }
}

}  // namespace

// Slots are written in the vector's order together with their challengeID. FromJsonText refuses a
// list whose IDs differ from the positions, so the two must agree before a save or the text cannot
// be loaded again.
std::string ToJsonText(const ChallengeSaveData& data) {
    Json document = Json::object();
    Json slots = Json::array();
    for (const ActiveChallenge& slot : data.activeChallenges) slots.push_back(ToJson(slot));
    document["activeChallenges"] = std::move(slots);
    document["mainRewardActive"] = data.mainRewardActive;
    document["currentReward"] = ToJson(data.currentReward);
    document["mainRewardProgress"] = data.mainRewardProgress;
    document["mainRewardAmount"] = data.mainRewardAmount;
    document["mainRewardIndex"] = data.mainRewardIndex;
    document["reRollsActive"] = data.reRollsActive;
    document["reRollsRemaining"] = data.reRollsRemaining;
    document["previousReRollResetTime"] = data.PackedPreviousRerollTime();
    return json_members::Dump(document, 4);
}

// Everything is read into a local state, which is moved into `data` only after the last check. An
// error on the way leaves the caller's state as it was. One bad member rejects the whole text
// here, unlike in ReadChallengeData, where it costs only itself.
void FromJsonText(std::string_view text, ChallengeSaveData& data) {
    const Json document = json_members::ParseObject(text);
    const ObjectReader file(document, {});
    ChallengeSaveData read;
    file.ReadList("activeChallenges", read.activeChallenges, kMaxEntries, ReadSlot);
    file.Read("mainRewardActive", read.mainRewardActive);
    ReadNested<MainRewardData>(file, "currentReward", read.currentReward, ReadMainReward);
    file.Read("mainRewardProgress", read.mainRewardProgress);
    file.Read("mainRewardAmount", read.mainRewardAmount);
    // The index points into the configuration's main rewards, so it cannot be negative. Only the
    // lower bound is set, because that list is not at hand here.
    file.Read("mainRewardIndex", read.mainRewardIndex, 0);
    file.Read("reRollsActive", read.reRollsActive);
    file.Read("reRollsRemaining", read.reRollsRemaining);
    std::int64_t previous = 0;
    file.Read("previousReRollResetTime", previous);
    read.SetPackedPreviousRerollTime(previous);
    // A slot is found by its index: a list out of order would pay or reroll the wrong one.
    for (size_t i = 0; i < read.activeChallenges.size(); ++i) {
        // Two slots must carry the IDs 0 and 1. The list 1, 0 stops at the first entry with
        // "activeChallenges[0].challengeID is 1, not its index", and a repeated 0, 0 stops at the
        // second.
        if (read.activeChallenges[i].challengeID != static_cast<std::int32_t>(i))
            throw SaveFileError("activeChallenges[" + std::to_string(i) + "].challengeID is " +
                                std::to_string(read.activeChallenges[i].challengeID) + ", not its index");
    }
    data = std::move(read);
}

// Collects problems instead of throwing them: the caller gets whatever could be read and has to
// look at `problems` to learn whether that is everything. A text that does not parse returns at
// once with a single problem and nothing read.
ChallengeDataReading ReadChallengeData(std::string_view json) {
    ChallengeDataReading reading;
    ChallengeData& data = reading.data;
    std::vector<std::string>& problems = reading.problems;
    Json document;
    try {
        document = json_members::ParseObject(json);
    } catch (const SaveFileError& error) {
        problems.emplace_back(error.what());
        return reading;
    }
    const ObjectReader file(document, {});

    // The pool is required, so a missing list and a member of another type share one problem text.
    // An empty list passes without one.
    if (const Json* pool = file.Find("challenges"); pool != nullptr && pool->is_array()) {
        for (size_t i = 0; i < pool->size() && i < kMaxEntries; ++i) {
            // `i` counts the entries of the text, not those kept. If entry 1 of three is refused,
            // entry 2 becomes data.challenges[1], while its problems are still reported under
            // challenges[2].
            const std::string path = "challenges[" + std::to_string(i) + "]";
            Note(problems, [&] {
                Challenge challenge = ReadChallenge((*pool)[i], path);
                // Checked before the push_back, so a challenge whose stat name is unknown never
                // gets into the pool.
                if (!StatOptionsNamed(challenge.statType))
                    throw SaveFileError(path + ".statType \"" + challenge.statType + "\" is no stat");
                data.challenges.push_back(std::move(challenge));
            });
        }
    } else {
        problems.emplace_back("challenges is missing or not a list");
    }
    Note(problems, [&] { file.Read("challengeResetTime", data.challengeResetTime, 0); });
    // The amount is the one setting in this group with an upper bound too, 100; the other numbers
    // are only kept from being negative.
    Note(problems, [&] { file.Read("dailyChallengeAmount", data.dailyChallengeAmount, 0, 100); });
    Note(problems, [&] { file.Read("preventActiveDuplicates", data.preventActiveDuplicates); });
    Note(problems, [&] { file.Read("rerollAvailable", data.rerollAvailable); });
    Note(problems, [&] { file.Read("dailyRerolls", data.dailyRerolls, 0); });
    Note(problems, [&] { file.Read("mainRewardActive", data.mainRewardActive); });
    Note(problems, [&] { file.Read("mainRewardRandomOrder", data.mainRewardRandomOrder); });
    Note(problems, [&] { file.Read("mainRewardRepeatPossible", data.mainRewardRepeatPossible); });
    // This list may be left out. The second Find below tells an absent member, which is no
    // problem, from one that is present but not a list.
    if (const Json* rewards = file.Find("mainRewards"); rewards != nullptr && rewards->is_array()) {
        for (size_t i = 0; i < rewards->size() && i < kMaxEntries; ++i) {
            const std::string path = "mainRewards[" + std::to_string(i) + "]";
            Note(problems, [&] {
                MainRewardData reward = ReadMainReward((*rewards)[i], path);
                // The record's default goal is 0, so an entry that leaves its goal out is refused
                // as well. A goal of at least 1 also gives the panel's progress bar something to
                // divide by.
                if (reward.goal < 1) throw SaveFileError(path + ".goal must be 1 or more");
                data.mainRewards.push_back(std::move(reward));
            });
        }
    } else if (file.Find("mainRewards") != nullptr) {
        problems.emplace_back("mainRewards is not a list");
    }
    // Has to follow the loop, because the list can also be empty when its entries were all
    // refused. With the main reward on and a single entry whose goal is 0, `problems` gains two
    // texts, one for the goal and this one, and the main reward is switched off.
    if (data.mainRewardActive && data.mainRewards.empty()) {
        problems.emplace_back("mainRewardActive is set but there are no mainRewards: the main reward is off");
        data.mainRewardActive = false;
    }
    return reading;
}

}  // namespace game
