#pragma once
// The main save file of an area, "/data" + the scene's suffix + ".txt": the encrypted, indented JSON of
// its GameData. Writes and reads go through SaveFile, so the player always keeps a whole save; errors
// are logged ("Error writing save file!:", "Error loading save file!:") and the game goes on.
//
// First launch: on a device that has never run the store (no "FirstLaunchDataControllerKey" in the
// preferences) the file is read as plain JSON, so a plain save brought along is taken once; the next
// save writes it encrypted.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/game_data.h"
#include "game/persistence/save_file.h"

namespace platform {
class Preferences;
}

namespace game {

class GameDataFile {
  public:
    static constexpr const char* FirstLaunchKey = "FirstLaunchDataControllerKey";

    GameDataFile(const SaveFolder& folder, std::string_view filenameSuffix,
                 platform::Preferences& preferences);

    // "/data" + suffix + ".txt".
    static std::string GetSavePath(std::string_view filenameSuffix);

    // Serialises, encrypts and writes the record; false (and logged) when it could not.
    bool Save(const GameData& data);
    // The record in the file; none when there is no file, or when it is unreadable (logged, and moved
    // aside so the next save does not destroy it). `fits(record)` may refuse a record that reads well
    // but cannot be this game's (a car level past the catalogue) by throwing SaveFileError: the file
    // then counts as unreadable too.
    using FitCheck = std::function<void(const GameData&)>;
    std::optional<GameData> Load(const FitCheck& fits = {});
    // What the last Load found.
    SaveFile::Outcome LastLoadOutcome() const { return lastLoad_; }

    // The first-launch rule's marking: `firstLauch` is set when the device has never run the store, and
    // the preference key is stored so that it has from now on. Reading a file runs it; the time-only
    // re-read at start-up runs it even when there is no file.
    void CheckFirstLaunch();

    // Set by the first-launch rule, cleared by every save.
    bool firstLauch = false;

  private:
    // The file's text to JSON: plain on the first launch, otherwise decrypted.
    std::string Decrypt(const std::string& text);

    SaveFile file_;
    platform::Preferences& preferences_;
    SaveFile::Outcome lastLoad_ = SaveFile::Outcome::Missing;
};

}  // namespace game
