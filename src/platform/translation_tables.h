#pragma once
// The game's texts in every language it ships, read from one file per language: "<code>.json" in
// the translations folder, a flat JSON object from the English text (the key) to its translation.
// "en.json" is the catalogue of every text a player reads; the other files translate its keys.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TranslationTables {
  public:
    using Table = std::map<std::string, std::string, std::less<>>;
    static constexpr const char* kEnglish = "en";

    // Reads every "*.json" in `folder`. A file that cannot be read or is not a flat object of
    // texts is skipped (or the entries that are not texts are), and each problem is listed.
    static TranslationTables Load(const std::filesystem::path& folder, std::vector<std::string>& problems);

    void Add(std::string code, Table table) { tables_[std::move(code)] = std::move(table); }

    // The translation of `english` into the language `code`, or null when that table has none.
    const std::string* Find(std::string_view code, std::string_view english) const;
    const Table* TableOf(std::string_view code) const;
    bool HasLanguage(std::string_view code) const { return TableOf(code) != nullptr; }
    // The codes of the languages read, in alphabetical order.
    std::vector<std::string> Codes() const;

  private:
    std::map<std::string, Table, std::less<>> tables_;
};

// The shipped language that best fits a desktop locale ("fr_FR.UTF-8", "zh_TW", "pt_BR", "C"):
// the same code, then the same language in another region, Chinese by its script; empty when none.
std::string LanguageForLocale(std::string_view locale, const std::vector<std::string>& codes);
// The desktop's message locale: LANGUAGE's first entry, LC_ALL, LC_MESSAGES or LANG.
std::string DesktopLocale();

}  // namespace platform
