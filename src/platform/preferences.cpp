/*
 * Keeps integers and texts in a map that is read from a JSON file at construction and written back
 * whole by Save. Setting and deleting touch only the map and raise the unsaved flag; the
 * destructor saves if the flag is still up. A file that cannot be read or understood goes to
 * SetAsideUnreadableFile, and if it cannot be moved either, saving stays blocked for the life of
 * the object.
 */
#include "platform/preferences.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/file_io.h"

namespace platform {
namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kSetAsideSuffix = ".corrupt";

}  // namespace

Preferences::Preferences(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {
    Load();
}

Preferences::~Preferences() {
    if (unsavedChanges_) Save();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
    // Replaces whatever the key held, a text included, so setting a key can change its type.
    values_.insert_or_assign(std::string(key), value);
    unsavedChanges_ = true;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    unsavedChanges_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    // Deleting an absent key leaves the unsaved flag alone, which spares a needless write.
    if (found == values_.end()) return;
    values_.erase(found);
    unsavedChanges_ = true;
}

void Preferences::DeleteAll() {
    values_.clear();
    unsavedChanges_ = true;
}

bool Preferences::Save() {
    if (saveBlocked_) {
        engine::Log::Error("Preferences not saved: the unreadable file \"" + file_.string() +
                           "\" could not be moved aside and is kept as it is");
        return false;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values_) {
        // Each value goes in as its own type, a number or a string, which is how Load tells them
        // apart again.
        std::visit([&document, &entry](const auto& v) { document[entry.first] = v; }, entry.second);
    }
    // Texts that are not valid UTF-8 cannot go into JSON as they are; a replacement character keeps
    // the rest of the file saveable.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const FileResult written =
        WriteFileAtomically(file_, text, std::filesystem::path(file_.string() + kTemporarySuffix));
    if (!written) {
        engine::Log::Error("Preferences not saved: " + written.error);
        return false;
    }
    // Lowered only after a successful write, so that after a failed one the destructor tries
    // again.
    unsavedChanges_ = false;
    return true;
}

void Preferences::Load() {
    const FileReadResult read = ReadWholeFile(file_);
    if (!read.exists) return;
    if (!read.error.empty()) {
        SetAsideUnreadableFile(read.error);
        return;
    }
    // The `false` turns exceptions off: broken text gives a discarded value, tested next.
    const nlohmann::json document = nlohmann::json::parse(read.contents, nullptr, false);
    if (document.is_discarded()) {
        SetAsideUnreadableFile("it is not valid JSON");
        return;
    }
    if (!document.is_object()) {
        SetAsideUnreadableFile("it does not hold a JSON object");
        return;
    }
    // Filled apart from `values_`, so a bad value halfway through leaves the store empty rather
    // than half loaded.
    std::map<std::string, StoredValue, std::less<>> loaded;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            loaded.emplace(key, value.get<std::string>());
            continue;
        }
        // The library also answers true to is_number_integer for unsigned values, hence the split:
        // each kind is compared in its own 64-bit type before narrowing. 2147483647 and
        // -2147483648 are taken, 2147483648 is not; fractions, booleans, nulls and nested values
        // match neither branch.
        const bool fitsInt =
            (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max()) ||
            (value.is_number_integer() && !value.is_number_unsigned() &&
             value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
             value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fitsInt) {
            // One unfit value sets the whole file aside, since the next save would otherwise drop
            // that key from it.
            SetAsideUnreadableFile("the value of \"" + key + "\" is neither a text nor a 32-bit integer");
            return;
        }
        loaded.emplace(key, static_cast<int>(value.get<std::int64_t>()));
    }
    values_ = std::move(loaded);
}

void Preferences::SetAsideUnreadableFile(const std::string& reason) {
    const MoveAsideResult setAside = MoveAside(file_, kSetAsideSuffix);
    if (!setAside) {
        // The file still stands under the name Save writes to, so from here on Save must refuse.
        saveBlocked_ = true;
        engine::Log::Error("Preferences file \"" + file_.string() + "\" is unreadable (" + reason +
                           ") and could not be moved aside (" + setAside.error +
                           "); starting with empty preferences and leaving the file untouched");
        return;
    }
    engine::Log::Error("Preferences file \"" + file_.string() + "\" is unreadable (" + reason +
                       "); moved it to \"" + setAside.path.string() +
                       "\" and starting with empty preferences");
}

}  // namespace platform
