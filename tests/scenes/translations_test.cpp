// The shipped translations: every text of the catalogue (en.json) in every language, with the same
// values to fill in and the same title|body split, and every text the game shows in the catalogue.
// A failure names the text and the language; adding a text is a line in each file (see README).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_controller.h"
#include "game/rewards/double_spinner.h"
#include "game/ui/localized_text.h"
#include "platform/translation_tables.h"
#include "scenes/area_data.h"
#include "scenes/area_scene.h"
#include "scenes/start_scenes.h"
#include "support/playfield_fixture.h"

namespace {

using platform::TranslationTables;

// The ten languages the settings menu offers, by the code the translation service is given.
const std::vector<std::string> kShippedLanguages{"en", "zh-CH", "zh-TW", "fr", "de",
                                                 "it", "ja",    "pt-PT", "ru", "es"};

// The notices the game shows when it refuses an action.
const std::vector<std::string> kNotices{"No more space",
                                        "Sorry, Ad is not available",
                                        "Please complete the tutorial",
                                        "Wait for the car to finish",
                                        "Can't sell cars right now",
                                        "Can't sell your last car",
                                        "No room on the track"};

TranslationTables Shipped() {
    std::vector<std::string> problems;
    TranslationTables tables = TranslationTables::Load(scenes::AssetsFolder() / "translations", problems);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    return tables;
}

// What must survive translation: the {0} … and {X} … markers, in any order, and the bars.
std::multiset<std::string> Markers(const std::string& text) {
    std::multiset<std::string> markers;
    static const std::regex marker(R"(\{[0-9A-Z]+\}|\|)");
    for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it)
        markers.insert(it->str());
    return markers;
}

TEST(Translations, EveryTextOfTheCatalogueInEveryLanguage) {
    TranslationTables tables = Shipped();
    const TranslationTables::Table* catalogue = tables.TableOf("en");
    ASSERT_NE(catalogue, nullptr) << "assets/translations/en.json is the catalogue of texts";
    for (const std::string& code : kShippedLanguages) {
        const TranslationTables::Table* table = tables.TableOf(code);
        if (!table) {
            ADD_FAILURE() << "no assets/translations/" << code << ".json";
            continue;
        }
        for (const auto& [english, shown] : *catalogue) {
            auto found = table->find(english);
            if (found == table->end() || found->second.empty()) {
                ADD_FAILURE() << code << ".json has no text for \"" << english << "\"";
                continue;
            }
            EXPECT_EQ(Markers(found->second), Markers(english))
                << code << ".json: \"" << found->second << "\" must keep the {n} and | of \"" << english
                << "\"";
        }
        for (const auto& [english, translated] : *table)
            EXPECT_TRUE(catalogue->count(english))
                << code << ".json translates \"" << english << "\", which en.json does not list";
    }
    EXPECT_EQ(tables.Codes().size(), kShippedLanguages.size())
        << "a table for a language the menu does not offer";
}

TEST(Translations, EveryTextTheGameShowsIsInTheCatalogue) {
    TranslationTables tables = Shipped();
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    testing_support::Playfield field(shipped.area);
    field.loop.Frames(2);

    std::vector<std::pair<std::string, std::string>> shown;  // text, where
    for (const auto& object : field.world.objects())
        for (auto* label : object->GetComponents<game::LocalizedText>())
            shown.emplace_back(label->term(), object->name());
    for (const std::string& text : field.gc->idleEarningsText)
        shown.emplace_back(text, "the idle notifications");
    for (const std::string& text : field.gc->idleEarningsReminderText)
        shown.emplace_back(text, "the idle reminders");
    shown.emplace_back("You unlocked a new challenge to complete!", "the challenge notification");
    for (const auto& object : field.world.objects())
        for (auto* wheel : object->GetComponents<game::DoubleSpinner>())
            for (const std::string* text :
                 {&wheel->SpinCounterDescription, &wheel->RewardDescription, &wheel->NewSpinDescription,
                  &wheel->NewSpinDescriptionFull, &wheel->SpinButtonTextDescription, &wheel->SpinButtonTextAd,
                  &wheel->CollectButtonTextDescription})
                shown.emplace_back(*text, "the lucky wheel");
    for (const std::string& text : kNotices) shown.emplace_back(text, "the notices");
    // The start-up scenes: the splash, and the area manager's row and loading screen.
    {
        engine::World world;
        scenes::BuildSplashScene(world);
        scenes::BuildPreloadScene(world, scenes::LoadShippedAreas());
        for (const auto& object : world.objects())
            for (auto* label : object->GetComponents<game::LocalizedText>())
                shown.emplace_back(label->term(), object->name());
    }
    shown.emplace_back("Lv{0}", "the level of a shop row");
    // The daily challenges as authored: what each asks, and the main rewards.
    std::ifstream authored(scenes::AssetsFolder() / "ChallengeData.json");
    nlohmann::json challenges = nlohmann::json::parse(authored, nullptr, false);
    ASSERT_TRUE(challenges.is_object());
    for (const auto& challenge : challenges["challenges"])
        shown.emplace_back(challenge.value("challengeDescription", ""), "ChallengeData's challenges");
    for (const auto& reward : challenges["mainRewards"]) {
        shown.emplace_back(reward.value("rewardTitle", ""), "ChallengeData's main rewards");
        shown.emplace_back(reward.value("rewardDecription", ""), "ChallengeData's main rewards");
    }

    EXPECT_GT(shown.size(), 15u);
    for (const auto& [text, where] : shown)
        EXPECT_NE(tables.Find("en", text), nullptr) << "en.json lacks \"" << text << "\" (" << where << ")";
}

}  // namespace
