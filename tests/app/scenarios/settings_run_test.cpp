// The settings, notifications, rating prompt and test panel as a tester plays them through the
// protocol on the shipped scene: every language for notices and labels, the choice and the mute
// kept over a restart, notifications scheduled on leaving (in the cohort only) and cleared on
// coming back, and test mode with the panel.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/automation/protocol_run.h"
#include "engine/audio/sound.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/languages.h"
#include "platform/translation_tables.h"
#include "scenes/area_data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Each test opens its game with Open, as often as it needs. The data folder belongs to the fixture
// and not to the run, so a second Open in one test finds what the first game saved. The run is
// declared last and is therefore destroyed first, while its folder is still there.
class SettingsRun : public ::testing::Test {
  protected:
    void Open(std::vector<std::string> cohorts = {}, bool testPanel = false) {
        // The old game has to quit before the next one opens: quitting writes the save, and both
        // use the same folder.
        run.reset();
        app::Options options;
        options.mode = app::Mode::Headless;
        options.seed = 5;
        options.dataDir = folder.path().string();
        options.ads = "none";
        options.network = "offline";
        options.cohorts = std::move(cohorts);
        options.testPanel = testPanel;
        options.skipTutorial = true;  // these scenes are about the settings, not the first steps
        std::ostringstream err;
        run = app::ProtocolRun::Open(options, err);
        ASSERT_TRUE(run) << err.str();
    }
    void Ok(const std::string& line) {
        app::CommandResult result = run->session().Execute(line);
        EXPECT_FALSE(result.error) << line << " -> " << result.text;
    }
    nlohmann::json State() { return nlohmann::json::parse(run->session().Execute("state").text); }
    std::string Label(const std::string& name) {
        engine::GameObject* object = run->runtime().world().Find(name);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // A missing object or text gives a placeholder with the name in it, so a failed comparison
        // says which label was not found instead of crashing on a null pointer.
        return text ? text->text() : "(no " + name + ")";
    }
    // Begins and ends with the settings closed, because the same button opens and closes them. A
    // caller that wants another setting afterwards has to tap settings again.
    void PickLanguage(std::string_view code) {
        Ok("tap settings");
        Ok("seconds 0.5");
        Ok("tap language");
        Ok("seconds 0.5");
        Ok("tap language:" + std::string(code));
        Ok("seconds 0.5");
        Ok("tap settings");
        Ok("seconds 0.5");
    }
    // Buys until the spots are full and the game says so.
    void FillTheSpots() {
        // A purchase refused for lack of space is not a failed command, so Ok accepts it and the
        // loop may run past the last free spot.
        for (int i = 0; i < 5; ++i) {
            Ok("tap buy");
            Ok("frames 30");
        }
    }

    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    std::unique_ptr<app::ProtocolRun> run;
};

TEST_F(SettingsRun, EveryLanguageTranslatesTheNoticesAndLabelsShownAfterwards) {
    std::vector<std::string> problems;
    // The expected words come from the translation files in the assets, so the test checks that
    // the right entry reaches the screen and need not change when a translation is reworded.
    platform::TranslationTables tables =
        platform::TranslationTables::Load(scenes::AssetsFolder() / "translations", problems);
    Open();
    // With the spots full, every later purchase is refused with the same notice, which gives each
    // language a fresh text to check while the field stays as it is.
    FillTheSpots();
    for (const game::Language& language : game::kLanguages) {
        std::string code(language.code);
        SCOPED_TRACE(code);
        PickLanguage(code);
        EXPECT_EQ(State()["settings"]["language"], code);
        Ok("tap buy");
        Ok("frames 5");
        // The newest notice is the last in the list; those before it are in the languages tried
        // earlier.
        EXPECT_EQ(State()["notices"].back(), *tables.Find(code, "No more space"));
        EXPECT_EQ(Label("PerSecond"), *tables.Find(code, "/ sec"));
        EXPECT_EQ(Label("OnTrack"), *tables.Find(code, "ON TRACK"));
    }
    // One look at the log after the loop covers the texts of all languages, including those not
    // compared above.
    EXPECT_FALSE(log.Mentions("Translation: no ")) << "a text a language lacks";
}

TEST_F(SettingsRun, TheLanguageAndTheMuteSurviveARestart) {
    Open();
    PickLanguage("ru");
    Ok("tap settings");
    Ok("seconds 0.5");
    Ok("tap sfx");
    nlohmann::json before = State()["settings"];
    EXPECT_EQ(before["sfx"], false);
    Open();  // the same data folder: a restart
    nlohmann::json after = State()["settings"];
    EXPECT_EQ(after, before);
    // The state reports the saved choice; this asks the sound service itself whether the choice
    // was applied to the new world.
    EXPECT_TRUE(run->runtime().world().Service<engine::Sound>().muted());
    EXPECT_EQ(Label("PerSecond"), "/ сек");
}

TEST_F(SettingsRun, LeavingWithIncomeSchedulesTheNotificationsInTheCohortAndComingBackClearsThem) {
    for (bool inCohort : {false, true}) {
        SCOPED_TRACE(inCohort ? "in the cohort" : "outside it");
        Open(inCohort ? std::vector<std::string>{"PushNotifications"} : std::vector<std::string>{});
        Ok("tap buy");
        Ok("seconds 1");
        // A car has to be driving on the track for there to be income, and without income this
        // test would not set up the case it is named for.
        Ok("drag spot:0 start");
        Ok("seconds 8");
        Ok("pause 1");
        nlohmann::json scheduled = State()["notifications"];
        if (inCohort) {
            ASSERT_EQ(scheduled.size(), 2u);
            EXPECT_EQ(scheduled[0]["fireAfter"], 28800);
            EXPECT_EQ(scheduled[1]["fireAfter"], 115200);
            EXPECT_FALSE(scheduled[0]["title"].get<std::string>().empty());
        } else {
            EXPECT_TRUE(scheduled.empty());
        }
        // Looked at while the game is still paused, since coming back clears the notifications.
        // The stream is good only if the file could be opened, so it tells whether the record
        // exists.
        std::ifstream file(folder.path() / "notifications.json");
        EXPECT_EQ(file.good(), inCohort) << "the desktop's record in the data folder";
        Ok("pause 0");
        EXPECT_TRUE(State()["notifications"].empty());
        // Both passes share one folder, so the record is removed to keep one pass from deciding
        // the file check of another. The run ends first, and removing a file that does not exist
        // is no error.
        run.reset();
        std::filesystem::remove(folder.path() / "notifications.json");
    }
}

TEST_F(SettingsRun, TheRatingPromptThroughTheProtocol) {
    Open();
    Ok("ask-rating");
    Ok("seconds 0.5");
    nlohmann::json s = State();
    EXPECT_EQ(s["popups"].back(), "ImprovedRateUsPrompt");
    EXPECT_EQ(s["uiIsOpen"], 1);
    Ok("tap close");
    Ok("seconds 2");
    s = State();
    EXPECT_TRUE(s["popups"].empty());
    EXPECT_EQ(s["rating"]["canRequest"], false) << "close is later";
    // Asking again is still a valid command; that the prompt was put off shows only in the state,
    // where it is not showing.
    Ok("ask-rating");
    Ok("seconds 0.5");
    EXPECT_EQ(State()["rating"]["showing"], false);
}

TEST_F(SettingsRun, WithTheTestPanelTheSaveIsNeitherReadNorWritten) {
    Open();
    Ok("tap buy");
    Ok("seconds 1");
    run.reset();  // quits, saving one car
    // Counts the files whose names begin with "data": searching backwards from position 0 can
    // match only at the very start of the name.
    auto saves = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            count += entry.path().filename().string().rfind("data", 0) == 0;
        return count;
    };
    auto written = std::filesystem::last_write_time(folder.path() / "data.txt");
    ASSERT_EQ(saves(), 1);
    Open({}, true);
    EXPECT_EQ(State()["carsOwned"], 0) << "not read";
    // Two cars are bought here against the one in the save, so if this game were written, the last
    // check would read 2 and not 1.
    Ok("tap buy");
    Ok("tap buy");
    Ok("seconds 1");
    run.reset();
    EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "data.txt"), written) << "not written";
    Open();
    EXPECT_EQ(State()["carsOwned"], 1) << "the player's own game is still there";
}

TEST_F(SettingsRun, WithTheTestPanelNoDesignEventIsSent) {
    Open({}, true);
    Ok("tap buy");
    Ok("tap test:open");
    Ok("seconds 0.5");
    Ok("tap test:unlock");
    Ok("type test:coins-input 250");
    Ok("tap test:coins");
    Ok("seconds 1");
    nlohmann::json s = State();
    EXPECT_EQ(s["testPanel"]["present"], true);
    EXPECT_GT(s["unlockedCars"].size(), 20u);
    // The run is closed before its reports are read, so that events sent while quitting are
    // checked as well.
    run.reset();
    std::ifstream reports(folder.path() / "reports.jsonl");
    std::string line;
    while (std::getline(reports, line)) EXPECT_EQ(line.find("\"design\""), std::string::npos) << line;
}

}  // namespace
