// The area log's file form.
#include "game/areas/level_save_data.h"

#include <cstdio>

#include "game/persistence/json_members.h"
#include "game/persistence/save_file_error.h"

namespace game {
namespace {

using json_members::Json;
using json_members::ObjectReader;

// A log this long means years of focus changes without a visit; a longer one is damage.
constexpr std::size_t kMaxAreas = 1000;
constexpr std::size_t kMaxEntries = 1'000'000;

// Writes one area's log as {"list": [{"dateTimeString": ..., "focus": ...}], "hyperModeLeft":
// ...}. The member names must match those in ReadCollection, or saved logs no longer load.
Json CollectionJson(const LevelDataCollection& collection) {
    // Made as an array from the start, so an area without entries is written as [] and not as
    // null.
    Json list = Json::array();
    for (const LevelData& entry : collection.list) {
        Json item = Json::object();
        item["dateTimeString"] = entry.dateTimeString;
        item["focus"] = entry.focus;
        list.push_back(std::move(item));
    }
    Json value = Json::object();
    value["list"] = std::move(list);
    value["hyperModeLeft"] = json_members::FloatJson(collection.hyperModeLeft);
    return value;
}

// The counterpart of CollectionJson for one area. Entries keep their order in the file, which
// matters because FocusChanged appends each new moment at the end.
LevelDataCollection ReadCollection(const Json& value, const std::string& path) {
    const ObjectReader reader(value, path);
    LevelDataCollection collection;
    reader.ReadList("list", collection.list, kMaxEntries, [](const Json& item, const std::string& itemPath) {
        const ObjectReader entry(item, itemPath);
        LevelData data;
        entry.Read("dateTimeString", data.dateTimeString);
        entry.Read("focus", data.focus);
        return data;
    });
    reader.Read("hyperModeLeft", collection.hyperModeLeft);
    return collection;
}

}  // namespace

std::string ToJsonText(const LevelSaveData& data) {
    // The map is stored as two parallel arrays: the area at keys[i] owns the log at values[i]. Two
    // areas A and B give "keys": ["A", "B"] and two objects under "values" in the same order.
    Json keys = Json::array(), values = Json::array();
    for (const auto& [scene, collection] : data.levelData) {
        keys.push_back(scene);
        values.push_back(CollectionJson(collection));
    }
    Json dictionary = Json::object();
    dictionary["keys"] = std::move(keys);
    dictionary["values"] = std::move(values);
    Json document = Json::object();
    document["levelData"] = std::move(dictionary);
    return json_members::Dump(document, 4);
}

void FromJsonText(std::string_view text, LevelSaveData& data) {
    const Json document = json_members::ParseObject(text);
    const ObjectReader root(document, "");
    // Everything is read into a local first, so an exception on the way leaves the caller's `data`
    // as it was.
    LevelSaveData read;
    // A missing or null "levelData" is no error: the result is an empty log, and LoadLevelData
    // then adds an empty entry for each area.
    if (const Json* dictionary = root.Find("levelData"); dictionary != nullptr && !dictionary->is_null()) {
        const ObjectReader lists(*dictionary, "levelData");
        std::vector<std::string> keys;
        std::vector<LevelDataCollection> values;
        lists.ReadList("keys", keys, kMaxAreas, [](const Json& key, const std::string& path) {
            return json_members::AsString(key, path);
        });
        lists.ReadList("values", values, kMaxAreas, ReadCollection);
        // Unequal lengths mean the pairs can't be trusted, and the loop below indexes both lists
        // by the keys' count. Two keys with one value throw here.
        if (keys.size() != values.size())
            throw SaveFileError("there are " + std::to_string(keys.size()) + " keys and " +
                                std::to_string(values.size()) +
                                " values after deserialization. Make sure that both key and value types are "
                                "serializable.");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Checked before adding, so a repeated name refuses the whole file instead of one log
            // silently standing for both.
            if (read.levelData.ContainsKey(keys[i]))
                throw SaveFileError("the area \"" + keys[i] + "\" is in the log twice");
            read.levelData.Add(keys[i], std::move(values[i]));
        }
    }
    data = std::move(read);
}

// Gives month/day and time without the year, for the log line in LoadLevelData; 7 March at 9:05:02
// becomes "03/07 09:05:02". The file keeps `dateTimeString` instead.
std::string LogMoment(platform::DateTime moment) {
    // The usual text takes 14 characters and the terminator; snprintf cuts off whatever would pass
    // the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d:%02d", moment.Month(), moment.Day(), moment.Hour(),
                  moment.Minute(), moment.Second());
    return text;
}

}  // namespace game
