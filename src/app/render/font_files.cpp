/*
 * Finds a font file by name and words the messages for a missing one. The one-argument
 * FindFontFile tries the listed folders directly, then falls back to a slower recursive walk of
 * the system font roots. Nothing is remembered between calls, so the environment and the disk are
 * read afresh. File checks report through error codes, so an unreadable place counts as no match,
 * and an empty path means not found.
 */
#include "app/render/font_files.h"

#include <cstdlib>
#include <system_error>

namespace app {
namespace fs = std::filesystem;

std::vector<fs::path> FontSearchFolders() {
    std::vector<fs::path> folders;
    // First in the list, so it wins over the system's fonts. An empty value is skipped, since an
    // empty folder would mean the current directory.
    if (const char* dir = std::getenv("CARMERGE_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/truetype/droid");
    folders.emplace_back("/usr/share/fonts/dejavu");
    folders.emplace_back("/usr/share/fonts/TTF");
    folders.emplace_back("/usr/local/share/fonts");
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        folders.emplace_back(fs::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
        folders.emplace_back(fs::path(home) / ".fonts");
    }
    return folders;
}

fs::path FindFontFile(const std::string& fileName, const std::vector<fs::path>& folders,
                      const std::vector<fs::path>& searchRoots) {
    std::error_code ec;
    for (const fs::path& folder : folders) {
        fs::path candidate = folder / fileName;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    for (const fs::path& root : searchRoots) {
        if (!fs::is_directory(root, ec)) continue;
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
        // Advancing with `ec` avoids an exception; an error ends this root's walk and the next
        // root is tried. Directory order is unspecified, so among several files of this name under
        // one root either may be returned.
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

fs::path FindFontFile(const std::string& fileName) {
    return FindFontFile(fileName, FontSearchFolders(), {"/usr/share/fonts", "/usr/local/share/fonts"});
}

std::string MissingFontMessage(const std::string& fileName) {
    return "carmerge: cannot find the font " + fileName +
           " (install the Debian package fonts-dejavu-core, or point CARMERGE_FONT_DIR at a folder that "
           "holds it); "
           "texts are not drawn";
}

std::string MissingFallbackFontMessage() {
    return std::string("carmerge: cannot find the font ") + kFallbackFontFile +
           " (install the Debian package fonts-droid-fallback); Chinese and Japanese texts show as boxes";
}

}  // namespace app
