#pragma once
// Finding the game's TrueType fonts wherever this system keeps them: DejaVu Sans and DejaVu Sans
// Bold (Debian's fonts-dejavu-core) for the Latin, Greek and Cyrillic scripts, and Droid Sans
// Fallback (fonts-droid-fallback) for the glyphs they lack: Chinese, both scripts, and Japanese.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kRegularFontFile = "DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "DejaVuSans-Bold.ttf";
inline constexpr const char* kFallbackFontFile = "DroidSansFallbackFull.ttf";

// Folders searched in order: $CARMERGE_FONT_DIR, the usual font folders of Linux systems and of
// the user; then anywhere under /usr/share/fonts and /usr/local/share/fonts.
std::vector<std::filesystem::path> FontSearchFolders();
// The first file of that name in the given folders (then recursively under the last-resort
// roots), or an empty path.
std::filesystem::path FindFontFile(const std::string& fileName,
                                   const std::vector<std::filesystem::path>& folders,
                                   const std::vector<std::filesystem::path>& searchRoots);
std::filesystem::path FindFontFile(const std::string& fileName);

// The message for a font that cannot be found.
std::string MissingFontMessage(const std::string& fileName);
std::string MissingFallbackFontMessage();

}  // namespace app
