/*
 * Runs a record's JSON through compression, then encryption, on the way to a SaveFile, and through
 * the reverse on the way back. The header's templates end here, passing callbacks so that making
 * or parsing the JSON happens inside the error handling. A failed save is only logged, while an
 * unreadable file is logged and thrown.
 */
#include "game/persistence/save_data_utility.h"

#include "engine/core/log.h"
#include "game/persistence/encryption_helper.h"
#include "game/persistence/save_file_error.h"
#include "game/persistence/string_compressor.h"

namespace game {

std::string SaveDataUtility::Pack(std::string_view json) {
    return EncryptionHelper::Encrypt(StringCompressor::CompressString(json));
}

std::string SaveDataUtility::Unpack(std::string_view fileText) {
    return StringCompressor::DecompressString(EncryptionHelper::Decrypt(fileText));
}

void SaveDataUtility::SaveJson(const SaveFolder& folder, std::string_view savePath,
                               const std::function<std::string()>& makeJson) {
    SaveFile file(folder, savePath);
    std::string error;
    try {
        error = file.Write(Pack(makeJson()));
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!error.empty()) engine::Log::Error("Error writing save file!: " + error);
}

void SaveDataUtility::LoadJson(const SaveFolder& folder, std::string_view savePath,
                               const std::function<void(const std::string&)>& parse) {
    SaveFile file(folder, savePath);
    const SaveFile::LoadResult loaded =
        file.Load([&parse](const std::string& fileText) { parse(Unpack(fileText)); });
    // A missing file returns normally without a parsed record, so the caller's optional stays
    // empty.
    if (loaded.outcome == SaveFile::Outcome::Unreadable) {
        engine::Log::Error("Error loading save file!: " + loaded.error);
        throw SaveFileError(loaded.error);
    }
}

}  // namespace game
