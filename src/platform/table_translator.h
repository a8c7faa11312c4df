#pragma once
// The translation service of the desktop: texts from the shipped tables (translation_tables.h) in
// the chosen language, which it keeps in the preferences under "Language" as its code. A text the
// chosen language lacks is shown in English and noted (and logged once), so a missing entry shows
// up in the log and in tests instead of as a blank.
#include <set>
#include <string>
#include <utility>

#include "platform/translation_tables.h"
#include "platform/translator.h"

namespace platform {

class Preferences;

class TableTranslator : public Translator {
  public:
    static constexpr const char* kLanguageKey = "Language";

    // The language is the stored one if the tables have it, else the one that best fits
    // `desktopLocale` (see LanguageForLocale), else English. `store` may be null (nothing kept).
    TableTranslator(TranslationTables tables, Preferences* store, const std::string& desktopLocale = {});

    std::string Translate(const std::string& englishText) const override;
    std::string LanguageCode() const override { return code_; }
    // Switches to `code` when the tables have it (else to English) and stores it.
    void SetLanguage(const std::string& name, const std::string& code) override;

    const TranslationTables& tables() const { return tables_; }
    // Every (language code, English text) asked for and not found, in the order first asked.
    const std::set<std::pair<std::string, std::string>>& missing() const { return missing_; }

  private:
    TranslationTables tables_;
    Preferences* store_;
    std::string code_ = TranslationTables::kEnglish;
    mutable std::set<std::pair<std::string, std::string>> missing_;
};

}  // namespace platform
