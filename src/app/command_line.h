#pragma once
// What the carmerge executable was asked to do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode { Play, Headless, Screenshot, Simulate, Help };

// `carmerge simulate`: the bot's game, how long, which seeds, and where the results go.
struct SimulateOptions {
    double hours = 0;  // of the player's time, played plus away
    std::vector<std::uint64_t> seeds{1};
    bool seedList = false;  // --seeds: each output file takes ".seedN" before its extension
    std::string strategy = "greedy";
    std::string csvFile, plotFile, scriptOutFile, jsonFile;  // empty: not written
    int progressFd = -1;  // one of the --seeds runs: tells its parent how far it is here
};

struct Options {
    Mode mode = Mode::Play;
    std::optional<std::uint64_t> seed;
    std::string dataDir;     // empty: the environment or the default folder
    std::string scriptFile;  // empty: standard input (headless) or none (screenshot)
    std::string screenshotFile;
    int frames = 1;             // screenshot: frames to play before the picture
    bool strict = false;        // headless: exit with status 2 at the first bad command
    bool skipTutorial = false;  // a new game starts with the tutorial marked watched
    // Empty when not given: the preference, else the default.
    std::string ads;      // the ad network: "demo" or "none"
    std::string network;  // internet reachability: "auto" (the machine's), "online" or "offline"
    // Test cohorts switched on for this run (--cohort NAME, any number of times).
    std::vector<std::string> cohorts;
    bool testPanel = false;  // the tuning panel in every scene (test mode)
    bool unlockAll = false;  // every car and ten best cars' worth, once per scene name
    SimulateOptions simulate;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line made sense
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
