#pragma once
// The challenge file, "/challengedata" + suffix + ".txt" in the data folder: the challenge state's
// indented JSON, encrypted as the area saves are. It is a store of its own, apart from the area
// save store (game::DataController), hence its namespace. Writes go through SaveFile: whole to
// the ".temp" beside the file and renamed over it, so a failed or cut-off save leaves the last
// good file; a file that cannot be understood is kept aside under a new name.
#include <optional>
#include <string>
#include <string_view>

#include "game/rewards/challenges/challenge_save_data.h"

namespace platform {
class FileSystem;
}

namespace game::challenges {

class DataController {
  public:
    static inline std::string filePath = "/";  // where the file would go in a sub-folder; not used
    static inline std::string filenameSuffix;
    // The file calls the store goes through; null is the machine's own (tests bring a failing one).
    static inline platform::FileSystem* fileSystem = nullptr;

    // "/challengedata" + filenameSuffix + ".txt", in the data folder.
    static std::string GetSavePath();

    // Serialises, encrypts and writes the state; a failure is logged as "Error writing save file!:"
    // with the reason, answered with false, and the state in memory is written at the next save.
    static bool Save(const ChallengeSaveData& saveObject);

    enum class LoadOutcome { Missing, Loaded, Unreadable };
    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::Missing;
        std::optional<ChallengeSaveData> data;
        std::string error;  // why the file is unreadable, with where it was kept
    };
    // The state in the file. A file that is empty, cannot be decrypted or holds no challenge state
    // is logged as "Error loading save file!:" with the reason and kept aside.
    static LoadResult Load();

    static std::string Encypt(std::string_view data);
    // Throws SaveFileError for a text that does not decrypt.
    static std::string Decrypt(std::string_view data);
};

}  // namespace game::challenges
