// The translation service: the tables read from their files, the language chosen from what was
// stored or from the desktop's locale, and a text a language lacks shown in English and noted.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/preferences.h"
#include "platform/table_translator.h"
#include "platform/translation_tables.h"
#include "support/temp_folder.h"

using platform::TableTranslator;
using platform::TranslationTables;

namespace {

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so a test can load the folder straight afterwards. Binary mode keeps the bytes as given on
// every platform.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// French lacks "Sound" altogether while German holds it as an empty text, which gives the tests
// both ways a text can be missing. The last three languages have no entries.
TranslationTables Tables() {
    TranslationTables tables;
    tables.Add("en", {{"No more space", "No more space"}, {"Sound", "Sound"}});
    tables.Add("fr", {{"No more space", "Plus de place"}});
    tables.Add("de", {{"No more space", "Kein Platz mehr"}, {"Sound", ""}});
    tables.Add("pt-PT", {});
    tables.Add("zh-CH", {});
    tables.Add("zh-TW", {});
    return tables;
}

TEST(TranslationTables, EachFileIsALanguageAndEveryProblemIsNamed) {
    testing_support::TempFolder folder;
    Write(folder.path() / "fr.json", R"({"No more space": "Plus de place", "Sound": 3})");
    Write(folder.path() / "de.json", R"(["not", "an", "object"])");
    Write(folder.path() / "it.json", "{ broken");
    Write(folder.path() / "notes.txt", "not a table");
    std::vector<std::string> problems;
    TranslationTables tables = TranslationTables::Load(folder.path(), problems);

    // Only fr.json counts as a language: the files that are not JSON objects add no code, and
    // notes.txt is passed over without a problem. Within fr.json the number is dropped and the
    // good entry beside it stays.
    EXPECT_EQ(tables.Codes(), std::vector<std::string>{"fr"});
    ASSERT_NE(tables.Find("fr", "No more space"), nullptr);
    EXPECT_EQ(*tables.Find("fr", "No more space"), "Plus de place");
    EXPECT_EQ(tables.Find("fr", "Sound"), nullptr);
    // The problems are expected in file name order, de, fr, it, although fr.json was written
    // first.
    EXPECT_EQ(problems, (std::vector<std::string>{"de.json: is not a JSON object of texts",
                                                  "fr.json: the entry \"Sound\" is not a text",
                                                  "it.json: is not a JSON object of texts"}));
}

TEST(TranslationTables, TheLanguageForADesktopLocale) {
    const std::vector<std::string> codes{"de", "en", "es", "fr", "pt-PT", "zh-CH", "zh-TW"};
    struct Case {
        const char* locale;
        const char* code;
    };
    // A region without a table of its own goes to a related one: pt_BR to pt-PT, zh_SG to zh-CH,
    // zh_HK to zh-TW. The encoding and the @euro modifier play no part. An empty code means no
    // language fits, as for C, POSIX and Korean, and leaves the fallback to the caller.
    for (Case c : {Case{"fr_FR.UTF-8", "fr"}, Case{"fr_CA", "fr"}, Case{"de", "de"},
                   Case{"de_AT.UTF-8@euro", "de"}, Case{"pt_PT.UTF-8", "pt-PT"}, Case{"pt_BR.UTF-8", "pt-PT"},
                   Case{"zh_CN.UTF-8", "zh-CH"}, Case{"zh_SG", "zh-CH"}, Case{"zh_TW.UTF-8", "zh-TW"},
                   Case{"zh_HK", "zh-TW"}, Case{"en_US.UTF-8", "en"}, Case{"C.UTF-8", ""}, Case{"POSIX", ""},
                   Case{"", ""}, Case{"ko_KR.UTF-8", ""}}) {
        EXPECT_EQ(platform::LanguageForLocale(c.locale, codes), c.code) << c.locale;
    }
}

TEST(TableTranslator, AMissingTextIsShownInEnglishAndNotedOncePerLanguage) {
    // With null preferences the translator still works; the choice is just not stored.
    TableTranslator translator(Tables(), nullptr);
    translator.SetLanguage("French", "fr");
    EXPECT_EQ(translator.Translate("No more space"), "Plus de place");
    EXPECT_EQ(translator.Translate("Sound"), "Sound") << "French has no entry: English";
    EXPECT_EQ(translator.Translate("Sound"), "Sound");
    translator.SetLanguage("German", "de");
    EXPECT_EQ(translator.Translate("Sound"), "Sound") << "an empty entry counts as missing";
    EXPECT_EQ(translator.Translate("Never heard of"), "Never heard of") << "a text no table knows is itself";
    EXPECT_EQ(translator.Translate(""), "");
    using Missing = std::set<std::pair<std::string, std::string>>;
    // Each text is noted under the language that was current when it was asked for, so "Sound"
    // appears for both fr and de. The empty text is not noted.
    EXPECT_EQ(translator.missing(), (Missing{{"fr", "Sound"}, {"de", "Sound"}, {"de", "Never heard of"}}));
}

TEST(TableTranslator, TheChoiceIsStoredAndTakenBackOverTheDesktopsLocale) {
    testing_support::TempFolder folder;
    {
        // The inner block destroys the first translator and its preferences before the folder is
        // opened again, so the choice below can only come from what was written to disk.
        platform::Preferences prefs(folder.path());
        TableTranslator first(Tables(), &prefs, "de_DE.UTF-8");
        EXPECT_EQ(first.LanguageCode(), "de") << "nothing stored: the desktop's language";
        first.SetLanguage("French", "fr");
        EXPECT_EQ(prefs.GetString(TableTranslator::kLanguageKey), "fr");
    }
    platform::Preferences prefs(folder.path());
    // The stored fr wins over the German locale.
    EXPECT_EQ(TableTranslator(Tables(), &prefs, "de_DE.UTF-8").LanguageCode(), "fr");
    // Neither xx nor ja is among the tables, so the stored code and the locale both fail and
    // English is left.
    prefs.SetString(TableTranslator::kLanguageKey, "xx");
    EXPECT_EQ(TableTranslator(Tables(), &prefs, "ja_JP.UTF-8").LanguageCode(), "en")
        << "a stored language without texts, and a desktop language the game lacks: English";
}

TEST(TableTranslator, ALanguageWithoutTextsFallsBackToEnglish) {
    TableTranslator translator(Tables(), nullptr);
    translator.SetLanguage("Klingon", "tlh");
    // The fallback shows in the code itself: tlh has no table, so the translator reports en and
    // not the code it was given.
    EXPECT_EQ(translator.LanguageCode(), "en");
    EXPECT_EQ(translator.Translate("No more space"), "No more space");
}

}  // namespace
