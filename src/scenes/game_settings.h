#pragma once
// Settings of the whole game rather than of one area, from assets/settings.json:
//   "storePage"  the address the rating prompt opens (a web or store address)
#include <filesystem>
#include <string>
#include <vector>

namespace scenes {

struct GameSettings {
    std::string storePage = "market://details?id=io.carmerge.game";
};

struct GameSettingsResult {
    GameSettings settings;
    std::vector<std::string> problems;  // each value that was unusable, and why; its default is kept
};

GameSettingsResult LoadGameSettings(const std::filesystem::path& file);
// The shipped file, its problems logged.
GameSettings ShippedGameSettings();

}  // namespace scenes
