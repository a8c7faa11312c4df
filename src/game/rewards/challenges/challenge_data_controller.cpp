/*
 * Turns the challenge state into encrypted text and back around a SaveFile. Save serialises,
 * encrypts and writes; Load hands SaveFile a callback that decrypts and parses, then maps the
 * file's outcome to its own. The folder and path are built anew on each call, so a changed suffix
 * or file system counts from the next one.
 */
#include "game/rewards/challenges/challenge_data_controller.h"

#include "engine/core/log.h"
#include "game/persistence/encryption_helper.h"
#include "game/persistence/save_file.h"
#include "game/rewards/challenges/challenge_json.h"
#include "game/rewards/challenges/challenge_save_data.h"

namespace game::challenges {
namespace {

SaveFolder Folder() {
    SaveFolder folder = SaveFolder::OfDevice();
    if (DataController::fileSystem) folder.fileSystem = DataController::fileSystem;
    return folder;
}

}  // namespace

std::string DataController::GetSavePath() {
    return "/challengedata" + filenameSuffix + ".txt";
}

bool DataController::Save(const ChallengeSaveData& saveObject) {
    SaveFile file(Folder(), GetSavePath());
    std::string error;
    try {
        // Serialising and encrypting sit inside the try as well, so a std::exception from them
        // ends in the same log line and false as an error text returned by Write.
        error = file.Write(Encypt(ToJsonText(saveObject)));
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (error.empty()) return true;
    engine::Log::Error("Error writing save file!: " + error);
    return false;
}

DataController::LoadResult DataController::Load() {
    SaveFile file(Folder(), GetSavePath());
    LoadResult result;
    const SaveFile::LoadResult loaded = file.Load([&result](const std::string& text) {
        // Parsed into a local and moved out only once parsing has returned, so a throw halfway
        // leaves no half-read state in the result.
        ChallengeSaveData read;
        FromJsonText(Decrypt(text), read);
        result.data = std::move(read);
    });
    switch (loaded.outcome) {
        case SaveFile::Outcome::Missing:
            result.outcome = LoadOutcome::Missing;
            break;
        case SaveFile::Outcome::Loaded:
            result.outcome = LoadOutcome::Loaded;
            break;
        case SaveFile::Outcome::Unreadable:
            result.outcome = LoadOutcome::Unreadable;
            result.error = loaded.error;
            // Drops anything the callback may have stored, so an Unreadable result carries an
            // error and no data.
            result.data.reset();
            engine::Log::Error("Error loading save file!: " + loaded.error);
            break;
    }
    return result;
}

std::string DataController::Encypt(std::string_view data) {
    return EncryptionHelper::Encrypt(data);
}

std::string DataController::Decrypt(std::string_view data) {
    return EncryptionHelper::Decrypt(data);
}

}  // namespace game::challenges
