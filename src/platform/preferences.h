#pragma once
// The player's settings and markers: a key-value store of integers and texts, kept in "prefs.json" in
// the data folder. A key holds one type at a time; reading it as the other type answers the default.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.json";

    // Reads the file if there is one. A file that cannot be read or understood is moved aside (never
    // overwritten) and the store starts empty.
    explicit Preferences(const std::filesystem::path& dataFolder);
    // Writes changes not yet saved, so quitting by any path keeps them.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically. Failures are logged and answered with false; the old file stays.
    bool Save();
    bool HasUnsavedChanges() const { return unsavedChanges_; }
    const std::filesystem::path& FilePath() const { return file_; }

  private:
    using StoredValue = std::variant<int, std::string>;

    void Load();
    void SetAsideUnreadableFile(const std::string& reason);

    std::filesystem::path file_;
    std::map<std::string, StoredValue, std::less<>> values_;
    bool unsavedChanges_ = false;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool saveBlocked_ = false;
};

}  // namespace platform
