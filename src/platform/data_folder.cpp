/*
 * Settles on one absolute folder for the game's files and builds file paths inside it.
 * LocateDataFolder tries the candidates by priority and stops at the first one given;
 * OpenDataFolder calls it, then makes sure the folder exists on disk. File system errors come back
 * as text in the result, so callers test the result before using its path.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

// An unset variable and an empty one mean the same: not given.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

// A relative path is taken from the current directory. The clean-up works on the text alone:
// "/a/b/../c" becomes "/a/c" without asking the disk whether b is a link.
DataFolderResult Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return {{}, "cannot resolve the data folder \"" + path.string() + "\": " + error.message()};
    return {absolute.lexically_normal(), {}};
}

}  // namespace

DataFolderResult LocateDataFolder(const std::filesystem::path& explicitPath) {
    if (!explicitPath.empty()) return Absolute(explicitPath);
    if (auto fromVariable = FromEnvironment(kDataFolderEnvironmentVariable); !fromVariable.empty()) {
        return Absolute(fromVariable);
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdgDataHome = FromEnvironment("XDG_DATA_HOME"); xdgDataHome.is_absolute()) {
        return Absolute(xdgDataHome / kDataFolderName);
    }
    if (auto home = FromEnvironment("HOME"); !home.empty()) {
        return Absolute(home / ".local" / "share" / kDataFolderName);
    }
    return {{},
            std::string("no data folder: none of --data-dir, ") + kDataFolderEnvironmentVariable +
                ", XDG_DATA_HOME or HOME is set"};
}

DataFolderResult OpenDataFolder(const std::filesystem::path& explicitPath) {
    DataFolderResult located = LocateDataFolder(explicitPath);
    if (!located) return located;
    std::error_code error;
    std::filesystem::create_directories(located.path, error);
    if (error)
        return {{}, "cannot create the data folder \"" + located.path.string() + "\": " + error.message()};
    // Links are followed here, so a link that points to a folder passes.
    if (!std::filesystem::is_directory(located.path, error)) {
        return {{}, "the data folder \"" + located.path.string() + "\" exists but is not a folder"};
    }
    return located;
}

std::filesystem::path DataFile(const std::filesystem::path& folder, std::string_view fileName) {
    while (!fileName.empty() && fileName.front() == '/') fileName.remove_prefix(1);
    // Appending a path that begins with a slash would replace the folder: "/LevelData" would end
    // up at the root of the disk.
    return folder / fileName;
}

}  // namespace platform
