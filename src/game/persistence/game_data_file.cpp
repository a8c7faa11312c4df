/*
 * Converts the save record to encrypted text on disk and back. Saving serialises, encrypts and
 * writes; loading passes SaveFile a callback that decrypts, parses and checks the text, and a
 * throw from it marks the file unreadable. The firstLauch flag ties the two together: a load may
 * set it to allow plain JSON, and a save clears it.
 */
#include "game/persistence/game_data_file.h"

#include "engine/core/log.h"
#include "game/persistence/encryption_helper.h"
#include "platform/preferences.h"

namespace game {

GameDataFile::GameDataFile(const SaveFolder& folder, std::string_view filenameSuffix,
                           platform::Preferences& preferences)
    : file_(folder, GetSavePath(filenameSuffix)), preferences_(preferences) {}

std::string GameDataFile::GetSavePath(std::string_view filenameSuffix) {
    return "/data" + std::string(filenameSuffix) + ".txt";
}

bool GameDataFile::Save(const GameData& data) {
    std::string error;
    try {
        // Built before the flag and the file are touched, so a failure here leaves both as they
        // were.
        const std::string text = EncryptionHelper::Encrypt(ToJsonText(data));
        firstLauch = false;
        error = file_.Write(text);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (error.empty()) return true;
    engine::Log::Error("Error writing save file!: " + error);
    return false;
}

std::optional<GameData> GameDataFile::Load(const FitCheck& fits) {
    std::optional<GameData> loaded;
    const SaveFile::LoadResult result = file_.Load([this, &loaded, &fits](const std::string& text) {
        GameData read;
        FromJsonText(Decrypt(text), read);
        if (fits) fits(read);
        loaded = std::move(read);
    });
    lastLoad_ = result.outcome;
    if (result.outcome == SaveFile::Outcome::Unreadable)
        engine::Log::Error("Error loading save file!: " + result.error);
    return loaded;
}

void GameDataFile::CheckFirstLaunch() {
    // The test has to come before the key is stored. A later call finds the key but does not reset
    // firstLauch, which stays set until a save.
    if (!preferences_.HasKey(FirstLaunchKey)) firstLauch = true;
    preferences_.SetInt(FirstLaunchKey, 0);
}

std::string GameDataFile::Decrypt(const std::string& text) {
    CheckFirstLaunch();
    // The key can be missing beside an encrypted save (preferences lost or reset, or never written
    // before the app was stopped): plain JSON always starts with '{', Base64 never does.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (firstLauch && first != std::string::npos && text[first] == '{') return text;
    return EncryptionHelper::Decrypt(text);
}

}  // namespace game
