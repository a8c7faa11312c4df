// The player's settings store: typed values, keeping them across restarts, and never losing a file.
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/temp_folder.h"

using platform::Preferences;
using testing_support::LogCapture;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class PreferencesTest : public ::testing::Test {
  protected:
    fs::path PrefsFile() const { return folder.path() / "prefs.json"; }

    LogCapture log;
    testing_support::TempFolder folder;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        Preferences first(folder.path());
        first.SetInt("SFX", 1);
        first.SetInt("RateUs_TryCount", -3);
        // The two ends of the int range must survive; the test of bad files uses the values just
        // beyond them.
        first.SetInt("min", INT_MIN);
        first.SetInt("max", INT_MAX);
        first.SetString("language", "Deutsch");
        first.SetString("empty", "");
        // Quotes in a key and a line break in a value have to be escaped in the JSON, and the
        // accented letters must come back byte for byte.
        first.SetString("quoted \"key\"", "line\nbreak, ünïcödé");
        EXPECT_TRUE(first.Save());
        EXPECT_FALSE(first.HasUnsavedChanges());
    }
    Preferences second(folder.path());
    EXPECT_EQ(second.GetInt("SFX"), 1);
    EXPECT_EQ(second.GetInt("RateUs_TryCount"), -3);
    EXPECT_EQ(second.GetInt("min"), INT_MIN);
    EXPECT_EQ(second.GetInt("max"), INT_MAX);
    EXPECT_EQ(second.GetString("language"), "Deutsch");
    EXPECT_TRUE(second.HasKey("empty"));
    // An empty text is a stored value, so the fallback is not used.
    EXPECT_EQ(second.GetString("empty", "fallback"), "");
    EXPECT_EQ(second.GetString("quoted \"key\""), "line\nbreak, ünïcödé");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PreferencesTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    // The store is a temporary that closes at the end of this statement without a call to Save, so
    // only its closing can have written the value.
    Preferences(folder.path()).SetInt("OpenedShop", 1);
    EXPECT_EQ(Preferences(folder.path()).GetInt("OpenedShop"), 1);
}

TEST_F(PreferencesTest, ReadingAKeyAsTheOtherTypeAnswersTheDefault) {
    Preferences prefs(folder.path());
    prefs.SetInt("count", 7);
    prefs.SetString("name", "12");
    EXPECT_EQ(prefs.GetString("count", "none"), "none");
    EXPECT_EQ(prefs.GetInt("name", -1), -1) << "a text is not parsed as a number";
    EXPECT_EQ(prefs.GetInt("missing", 42), 42);
    EXPECT_EQ(prefs.GetString("missing", "dflt"), "dflt");

    prefs.SetString("count", "seven");  // a key holds one type at a time
    EXPECT_EQ(prefs.GetInt("count", -1), -1);
    EXPECT_EQ(prefs.GetString("count"), "seven");
}

TEST_F(PreferencesTest, DeletedKeysAreGoneAfterARestart) {
    {
        Preferences prefs(folder.path());
        prefs.SetInt("a", 1);
        prefs.SetString("b", "x");
        prefs.SetInt("c", 3);
        EXPECT_TRUE(prefs.HasKey("a"));
        prefs.DeleteKey("a");
        // Deleting a key that was not there must leave the others alone.
        prefs.DeleteKey("never-there");
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.Save());
    }
    {
        Preferences prefs(folder.path());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetString("b"), "x");
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_FALSE(prefs.HasKey("c"));
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_FALSE(Preferences(folder.path()).HasKey("c"));
}

TEST_F(PreferencesTest, AHandWrittenFileIsRead) {
    WriteFile(PrefsFile(), R"({"SFX": 0, "VibrationEnabled": 1, "UnlockedLevel_2": 1, "note": "by hand"})");
    Preferences prefs(folder.path());
    // The default is 1 here so that a stored 0 cannot be mistaken for a missing key.
    EXPECT_EQ(prefs.GetInt("SFX", 1), 0);
    EXPECT_EQ(prefs.GetInt("VibrationEnabled"), 1);
    EXPECT_EQ(prefs.GetString("note"), "by hand");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // An empty file, broken JSON, a list at the top, and values that are neither whole numbers nor
    // texts. The last three lie outside int: one above INT_MAX, one below INT_MIN, and 2 to the
    // 64th minus 1, which would turn into -1 if cut to 32 bits. One bad value is enough to set the
    // whole file aside.
    const std::vector<std::string> badContents = {
        "",
        "{\"SFX\": 1",
        "not json at all",
        "[1, 2, 3]",
        "{\"SFX\": 1.5}",
        "{\"SFX\": true}",
        "{\"SFX\": null}",
        "{\"SFX\": {\"nested\": 1}}",
        "{\"SFX\": 2147483648}",
        "{\"SFX\": -2147483649}",
        "{\"SFX\": 18446744073709551615}",
    };
    for (const std::string& contents : badContents) {
        SCOPED_TRACE(contents);
        // Frees the name for this round. Otherwise the file would go to prefs.json.corrupt.1 and
        // the comparison below would read the round before.
        fs::remove(folder.path() / "prefs.json.corrupt");
        // The error count below is for this round alone.
        log.Clear();
        WriteFile(PrefsFile(), contents);

        Preferences prefs(folder.path());
        EXPECT_FALSE(prefs.HasKey("SFX"));
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Mentions("prefs.json.corrupt")) << "the message says where the file went";
        EXPECT_FALSE(fs::exists(PrefsFile()));
        // The file is set aside with its contents unchanged, so nothing the player had is lost.
        EXPECT_EQ(ReadFile(folder.path() / "prefs.json.corrupt"), contents);
        EXPECT_FALSE(prefs.HasUnsavedChanges()) << "nothing to write until the game sets something";
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsMovedAsideToo) {
    fs::create_directory(PrefsFile());  // opens, but every read fails
    Preferences prefs(folder.path());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_TRUE(fs::is_directory(folder.path() / "prefs.json.corrupt"));
    prefs.SetInt("SFX", 1);
    // Works because the folder has been moved away and its name is free again.
    EXPECT_TRUE(prefs.Save());
}

TEST_F(PreferencesTest, EarlierSetAsideFilesAreNeverOverwritten) {
    // With the plain name and .1 taken, .2 is the first free one.
    WriteFile(folder.path() / "prefs.json.corrupt", "first");
    WriteFile(folder.path() / "prefs.json.corrupt.1", "second");
    WriteFile(PrefsFile(), "third");
    {
        Preferences prefs(folder.path());
        prefs.SetInt("SFX", 1);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(ReadFile(folder.path() / "prefs.json.corrupt"), "first");
    EXPECT_EQ(ReadFile(folder.path() / "prefs.json.corrupt.1"), "second");
    EXPECT_EQ(ReadFile(folder.path() / "prefs.json.corrupt.2"), "third");
    EXPECT_EQ(Preferences(folder.path()).GetInt("SFX"), 1);
}

TEST_F(PreferencesTest, ABadFileWithNowhereToGoIsLeftAloneAndNotSavedOver) {
    WriteFile(folder.path() / "prefs.json.corrupt", "kept");
    // Together with the plain name this fills 1000 names, up to .999, after which the store stops
    // looking.
    for (int number = 1; number < 1000; ++number) {
        WriteFile(folder.path() / ("prefs.json.corrupt." + std::to_string(number)), "kept");
    }
    WriteFile(PrefsFile(), "player's file, damaged");
    {
        Preferences prefs(folder.path());
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
        prefs.SetInt("SFX", 1);
        // Saving would replace the only copy of the damaged file, so it is refused and logged as
        // the second error.
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
    }
    // Read after the store has closed with its change still unsaved, so closing must not write
    // over the file either.
    EXPECT_EQ(ReadFile(PrefsFile()), "player's file, damaged");
}

TEST_F(PreferencesTest, SavingLeavesOnlyTheFileBehind) {
    Preferences prefs(folder.path());
    prefs.SetInt("SFX", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("SFX", 0);
    ASSERT_TRUE(prefs.Save());
    // The temporary file has become prefs.json by renaming, so nothing else is left even after two
    // saves.
    EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"prefs.json"}));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    {
        Preferences prefs(folder.path());
        prefs.SetInt("SFX", 1);
        ASSERT_TRUE(prefs.Save());
    }
    const std::string saved = ReadFile(PrefsFile());
    // Root may write anywhere, so block the temporary file's name rather than rely on permissions.
    fs::create_directory(folder.path() / "prefs.json.tmp");
    {
        Preferences prefs(folder.path());
        prefs.SetInt("SFX", 0);
        EXPECT_FALSE(prefs.Save());
        // A failed save keeps the change marked as unsaved, which is what makes the store try
        // again on closing.
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        EXPECT_TRUE(log.Mentions("Preferences not saved"));
        EXPECT_TRUE(log.Mentions("prefs.json.tmp"));
        // Clears the way before the block ends, so the save made on closing can succeed.
        fs::remove(folder.path() / "prefs.json.tmp");
        // Removes the error of the failed save, so the count after the block covers the closing
        // alone.
        log.Clear();
    }
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0) << "the retry on close went through";
    // The default of -1 tells a saved 0 from a missing key.
    EXPECT_EQ(Preferences(folder.path()).GetInt("SFX", -1), 0);
    EXPECT_NE(ReadFile(PrefsFile()), saved);
}

TEST_F(PreferencesTest, SavingIntoAFolderThatIsGoneFails) {
    const fs::path gone = folder.path() / "gone";
    fs::create_directory(gone);
    Preferences prefs(gone);
    // fs::remove deletes a folder only when it is empty, so this also relies on the store having
    // created no file just by being opened.
    fs::remove(gone);
    prefs.SetInt("SFX", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    prefs.DeleteAll();
    fs::create_directory(gone);  // so closing the store does not fail again
}

}  // namespace
