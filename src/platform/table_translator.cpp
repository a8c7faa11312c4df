/*
 * Looks texts up in the loaded tables under one current language code, which the constructor picks
 * and SetLanguage changes. Translate tries that language, then the English table, then gives back
 * the key itself. Only SetLanguage writes to the preferences, so a language picked from the
 * desktop locale is worked out again at the next start.
 */
#include "platform/table_translator.h"

#include "engine/core/log.h"
#include "platform/preferences.h"

namespace platform {

TableTranslator::TableTranslator(TranslationTables tables, Preferences* store,
                                 const std::string& desktopLocale)
    : tables_(std::move(tables)), store_(store) {
    std::string stored = store_ ? store_->GetString(kLanguageKey) : std::string();
    if (!stored.empty() && tables_.HasLanguage(stored)) {
        code_ = stored;
    } else if (std::string fitting = LanguageForLocale(desktopLocale, tables_.Codes()); !fitting.empty()) {
        code_ = fitting;
    }
}

std::string TableTranslator::Translate(const std::string& englishText) const {
    if (englishText.empty()) return englishText;
    // An empty translation counts as missing, so an unfinished entry does not show as a blank.
    if (const std::string* found = tables_.Find(code_, englishText); found && !found->empty()) return *found;
    // The set accepts each pair of language and text once, which limits the warning to the first
    // request.
    if (missing_.emplace(code_, englishText).second)
        engine::Log::Warning("Translation: no " + code_ + " text for \"" + englishText +
                             "\"; showing English");
    const std::string* english = tables_.Find(TranslationTables::kEnglish, englishText);
    return english && !english->empty() ? *english : englishText;
}

void TableTranslator::SetLanguage(const std::string& name, const std::string& code) {
    if (tables_.HasLanguage(code)) {
        code_ = code;
    } else {
        engine::Log::Warning("Translation: no texts for " + name + " (" + code + "); showing English");
        code_ = TranslationTables::kEnglish;
    }
    // Stores the code really in use, so an unknown language is kept as "en".
    if (store_) store_->SetString(kLanguageKey, code_);
}

}  // namespace platform
