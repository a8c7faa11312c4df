/*
 * Loads one table of texts per JSON file, answers lookups in them, and matches a desktop locale to
 * one of the loaded codes. Load collects problems as messages and keeps whatever could be read, so
 * one bad file does not cost the other languages. DesktopLocale supplies the raw locale name, and
 * LanguageForLocale compares it with the list from Codes without regard to case.
 */
#include "platform/translation_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

TranslationTables TranslationTables::Load(const fs::path& folder, std::vector<std::string>& problems) {
    TranslationTables tables;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // A failed step ends the loop with `ec` set; files found before it are still loaded below.
    if (ec) problems.push_back("cannot read the folder " + folder.string() + ": " + ec.message());
    // Directory order is unspecified, so sorting makes the list of problems come out in the same
    // order each time.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string name = file.filename().string();
        std::ifstream in(file, std::ios::binary);
        // With exceptions turned off, malformed JSON gives a discarded value that the check below
        // can report.
        nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
        if (!in.good() && !in.eof()) {
            problems.push_back(name + ": cannot be read");
            continue;
        }
        if (parsed.is_discarded() || !parsed.is_object()) {
            problems.push_back(name + ": is not a JSON object of texts");
            continue;
        }
        Table table;
        for (auto& [english, translated] : parsed.items()) {
            if (!translated.is_string()) {
                problems.push_back(name + ": the entry \"" + english + "\" is not a text");
                continue;
            }
            table.emplace(english, translated.get<std::string>());
        }
        // The file name without its extension is the language code: "en.json" fills the table
        // "en".
        tables.Add(file.stem().string(), std::move(table));
    }
    return tables;
}

const TranslationTables::Table* TranslationTables::TableOf(std::string_view code) const {
    auto found = tables_.find(code);
    return found == tables_.end() ? nullptr : &found->second;
}

// The result points into the stored table, so it must not be used after that table has been
// replaced by Add.
const std::string* TranslationTables::Find(std::string_view code, std::string_view english) const {
    const Table* table = TableOf(code);
    if (!table) return nullptr;
    auto found = table->find(english);
    return found == table->end() ? nullptr : &found->second;
}

std::vector<std::string> TranslationTables::Codes() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : tables_) codes.push_back(code);
    return codes;
}

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Returns the matching code exactly as spelled in `codes`, or an empty text. On a tie the earliest
// code in the list wins.
std::string LanguageForLocale(std::string_view locale, const std::vector<std::string>& codes) {
    // "zh_TW.UTF-8@variant" -> language "zh", the rest "tw.utf-8@variant"
    std::string lower = Lower(locale.substr(0, locale.find_first_of(".@")));
    size_t split = lower.find_first_of("_-");
    std::string language = lower.substr(0, split);
    std::string region = split == std::string::npos ? "" : lower.substr(split + 1);
    // These names mean no particular language. "C.UTF-8" also ends up here, as its encoding was
    // cut off above.
    if (language.empty() || language == "c" || language == "posix") return {};
    if (language == "zh") {
        // Chinese by script: Taiwan, Hong Kong and Macao write the traditional characters.
        bool traditional = region == "tw" || region == "hk" || region == "mo" || region == "hant";
        region = traditional ? "tw" : "ch";
    }
    // Three passes go from exact to loose. With the codes "en" and "pt-PT", the locale "pt_BR"
    // wants "pt-br", finds neither that nor "pt", and settles for "pt-PT". One joined loop could
    // let a loose match early in the list beat an exact one later.
    std::string wanted = region.empty() ? language : language + "-" + region;
    for (const std::string& code : codes)
        if (Lower(code) == wanted) return code;
    for (const std::string& code : codes)
        if (Lower(code) == language) return code;
    for (const std::string& code : codes)
        if (Lower(code).starts_with(language + "-")) return code;
    return {};
}

std::string DesktopLocale() {
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string first(list);
        first = first.substr(0, first.find(':'));
        // A list such as ":fr" has an empty first entry, and the search then goes on with the
        // other variables.
        if (!first.empty()) return first;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace platform
