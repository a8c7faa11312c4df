#pragma once
// A small store for any other record of the game (the areas' time log): its JSON packed by
// StringCompressor, then encrypted like the main save, written and read through SaveFile. A record
// type takes part by declaring, beside it, `std::string ToJsonText(const T&)` and
// `void FromJsonText(std::string_view, T&)` (throwing SaveFileError for a text that is no record).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/persistence/save_file.h"

namespace game {

class SaveDataUtility {
  public:
    // Writes the record to `savePath` in the data folder; a failure is logged as
    // "Error writing save file!:" with the reason, and the last good file stays.
    template <class T>
    static void Save(std::string_view savePath, const T& data) {
        Save(SaveFolder::OfDevice(), savePath, data);
    }
    template <class T>
    static void Save(const SaveFolder& folder, std::string_view savePath, const T& data) {
        SaveJson(folder, savePath, [&data] { return ToJsonText(data); });
    }

    // No record when there is no file. A file that cannot be read, decrypted, unpacked or parsed is
    // moved aside, logged as "Error loading save file!:" with the reason, and SaveFileError reaches the
    // caller, which goes on as if there were no file.
    template <class T>
    static std::optional<T> Load(std::string_view savePath) {
        return Load<T>(SaveFolder::OfDevice(), savePath);
    }
    template <class T>
    static std::optional<T> Load(const SaveFolder& folder, std::string_view savePath) {
        std::optional<T> record;
        LoadJson(folder, savePath, [&record](const std::string& json) {
            T read;
            FromJsonText(json, read);
            record = std::move(read);
        });
        return record;
    }

    // The chain on its own: JSON text to file text and back.
    static std::string Pack(std::string_view json);
    static std::string Unpack(std::string_view fileText);

  private:
    static void SaveJson(const SaveFolder& folder, std::string_view savePath,
                         const std::function<std::string()>& makeJson);
    static void LoadJson(const SaveFolder& folder, std::string_view savePath,
                         const std::function<void(const std::string&)>& parse);
};

}  // namespace game
