/*
 * Checks how a list of arguments becomes a set of options or an error text. Each case passes its
 * own list, without a program name in front, and an empty error means the list was accepted. No
 * state is shared, so the tests can run in any order.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using app::Mode;
using app::ParseCommandLine;

namespace {

TEST(CommandLine, NoArgumentsPlays) {
    auto r = ParseCommandLine({});
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.options.mode, Mode::Play);
}

TEST(CommandLine, HeadlessTakesItsOptions) {
    auto r = ParseCommandLine({"headless", "--seed", "42", "--data-dir", "/tmp/x", "--script", "s.txt",
                               "--strict", "--skip-tutorial"});
    // Stopping here shows the parser's message instead of a row of failures about options.
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.mode, Mode::Headless);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.scriptFile, "s.txt");
    EXPECT_TRUE(r.options.strict);
    EXPECT_TRUE(r.options.skipTutorial);
    EXPECT_FALSE(ParseCommandLine({"headless"}).options.skipTutorial) << "a new game runs the tutorial";
}

TEST(CommandLine, ScreenshotTakesFileAndFrames) {
    auto r = ParseCommandLine({"--screenshot", "out.png", "--frames", "30"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    // The option itself selects the mode; no mode word is given.
    EXPECT_EQ(r.options.mode, Mode::Screenshot);
    EXPECT_EQ(r.options.screenshotFile, "out.png");
    EXPECT_EQ(r.options.frames, 30);
}

TEST(CommandLine, TheAdNetworkAndTheInternetMayBeChosenInEveryMode) {
    auto r = ParseCommandLine({"headless", "--ads", "none", "--network", "offline"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.ads, "none");
    EXPECT_EQ(r.options.network, "offline");
    auto unset = ParseCommandLine({"--screenshot", "a.png"});
    EXPECT_EQ(unset.options.ads, "") << "left to the preference";
    EXPECT_EQ(unset.options.network, "");
}

TEST(CommandLine, CohortsAreSwitchedOnByName) {
    auto r = ParseCommandLine({"headless", "--cohort", "TimelyChallenges", "--cohort", "PushNotifications"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    // A repeated option adds to the list in the order given; the later one does not replace the
    // earlier.
    EXPECT_EQ(r.options.cohorts, (std::vector<std::string>{"TimelyChallenges", "PushNotifications"}));
    EXPECT_TRUE(ParseCommandLine({}).options.cohorts.empty()) << "no one is in a cohort unless asked";
}

TEST(CommandLine, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A missing value and a bad one get the same message, which names the option and what it
    // accepts. The mode word counts only at the front, so headless after --seed 1 is unknown.
    // Cohort names must match in upper and lower case.
    for (const Case& c :
         {Case{{"--seed"}, "--seed needs a whole number"},
          Case{{"--seed", "x1"}, "--seed needs a whole number"},
          Case{{"--frames", "-3"}, "--frames needs a whole number of 0 or more"},
          Case{{"--data-dir"}, "--data-dir needs a folder"}, Case{{"--fly"}, "unknown argument: --fly"},
          Case{{"--seed", "1", "headless"}, "unknown argument: headless"},
          Case{{"--ads", "real"}, "--ads needs demo or none"}, Case{{"--ads"}, "--ads needs demo or none"},
          Case{{"--network", "yes"}, "--network needs auto, online or offline"},
          Case{{"--cohort"}, "--cohort needs TimelyChallenges or PushNotifications"},
          Case{{"--cohort", "timelychallenges"}, "--cohort needs TimelyChallenges or PushNotifications"}}) {
        // The first argument labels a failure, so a case needs at least one.
        EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args.front();
    }
}

}  // namespace
