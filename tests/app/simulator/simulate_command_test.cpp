// `carmerge simulate` as a designer runs it: the command line it takes, bad arguments refused with
// exit status 2 and nothing written, and several seeds in processes of their own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using app::Mode;
using app::ParseCommandLine;

// The second command line leaves out most options, so it also pins what they fall back to.
TEST(SimulateCommandLine, TakesItsOptions) {
    auto r = ParseCommandLine({"simulate", "--hours", "8", "--seed", "3", "--strategy", "idle", "--csv",
                               "a.csv", "--plot", "a.svg", "--script-out", "a.txt", "--data-dir", "d"});
    // Asserted first, so a refused line stops here with its message instead of a run of mismatched
    // options.
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.mode, Mode::Simulate);
    const app::SimulateOptions& sim = r.options.simulate;
    EXPECT_EQ(sim.hours, 8);
    // A single --seed still fills the seeds list, with one entry; seedList stays false, and that
    // flag is what tells it from --seeds.
    EXPECT_EQ(sim.seeds, std::vector<std::uint64_t>{3});
    EXPECT_FALSE(sim.seedList);
    EXPECT_EQ(sim.strategy, "idle");
    EXPECT_EQ(sim.csvFile, "a.csv");
    EXPECT_EQ(sim.plotFile, "a.svg");
    EXPECT_EQ(sim.scriptOutFile, "a.txt");
    EXPECT_EQ(r.options.dataDir, "d");

    auto seeds = ParseCommandLine({"simulate", "--hours", "0.5", "--seeds", "2-5"});
    ASSERT_TRUE(seeds.error.empty()) << seeds.error;
    // Both ends of the range count, so "2-5" gives four seeds. The outer parentheses keep the
    // macro from taking the commas inside the braces as separators between its own arguments.
    EXPECT_EQ(seeds.options.simulate.seeds, (std::vector<std::uint64_t>{2, 3, 4, 5}));
    EXPECT_TRUE(seeds.options.simulate.seedList);
    // No --strategy was given here, so this is the default.
    EXPECT_EQ(seeds.options.simulate.strategy, "greedy");
}

// The errors are compared whole, so a change of wording in the parser has to be made here as well.
// The table holds the edges of the rules: 8-1 runs backwards, 1-5000 is 5000 seeds against a limit
// of 1000, and nan has to be refused although every ordered comparison with it is false, so a test
// for "too low or too high" alone would let it by.
TEST(SimulateCommandLine, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Case& c : {
             Case{{"simulate"}, "simulate needs --hours H"},
             Case{{"simulate", "--hours", "-1"}, "--hours needs a number of hours above 0 and at most 10000"},
             Case{{"simulate", "--hours", "0"}, "--hours needs a number of hours above 0 and at most 10000"},
             Case{{"simulate", "--hours", "nan"},
                  "--hours needs a number of hours above 0 and at most 10000"},
             Case{{"simulate", "--hours", "1", "--strategy", "lucky"},
                  "--strategy needs one of greedy, saver, ads or idle"},
             Case{{"simulate", "--hours", "1", "--seeds", "8-1"},
                  "--seeds needs a seed or a range of at most 1000 seeds, such as 1-8"},
             Case{{"simulate", "--hours", "1", "--seeds", "1-5000"},
                  "--seeds needs a seed or a range of at most 1000 seeds, such as 1-8"},
             Case{{"simulate", "--hours", "1", "--seed", "1", "--seeds", "1-2"},
                  "give --seed or --seeds, not both"},
             Case{{"simulate", "--hours", "1", "--csv"}, "--csv needs a file"},
             Case{{"simulate", "--hours", "1", "--script", "s.txt"}, "simulate takes no --script"},
             Case{{"headless", "--hours", "1"}, "--hours is for simulate only"},
             Case{{"--plot", "a.svg"}, "--plot is for simulate only"},
         }) {
        // The last argument labels a failing case, so a case needs at least one argument.
        EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args.back();
    }
}

class SimulateProcess : public ::testing::Test {
  protected:
    // Runs the carmerge binary in the test's folder; answers its exit status.
    int Run(const std::string& arguments) {
        // The cd happens in the child shell, so the test process keeps its own working directory,
        // and && stops the binary from running if it fails. The redirections truncate both files,
        // so Read sees only the latest run. The arguments are left unquoted for the shell to split
        // into words.
        const std::string command = "cd '" + folder.path().string() + "' && '" CARMERGE_BINARY "' " +
                                    arguments + " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        // std::system answers a wait status, not the exit status itself, so it has to be unpacked
        // before it can be compared with 2. A shell that did not end by exiting gives -1, which
        // matches none of the expected statuses.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::string Read(const std::string& name) const {
        std::ifstream in(folder.path() / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The files of the folder other than the run's own output.
    std::vector<std::string> Written() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            // Paths are relative to the folder, so a file inside a subfolder is listed as
            // "there/x" and still counts: only the folder "there" itself is left out.
            const std::string name = fs::relative(entry.path(), folder.path()).string();
            if (name != "out.txt" && name != "err.txt" && name != "there") names.push_back(name);
        }
        // Directory iteration has no set order, so the names are sorted to be comparable with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempFolder folder;
};

TEST_F(SimulateProcess, BadArgumentsExitWithStatusTwoAndWriteNothing) {
    // Gives the "--csv there" case a path that exists but is a folder.
    fs::create_directory(folder.path() / "there");
    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--strategy lucky --csv a.csv", "--strategy needs one of"},
        {"--hours -2 --csv a.csv", "--hours needs a number"},
        {"--csv missing/a.csv --plot a.svg", "cannot write missing/a.csv: there is no folder missing"},
        {"--csv a.csv --plot missing/a.svg", "there is no folder missing"},
        {"--script-out missing/s.txt --csv a.csv", "there is no folder missing"},
        {"--csv there --plot a.svg", "cannot write there: it is a folder"},
        {"--seeds 1-2 --csv missing/a.csv --plot a.svg", "cannot write missing/a.seed1.csv"},
    };
    // The cases share one folder, so a file left behind by one would fail the later ones too; the
    // first failure is the one to look at.
    for (const Case& c : cases) {
        std::string arguments = std::string("simulate ") + c.arguments;
        // A case without hours gets a valid 0.01 (36 seconds), so that its refusal comes from the
        // argument under test and not from the missing --hours. The "-2" case keeps its own value.
        if (arguments.find("--hours") == std::string::npos) arguments += " --hours 0.01";
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_NE(Read("err.txt").find(c.message), std::string::npos) << arguments << ": " << Read("err.txt");
        // Several cases pair a good path with a bad one, such as a.csv with missing/a.svg: the
        // good file must not be left behind either.
        EXPECT_EQ(Written(), std::vector<std::string>{}) << arguments;
    }
}

TEST_F(SimulateProcess, SeveralSeedsRunInTheirOwnProcessesAndShareOnePlot) {
    ASSERT_EQ(
        Run("simulate --hours 0.02 --seeds 1-2 --csv a.csv --plot a.svg --script-out s.txt --json r.json"), 0)
        << Read("err.txt");
    // With several seeds the csv, json and script names get the seed before their extension (a.csv
    // becomes a.seed1.csv), while the plot keeps its name as the one shared file. The list is in
    // sorted order, as Written answers it.
    EXPECT_EQ(Written(), (std::vector<std::string>{"a.seed1.csv", "a.seed2.csv", "a.svg", "r.seed1.json",
                                                   "r.seed2.json", "s.seed1.txt", "s.seed2.txt"}));
    // Looks inside the second file to show that the seed in the name is the seed that was played.
    EXPECT_NE(Read("r.seed2.json").find("\"seed\":2"), std::string::npos) << Read("r.seed2.json");
    EXPECT_NE(Read("out.txt").find("2 seeds (1 to 2)"), std::string::npos) << Read("out.txt");
    // The first eight characters are the start of the header row, "minute,balance".
    EXPECT_EQ(Read("a.seed1.csv").substr(0, 8), "minute,b");
    EXPECT_NE(Read("a.svg").find("median of 2 seeds"), std::string::npos);
    // Run sends stderr to a file, so the binary has no terminal there.
    EXPECT_EQ(Read("err.txt"), "") << "no progress bar without a terminal";
}

}  // namespace
