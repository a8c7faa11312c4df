// Where the game keeps its files: the order of the overrides, creating the folder, naming files in it.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "scoped_environment.h"
#include "support/temp_folder.h"

using platform::DataFile;
using platform::LocateDataFolder;
using platform::OpenDataFolder;
namespace fs = std::filesystem;

namespace {

// Checks how the data folder is chosen from a flag and the environment, then how it is created and
// how file paths inside it are formed. The fixture clears the relevant variables before each test,
// so the settings of the machine running the tests cannot decide a result. Choosing is tested with
// made-up paths, while creating works inside a temporary folder.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {platform::kDataFolderEnvironmentVariable, "XDG_DATA_HOME", "HOME"}) {
            environment.Unset(name);
        }
    }
    // Keeps "not set" apart from "set to an empty text"; the table needs both, as they must lead
    // to the same choice.
    void SetOrUnset(const char* name, const std::optional<std::string>& value) {
        if (value) {
            environment.Set(name, *value);
        } else {
            environment.Unset(name);
        }
    }

    platform_testing::ScopedEnvironment environment;
    testing_support::TempFolder temp;
};

TEST_F(DataFolderTest, FlagBeatsVariableBeatsXdgBeatsHome) {
    struct Case {
        const char* note;
        std::optional<std::string> flag, variable, xdg, home;
        std::string expected;  // empty: no folder can be found
    };
    // The flag and the game's own variable name the folder itself, so nothing is appended.
    // XDG_DATA_HOME and HOME name a parent: "/x" becomes "/x/carmerge".
    const std::vector<Case> cases = {
        {"all given", "/f", "/v", "/x", "/h", "/f"},
        {"no flag", std::nullopt, "/v", "/x", "/h", "/v"},
        {"no flag, no variable", std::nullopt, std::nullopt, "/x", "/h", "/x/carmerge"},
        {"home only", std::nullopt, std::nullopt, std::nullopt, "/h", "/h/.local/share/carmerge"},
        {"empty values count as unset", "", "", "", "/h", "/h/.local/share/carmerge"},
        {"a relative XDG_DATA_HOME is ignored", std::nullopt, std::nullopt, "rel", "/h",
         "/h/.local/share/carmerge"},
        {"trailing slashes and dots are tidied", "/f/./g/", std::nullopt, std::nullopt, std::nullopt,
         "/f/g/"},
        {"nothing at all", std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
        {"empty home", std::nullopt, std::nullopt, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // All three variables are written in every round, so no value is left over from the row
        // before.
        SetOrUnset(platform::kDataFolderEnvironmentVariable, c.variable);
        SetOrUnset("XDG_DATA_HOME", c.xdg);
        SetOrUnset("HOME", c.home);
        // A missing flag is passed as an empty text, so the function sees no difference between
        // the two.
        const auto result = LocateDataFolder(c.flag.value_or(""));
        if (c.expected.empty()) {
            EXPECT_FALSE(result);
            EXPECT_NE(result.error.find("no data folder"), std::string::npos) << result.error;
        } else {
            ASSERT_TRUE(result) << result.error;
            // Paths compare element by element, so the slash at the end of "/f/g/" counts and has
            // to be there.
            EXPECT_EQ(result.path, fs::path(c.expected));
        }
    }
}

TEST_F(DataFolderTest, RelativePathsAreMadeAbsolute) {
    // A relative flag is joined to the current directory, unlike a relative XDG_DATA_HOME, which
    // is skipped.
    const auto result = LocateDataFolder("some/where");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.path, fs::current_path() / "some" / "where");
}

TEST_F(DataFolderTest, OpenCreatesTheFolderWithItsParents) {
    const fs::path wanted = temp.path() / "a" / "b" / "carmerge";
    const auto result = OpenDataFolder(wanted);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.path, wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_TRUE(OpenDataFolder(wanted)) << "an existing folder is fine";
}

TEST_F(DataFolderTest, OpenReportsAFolderThatCannotBeHad) {
    // The temporary stream closes at the end of this statement, so the file exists before the
    // loop. A regular file blocks both a folder of that name and any folder below it, whatever the
    // user's permissions.
    std::ofstream(temp.path() / "file") << "not a folder";
    for (const fs::path& wanted : {temp.path() / "file", temp.path() / "file" / "below"}) {
        SCOPED_TRACE(wanted);
        const auto result = OpenDataFolder(wanted);
        EXPECT_FALSE(result);
        // A failed result carries no path that could be used by mistake, and its message names the
        // folder that was wanted.
        EXPECT_TRUE(result.path.empty());
        EXPECT_NE(result.error.find(wanted.string()), std::string::npos) << result.error;
    }
}

TEST_F(DataFolderTest, FilesNamedWithALeadingSlashStayInsideTheFolder) {
    const fs::path folder = "/data/carmerge";
    // Joining with the path operator alone would drop the folder, since an absolute right-hand
    // side replaces the left one; the leading slash has to be removed first.
    EXPECT_EQ(DataFile(folder, "/LevelData"), folder / "LevelData");
    EXPECT_EQ(DataFile(folder, "/data_A2.txt"), folder / "data_A2.txt");
    EXPECT_EQ(DataFile(folder, "prefs.json"), folder / "prefs.json");
}

}  // namespace
