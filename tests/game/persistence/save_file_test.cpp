// The save files on disk: every failure of a save keeps the last good one, every damaged or left-over
// file is dealt with and said so, and the first launch takes a plain save once.
#include "game/persistence/save_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "game/persistence/encryption_helper.h"
#include "game/persistence/game_data_file.h"
#include "game/persistence/save_data_utility.h"
#include "game/persistence/save_file_error.h"
#include "platform/preferences.h"
#include "support/faulty_file_system.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using game::GameData;
using game::GameDataFile;
using game::SaveFolder;
using testing_support::FaultyFileSystem;
using testing_support::FileCall;

namespace {

// Binary mode keeps the bytes as they are on disk, so texts can be compared exactly. A path that
// cannot be opened gives an empty string and no failure, so a missing file and an empty one look
// alike here; where that matters, the tests ask FilesIn or fs::exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream truncates what was there and closes at the end of the statement, so the file
// is complete on return. It goes around the store: no temporary file, no encryption and no log
// line.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A sorted set, because directory_iterator gives entries in no fixed order. Comparing whole sets
// also catches a stray file that a check for one name would miss.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The number marks the record, so a test can tell which save it got back. The remainder varies a
// nested value too and keeps it from 0 to 6 for the numbers used here: Record(8) holds 8 and 1.
GameData Record(int carsPurchased) {
    GameData data;
    data.carsPurchased = carsPurchased;
    data.parkingSpotsData = {{0, true, true, {}, {carsPurchased % 7, false, false}}};
    return data;
}

class SaveFileTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so folder, preferences and log start fresh
    // every time. The saves get a subfolder of their own, which lets a test wipe it with
    // remove_all while the preferences, rooted one level up, stay.
    SaveFileTest() : saves(folder.path() / "saves"), preferences(folder.path()) {
        fs::create_directory(saves);
        preferences.SetInt(GameDataFile::FirstLaunchKey, 0);  // not the first run, unless a test says so
    }

    // Hands over the address of the file system, so a FaultyFileSystem passed in must outlive the
    // folder and the store built from it.
    SaveFolder Folder(platform::FileSystem& fileSystem = platform::FileSystem::Posix()) {
        return {saves, &fileSystem};
    }
    // Each call builds a new store, which is how the tests play a restart: what the next store
    // knows cannot come from a member of the last one. A test that watches firstLauch must
    // therefore hold on to a single store.
    GameDataFile Store(platform::FileSystem& fileSystem = platform::FileSystem::Posix()) {
        return GameDataFile(Folder(fileSystem), "", preferences);
    }
    // What a restart finds, through the real file system.
    std::optional<int> LoadedCarsPurchased() {
        // An empty optional stands for a load that gave no record, so one EXPECT_EQ can ask for a
        // number or for std::nullopt. Loading is not a mere look: it may move, remove or recover
        // files, so checks of the folder depend on whether they come before or after it.
        const auto loaded = Store().Load();
        if (!loaded) return std::nullopt;
        return loaded->carsPurchased;
    }
    fs::path SaveFile() const { return saves / "data.txt"; }
    fs::path Temporary() const { return saves / "data.txt.temp"; }

    // Members are built in the order declared and destroyed in reverse, so the capture is there
    // before the others are set up and until they are gone.
    testing_support::LogCapture log;
    // Must stay above saves and preferences, whose initialisers use its path.
    testing_support::TempFolder folder;
    fs::path saves;
    platform::Preferences preferences;
};

TEST_F(SaveFileTest, ARecordComesBackFromItsEncryptedFile) {
    ASSERT_TRUE(Store().Save(Record(5)));
    EXPECT_EQ(FilesIn(saves), std::set<std::string>{"data.txt"});
    const std::string text = ReadFile(SaveFile());
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    // Decrypts the raw file with the default key instead of calling Load, so a mistake that Save
    // and Load shared would not cancel out.
    EXPECT_EQ(game::EncryptionHelper::Decrypt(text), game::ToJsonText(Record(5)));
    EXPECT_EQ(LoadedCarsPurchased(), 5);
    EXPECT_EQ(log.lines().size(), 0u) << "nothing to report";
}

TEST_F(SaveFileTest, EachSceneSuffixKeepsAFileOfItsOwn) {
    // The name starts with a slash, so it cannot be joined with fs::path's operator/: on POSIX an
    // absolute right side replaces the left, and saves / "/data.txt" is just "/data.txt".
    EXPECT_EQ(GameDataFile::GetSavePath(""), "/data.txt");
    EXPECT_EQ(GameDataFile::GetSavePath("A2"), "/dataA2.txt");
    ASSERT_TRUE(GameDataFile(Folder(), "", preferences).Save(Record(1)));
    ASSERT_TRUE(GameDataFile(Folder(), "A2", preferences).Save(Record(2)));
    EXPECT_EQ(FilesIn(saves), (std::set<std::string>{"data.txt", "dataA2.txt"}));
    // Both are read only after both were written, so a second save landing on the first file would
    // show as a wrong number.
    EXPECT_EQ(GameDataFile(Folder(), "A2", preferences).Load()->carsPurchased, 2);
    EXPECT_EQ(GameDataFile(Folder(), "", preferences).Load()->carsPurchased, 1);
}

TEST_F(SaveFileTest, TheFirstLaunchTakesAPlainSaveOnceAndWritesItEncrypted) {
    // Undoes the fixture's setup: it is the missing key that makes this a first launch.
    preferences.DeleteKey(GameDataFile::FirstLaunchKey);
    WriteFile(SaveFile(), game::ToJsonText(Record(8)));
    // One store for the whole test, because firstLauch is the object's own state: set during Load,
    // cleared by Save and worked out again by CheckFirstLaunch.
    GameDataFile store = Store();
    ASSERT_EQ(store.Load()->carsPurchased, 8);
    EXPECT_TRUE(store.firstLauch);
    EXPECT_TRUE(preferences.HasKey(GameDataFile::FirstLaunchKey));
    // The fallback of -1 differs from the stored 0, so a missing key could not pass for the right
    // value.
    EXPECT_EQ(preferences.GetInt(GameDataFile::FirstLaunchKey, -1), 0);
    ASSERT_TRUE(store.Save(Record(9)));
    EXPECT_FALSE(store.firstLauch);
    store.CheckFirstLaunch();
    EXPECT_FALSE(store.firstLauch) << "the key is there now";
    // The JSON text of a record opens with a brace, which Base64 does not contain, so any other
    // first character shows that the plain text was replaced.
    EXPECT_NE(ReadFile(SaveFile()).front(), '{');
    EXPECT_EQ(LoadedCarsPurchased(), 9);
}

TEST_F(SaveFileTest, AnEncryptedSaveIsReadEvenWhenThePreferencesForgotTheFirstLaunch) {
    ASSERT_TRUE(Store().Save(Record(4)));
    // With the key gone the next load takes itself for a first launch, the one time plain text is
    // accepted. The file is encrypted all the same, so that path has to cope with both forms.
    preferences.DeleteAll();  // a lost or reset preferences file
    EXPECT_EQ(LoadedCarsPurchased(), 4);
}

TEST_F(SaveFileTest, APlainSaveAfterTheFirstLaunchIsUnreadable) {
    // The same plain file as in the first launch test, but here the fixture's key is present. It
    // is refused at the Base64 step, since braces and quotes are outside that alphabet.
    WriteFile(SaveFile(), game::ToJsonText(Record(8)));
    EXPECT_EQ(LoadedCarsPurchased(), std::nullopt);
    EXPECT_TRUE(log.Mentions("Error loading save file!: the text is not Base64"));
}

// Each call of a save fails in turn, with a full disk and with an I/O error: a restart always finds the
// old save or the new one, never none, and a failure is never taken for success.
TEST_F(SaveFileTest, AFailureAtAnyCallOfASaveKeepsTheLastGoodSave) {
    // A run without failures records its calls in trace, so the loop below covers as many calls as
    // a save makes and follows along when that number changes.
    FaultyFileSystem counting;
    ASSERT_TRUE(Store(counting).Save(Record(1)));
    const size_t callsOfASave = counting.trace.size();
    for (size_t index = 0; index < callsOfASave; ++index) {
        for (int error : {ENOSPC, EIO}) {
            // Every combination of call and error starts from an empty folder holding only
            // Record(1), so nothing left by one failure can help or spoil the next.
            fs::remove_all(saves);
            fs::create_directory(saves);
            ASSERT_TRUE(Store().Save(Record(1)));
            log.Clear();
            FaultyFileSystem faulty;
            faulty.FailCall(static_cast<int>(index), error);
            const bool saved = Store(faulty).Save(Record(2));
            // Built after the save, because trace is filled by it; the entry at index is the call
            // that was made to fail.
            SCOPED_TRACE(std::string("failing call ") + std::to_string(index) + " (" +
                         testing_support::FileCallName(faulty.trace.at(index)) + ") with " +
                         std::strerror(error));
            // Read through the real file system, as after a restart. The load also clears away a
            // left-over temporary file, which is why the check for one comes after it.
            const std::optional<int> found = LoadedCarsPurchased();
            ASSERT_TRUE(found.has_value()) << "the player is never left without a save";
            // Only a reported success fixes the number. After a reported failure 1 and 2 are both
            // accepted, since the error may come when the new file is already in place.
            if (saved) {
                EXPECT_EQ(*found, 2) << "a save reported as done is there";
            } else {
                EXPECT_TRUE(log.Mentions(std::string("Error writing save file!: ")));
                EXPECT_TRUE(log.Mentions(std::strerror(error)));
            }
            EXPECT_FALSE(fs::exists(Temporary()));
        }
    }
}

TEST_F(SaveFileTest, AnUnwritableFolderOrAFullDiskIsReportedAndKeepsTheSave) {
    ASSERT_TRUE(Store().Save(Record(3)));
    // Compared byte for byte later, which also rules out a rewrite that would still load.
    const std::string before = ReadFile(SaveFile());
    for (int error : {EACCES, EROFS, ENOSPC}) {
        log.Clear();
        FaultyFileSystem faulty;
        // A full disk shows up when bytes are written, a forbidden or read-only folder when the
        // file is opened, so each error is raised at the call where it belongs. Failing every such
        // call means a second try would not get through either.
        faulty.FailEvery(error == ENOSPC ? FileCall::Write : FileCall::Open, error);
        EXPECT_FALSE(Store(faulty).Save(Record(4)));
        EXPECT_TRUE(log.Mentions(std::string("Error writing save file!: ")));
        EXPECT_TRUE(log.Mentions(std::strerror(error)));
        EXPECT_EQ(ReadFile(SaveFile()), before);
    }
    log.Clear();
    // Nothing is faked here: the folder is really absent, and the expected message shows that a
    // save does not create it.
    EXPECT_FALSE(GameDataFile(SaveFolder{folder.path() / "no such folder"}, "", preferences).Save(Record(4)));
    EXPECT_TRUE(log.Mentions("Error writing save file!: cannot create"));
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideAndTheGameStartsFresh) {
    ASSERT_TRUE(Store().Save(Record(6)));
    const std::string good = ReadFile(SaveFile());
    // The rows fail at successive stages: encoding, block length, key, JSON shape, field bounds,
    // file size. Cutting four characters leaves valid Base64 but an incomplete block: 16 bytes
    // encode to 24 characters, and the remaining 20 hold 15 bytes. The truncated row expects a
    // Base64 error, which relies on half the length not being a multiple of four; a change to the
    // record's text can alter that.
    const struct {
        const char* what;
        std::string contents;
        // A fragment of the message, enough to show that the load stopped at the intended check
        // and not at an earlier one.
        const char* reason;
    } cases[] = {
        {"empty", "", "Loaded safe file is empty."},
        {"truncated", good.substr(0, good.size() / 2), "not Base64"},
        {"cut at a block", good.substr(0, good.size() - 4), "not a whole number of blocks"},
        {"garbage", "\x01\x02garbage\xff", "not Base64"},
        {"another key", game::EncryptionHelper::Encrypt("{}", game::EncryptionHelper::Key::Derive("x", "y")),
         "does not decrypt"},
        {"not a record", game::EncryptionHelper::Encrypt("[1, 2, 3]"), "does not hold an object"},
        {"out of bounds", game::EncryptionHelper::Encrypt(R"({"parkingSpotsData": [{"spotId": 99999}]})"),
         "spotId"},
        {"larger than a save", std::string(game::SaveFile::kMaxFileBytes + 1, 'A'), "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(saves);
        fs::create_directory(saves);
        WriteFile(SaveFile(), c.contents);
        log.Clear();
        EXPECT_EQ(LoadedCarsPurchased(), std::nullopt);
        // One damaged file gives exactly one line, which must hold both the reason and the new
        // place of the file.
        ASSERT_EQ(log.lines().size(), 1u);
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(log.lines()[0].text.rfind("Error loading save file!: ", 0), 0u) << log.lines()[0].text;
        EXPECT_TRUE(log.Mentions(c.reason)) << log.lines()[0].text;
        EXPECT_TRUE(log.Mentions("data.txt.corrupt")) << "the message says where the file went";
        // Wrapped in EXPECT_TRUE so that a mismatch does not print both texts, one of which is
        // longer than kMaxFileBytes.
        EXPECT_TRUE(ReadFile(saves / "data.txt.corrupt") == c.contents);
        ASSERT_TRUE(Store().Save(Record(7)));
        EXPECT_EQ(LoadedCarsPurchased(), 7);
        EXPECT_TRUE(ReadFile(saves / "data.txt.corrupt") == c.contents) << "the next save destroys nothing";
    }
}

TEST_F(SaveFileTest, ADamagedSaveThatCannotBeMovedAsideIsNeverSavedOver) {
    WriteFile(SaveFile(), "garbage");
    FaultyFileSystem faulty;
    // Moving a file aside is a rename, so with every rename failing the damaged file has to stay
    // where it is.
    faulty.FailEvery(FileCall::Rename, EIO);
    EXPECT_FALSE(Store(faulty).Load());
    EXPECT_TRUE(log.Mentions("could not be moved aside"));
    // This store uses the real file system, so the refusal is a decision and not another I/O
    // error.
    EXPECT_FALSE(Store().Save(Record(1)));
    EXPECT_TRUE(log.Mentions("is not saved over"));
    EXPECT_EQ(ReadFile(SaveFile()), "garbage");
}

TEST_F(SaveFileTest, ASaveTheDiskWillNotGiveIsLeftAloneAndNotSavedOverUntilItReadsAgain) {
    ASSERT_TRUE(Store().Save(Record(5)));
    const std::string good = ReadFile(SaveFile());
    // An error while opening or reading says nothing about the contents. So, unlike a damaged
    // save, this file must not be renamed to .corrupt.
    for (FileCall call : {FileCall::Open, FileCall::Read}) {
        SCOPED_TRACE(testing_support::FileCallName(call));
        log.Clear();
        FaultyFileSystem faulty;
        faulty.FailEvery(call, EIO);
        EXPECT_FALSE(Store(faulty).Load());
        EXPECT_TRUE(log.Mentions("Error loading save file!: cannot "));
        EXPECT_TRUE(log.Mentions("left as it is and not saved over"));
        // A new store on a working disk still refuses, so the refusal outlives the store that met
        // the error. The successful load below is what lifts it.
        EXPECT_FALSE(Store().Save(Record(6)));
        EXPECT_EQ(FilesIn(saves), std::set<std::string>{"data.txt"});
        EXPECT_EQ(ReadFile(SaveFile()), good);
        EXPECT_EQ(LoadedCarsPurchased(), 5) << "the next start reads it";
        EXPECT_TRUE(Store().Save(Record(6))) << "and saves again";
        // Puts Record(5) back for the next pass, which compares the file with good again. That
        // works because the same record encrypts to the same text each time.
        ASSERT_TRUE(Store().Save(Record(5)));
    }
}

TEST_F(SaveFileTest, ALeftOverTemporaryFileIsDealtWith) {
    ASSERT_TRUE(Store().Save(Record(1)));
    // The raw texts of two real saves, so that either can be planted as the save or as the
    // temporary file.
    const std::string first = ReadFile(SaveFile());
    ASSERT_TRUE(Store().Save(Record(2)));
    const std::string second = ReadFile(SaveFile());
    // The temporary file counts only when data.txt is missing or unreadable: beside a good save it
    // is dropped, even when it is whole and newer, so 1 is found and not 2. An empty save means
    // that no data.txt is written, an empty found that no record is expected. The partial rows
    // keep 20 characters, which hold 15 bytes, too few for one 16-byte block.
    const struct {
        const char* what;
        std::optional<std::string> save;
        std::string temporary;
        std::optional<int> found;
        std::set<std::string> filesAfter;
        const char* logged;
    } cases[] = {
        {"a partial one beside a good save",
         first,
         second.substr(0, 20),
         1,
         {"data.txt"},
         "Removed the unfinished save"},
        {"a whole one beside a good save", first, second, 1, {"data.txt"}, "Removed the unfinished save"},
        {"a whole one and no save", std::nullopt, second, 2, {"data.txt"}, "Recovered the save from"},
        {"a whole one beside a damaged save",
         "garbage",
         second,
         2,
         {"data.txt", "data.txt.corrupt"},
         "the save file was unreadable"},
        {"a partial one and no save",
         std::nullopt,
         second.substr(0, 20),
         std::nullopt,
         {"data.txt.temp.corrupt"},
         "holds no whole save"},
        {"an empty one and no save",
         std::nullopt,
         "",
         std::nullopt,
         {"data.txt.temp.corrupt"},
         "holds no whole save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(saves);
        fs::create_directory(saves);
        if (c.save) WriteFile(SaveFile(), *c.save);
        WriteFile(Temporary(), c.temporary);
        log.Clear();
        EXPECT_EQ(LoadedCarsPurchased(), c.found);
        // Checked after the load, because the load is what tidies the folder.
        EXPECT_EQ(FilesIn(saves), c.filesAfter);
        EXPECT_TRUE(log.Mentions(c.logged));
        if (c.found) {
            // By now the temporary file is gone, so this load can only succeed if the first one
            // left a good data.txt and did not merely return the record.
            EXPECT_EQ(LoadedCarsPurchased(), c.found) << "and so on the next start";
        }
    }
}

// A record of the kind SaveDataUtility stores, with its text form.
struct Log {
    std::vector<int> entries;
};
// The utility's templates come from a header that knows nothing of Log, so they find this function
// and FromJsonText by argument-dependent lookup. Both must stay in the namespace of Log.
std::string ToJsonText(const Log& log) {
    return nlohmann::ordered_json{{"entries", log.entries}}.dump(4);
}
void FromJsonText(std::string_view text, Log& log) {
    try {
        // at() throws when the key is missing and get() when the value has another type; both
        // exceptions derive from the one caught below.
        log.entries = nlohmann::ordered_json::parse(text).at("entries").get<std::vector<int>>();
    } catch (const nlohmann::json::exception& error) {
        // Translated so that a bad record surfaces as SaveFileError, whatever library parsed it.
        throw game::SaveFileError(error.what());
    }
}

TEST_F(SaveFileTest, TheUtilityStoreKeepsAnyRecordPackedAndEncrypted) {
    using game::SaveDataUtility;
    EXPECT_FALSE(SaveDataUtility::Load<Log>(Folder(), "/LevelData"));
    SaveDataUtility::Save(Folder(), "/LevelData", Log{{1, 2, 3}});
    EXPECT_EQ(FilesIn(saves), std::set<std::string>{"LevelData"});
    EXPECT_EQ(SaveDataUtility::Unpack(ReadFile(saves / "LevelData")), ToJsonText(Log{{1, 2, 3}}));
    EXPECT_EQ(SaveDataUtility::Load<Log>(Folder(), "/LevelData")->entries, (std::vector<int>{1, 2, 3}));

    FaultyFileSystem faulty;
    faulty.FailEvery(FileCall::Fsync, EIO);
    // Returns no result to check, so a failed save shows only in the log and in the old record
    // still being there.
    SaveDataUtility::Save(Folder(faulty), "/LevelData", Log{{4}});
    EXPECT_TRUE(log.Mentions("Error writing save file!: cannot flush"));
    EXPECT_EQ(SaveDataUtility::Load<Log>(Folder(), "/LevelData")->entries, (std::vector<int>{1, 2, 3}));

    // Packed correctly on purpose: it unpacks and parses, and fails only because a string is not a
    // list of numbers.
    WriteFile(saves / "LevelData", SaveDataUtility::Pack("{\"entries\": \"none\"}"));
    // This store throws on a damaged file, where GameDataFile::Load comes back empty. The file is
    // moved aside in both cases.
    EXPECT_THROW(SaveDataUtility::Load<Log>(Folder(), "/LevelData"), game::SaveFileError);
    EXPECT_TRUE(log.Mentions("Error loading save file!: "));
    EXPECT_TRUE(fs::exists(saves / "LevelData.corrupt"));
}

}  // namespace
