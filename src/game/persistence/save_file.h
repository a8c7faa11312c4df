#pragma once
// One save file in the data folder, kept so that the player always has a whole one. A save is written
// to the file's ".temp" beside it, flushed, and renamed over the file in one step. Reading makes good
// what an interrupted save or a damaged disk left: a missing file whose ".temp" is whole is taken from
// the ".temp"; a ".temp" beside a good file is removed; a file that cannot be understood is moved aside
// under a new name before anything is written over it, and one the disk will not give is left alone and
// not saved over for the rest of the run.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace game {

// Where the save files live, and the file calls that reach them (tests bring a failing one).
struct SaveFolder {
    std::filesystem::path path;
    platform::FileSystem* fileSystem = &platform::FileSystem::Posix();

    // The device's data folder.
    static SaveFolder OfDevice();
};

class SaveFile {
  public:
    static constexpr const char* kTemporarySuffix = ".temp";
    static constexpr const char* kSetAsideSuffix = ".corrupt";
    // No save of this game comes near this; a larger file is damage, not a save.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // `savePath` is the game's name for the file, with its leading slash ("/data.txt").
    SaveFile(const SaveFolder& folder, std::string_view savePath);

    const std::filesystem::path& Path() const { return path_; }
    const std::filesystem::path& TemporaryPath() const { return temporaryPath_; }

    // Empty on success, else why not. A file that could not be read nor moved aside is never written
    // over: the write is refused.
    std::string Write(std::string_view text);

    enum class Outcome { Missing, Loaded, Unreadable };
    struct LoadResult {
        Outcome outcome = Outcome::Missing;
        std::string error;  // why the file is unreadable, with where it was kept
    };
    // `understand(text)` takes the file's text in (decrypting, parsing, checking) and throws
    // SaveFileError when it is no save. It runs on the file and, when that is missing or unreadable, on
    // the ".temp" left by an interrupted save.
    LoadResult Load(const std::function<void(const std::string&)>& understand);

  private:
    struct Attempt {
        bool exists = false;
        bool readFailed = false;  // the disk would not give the file (as opposed to a damaged text)
        std::string error;        // empty when the text was understood
    };
    Attempt TryUnderstand(const std::filesystem::path& file,
                          const std::function<void(const std::string&)>& understand) const;
    // Keeps an unreadable file under a free name; false (and later writes refused) when it cannot.
    bool SetAside(const std::filesystem::path& file, std::string& where);

    platform::FileSystem& fileSystem_;
    std::filesystem::path path_;
    std::filesystem::path temporaryPath_;
};

}  // namespace game
