/*
 * Reads the settings over built-in defaults. A problem adds a line to the result and leaves the
 * default in place, so the caller gets a full set of settings even when the file is missing or
 * malformed.
 */
#include "scenes/game_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/desktop_store_opener.h"
#include "scenes/area_data.h"

namespace scenes {

GameSettingsResult LoadGameSettings(const std::filesystem::path& file) {
    GameSettingsResult result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.problems.push_back("cannot read " + file.string());
        return result;
    }
    // The false turns exceptions off: malformed text comes back as a discarded value, and the next
    // check also turns down valid JSON of another kind, such as a list.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        result.problems.push_back(file.filename().string() + " is not a JSON object");
        return result;
    }
    // A missing key keeps the default without a report.
    if (auto store = parsed.find("storePage"); store != parsed.end()) {
        if (store->is_string() && platform::IsOpenableStoreAddress(store->get<std::string>()))
            result.settings.storePage = store->get<std::string>();
        else
            result.problems.push_back("storePage must be an http, https or market address without spaces");
    }
    return result;
}

GameSettings ShippedGameSettings() {
    GameSettingsResult loaded = LoadGameSettings(AssetsFolder() / "settings.json");
    for (const std::string& problem : loaded.problems) engine::Log::Error("Game settings: " + problem);
    return loaded.settings;
}

}  // namespace scenes
