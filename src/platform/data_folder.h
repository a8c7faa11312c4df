#pragma once
// The folder where the game keeps its files (saves, preferences, log). Chosen in this order: the path
// the app was given (--data-dir), the environment variable CARMERGE_DATA_DIR, $XDG_DATA_HOME/carmerge/,
// $HOME/.local/share/carmerge/ — the last two are where SDL's pref path points on Linux.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kDataFolderEnvironmentVariable = "CARMERGE_DATA_DIR";
inline constexpr const char* kDataFolderName = "carmerge";

struct DataFolderResult {
    std::filesystem::path path;  // absolute; empty on error
    std::string error;           // why no folder could be had; empty on success

    explicit operator bool() const { return error.empty(); }
};

// Works out where the folder is, without touching the disk. An empty explicit path means "not given".
DataFolderResult LocateDataFolder(const std::filesystem::path& explicitPath = {});

// Locates the folder and creates it (with its parents) when missing.
DataFolderResult OpenDataFolder(const std::filesystem::path& explicitPath = {});

// A file in the folder. The game names its files with a leading slash ("/LevelData"), as if appending
// to a folder string; that slash is dropped so the name stays inside the folder.
std::filesystem::path DataFile(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace platform
