#pragma once
// The area log: for every area, the moments the app gained or lost focus since its earnings were
// last read, and the speed-up time it had left when the app last lost focus there. It lives in
// "/LevelData" (JSON, packed and encrypted by SaveDataUtility) and tells an area, when it opens,
// how long the player was away and how long elsewhere in the game.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/serializable_dictionary.h"
#include "platform/date_time.h"

namespace game {

struct LevelData {
    // The moment in the packed 64-bit form (DateTime::ToPacked), a number despite its name.
    std::int64_t dateTimeString = 0;
    bool focus = false;  // true: the app gained focus then; false: it lost it

    LevelData() = default;
    LevelData(platform::DateTime moment, bool focus_) : dateTimeString(moment.ToPacked()), focus(focus_) {}
    platform::DateTime Moment() const { return platform::DateTime::FromPacked(dateTimeString); }
};

struct LevelDataCollection {
    std::vector<LevelData> list;  // oldest first
    float hyperModeLeft = 0;
};

using DictionaryOfStringAndDataList = SerializableDictionary<std::string, LevelDataCollection>;

struct LevelSaveData {
    DictionaryOfStringAndDataList levelData;  // by scene name
};

// {"levelData": {"keys": [...], "values": [{"list": [{"dateTimeString", "focus"}...], "hyperModeLeft"}]}}
std::string ToJsonText(const LevelSaveData& data);
// Throws SaveFileError for a text that is no area log; `data` is left as it was then.
void FromJsonText(std::string_view text, LevelSaveData& data);

// "MM/dd HH:mm:ss", as the log's lines show a moment.
std::string LogMoment(platform::DateTime moment);

}  // namespace game
