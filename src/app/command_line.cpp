/*
 * Turns the program's arguments into Options or a one-sentence error. ParseCommandLine walks the
 * arguments once, left to right, checking each option's value as it is read. Rules about
 * combinations wait until the loop is over, because --screenshot and --help can still change the
 * mode late in the line. The number helpers accept a text only when all of it is a number.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include "app/simulator/strategy.h"
#include "game/ads/cohorts.h"

namespace app {
namespace {

// Succeeds only if the whole text was read: "12x" stops at the x and is refused, as are an empty
// text, a leading plus sign and a number too large for T. An unsigned T refuses "-1" as well.
// `out` may already be changed on a refusal, as "12x" leaves 12 in it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "N" or "A-B" with A <= B; at most a thousand seeds.
bool ParseSeeds(const std::string& text, std::vector<std::uint64_t>& out) {
    // The first dash splits the text, so "3-5" gives 3 and 5, and a plain "7" counts as 7 to 7.
    // With "-5" the part before the dash is empty and fails to parse.
    const size_t dash = text.find('-');
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (dash == std::string::npos) {
        if (!ParseNumber(text, first)) return false;
        last = first;
    } else if (!ParseNumber(text.substr(0, dash), first) || !ParseNumber(text.substr(dash + 1), last)) {
        return false;
    }
    // The order is tested first because the unsigned subtraction would wrap for a reversed range.
    // The difference is one less than the number of seeds: 1-1000 gives 999 and passes, 1-1001
    // gives 1000 and fails.
    if (last < first || last - first >= 1000) return false;
    // Drops the default seed, or those of an earlier option.
    out.clear();
    // The end is tested after the push and before the increment, so a range that ends at the
    // largest 64-bit value stops there instead of wrapping to 0.
    for (std::uint64_t seed = first;; ++seed) {
        out.push_back(seed);
        if (seed == last) break;
    }
    return true;
}

constexpr double kMaxSimulatedHours = 10000;

}  // namespace

// The strategy names come from StrategyNameList, which the error for --strategy uses too, so both
// name the same choices.
std::string UsageText() {
    return "usage:\n"
           "  carmerge [play] [--seed N] [--data-dir DIR] [TEST SWITCHES]\n"
           "      play in a window\n"
           "  carmerge headless [--seed N] [--data-dir DIR] [--script FILE] [--strict] [TEST SWITCHES]\n"
           "      play without a window, one command per line from FILE or standard input\n"
           "  carmerge --screenshot FILE [--frames N] [--script FILE] [--seed N] [--data-dir DIR]\n"
           "      render a picture of the game to a PNG file without a display\n"
           "  carmerge simulate --hours H [--seed N | --seeds A-B] [--strategy NAME] [--csv FILE]\n"
           "                   [--plot FILE.svg] [--script-out FILE] [--json FILE] [--data-dir DIR]\n"
           "      a bot plays H hours of the player's time (played and away) as fast as it can and\n"
           "      prints a summary; strategies: " +
           StrategyNameList() +
           "\n"
           "      --seeds runs one process per seed, one per core at a time; each output file then\n"
           "      takes .seedN before its extension (the plot shows the median of the seeds); it plays\n"
           "      online with the demo adverts unless --ads or --network say otherwise\n"
           "  carmerge --help\n"
           "every mode also takes:\n"
           "  --ads demo|none                  the ad network: our demo adverts, or none (no videos)\n"
           "  --network auto|online|offline    the internet as the game sees it (auto: the machine's)\n"
           "  --cohort NAME                    be in the test cohort TimelyChallenges (the daily\n"
           "                                   challenges) or PushNotifications; may be given twice\n"
           "  --skip-tutorial                  a new game starts with the tutorial marked as watched\n"
           "test switches:\n"
           "  --test-panel    the tuning panel in the scene: test mode, nothing is saved\n"
           "  --unlock-all    every car unlocked and coins given, the first time each scene loads\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result with the options read so far still in it, so a caller has to
    // look at `error` before using them.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    SimulateOptions& sim = o.simulate;
    bool hoursGiven = false;
    std::string simulateOnly;  // the first option given that only simulate takes
    // Each such option overwrites this, so the error names the last one: `simulate --strict
    // --frames 2` is told that simulate takes no --frames.
    std::string notForSimulate;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, even one that starts with a dash, and
        // moves `i` past it so the loop does not read it as an option. False when the line ends
        // here.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        // A mode word counts only as the first argument; further on it ends up as an unknown
        // argument.
        if (arg == "play" && i == 0) {
            o.mode = Mode::Play;
        } else if (arg == "headless" && i == 0) {
            o.mode = Mode::Headless;
        } else if (arg == "simulate" && i == 0) {
            o.mode = Mode::Simulate;
        } else if (arg == "--hours") {
            // The number parser also accepts "nan", which would pass both range comparisons, so
            // isfinite has to turn it away.
            if (!value(text) || !ParseNumber(text, sim.hours) || !std::isfinite(sim.hours) ||
                sim.hours <= 0 || sim.hours > kMaxSimulatedHours)
                return fail("--hours needs a number of hours above 0 and at most " +
                            std::to_string(static_cast<int>(kMaxSimulatedHours)));
            hoursGiven = true;
            simulateOnly = arg;
        } else if (arg == "--seeds") {
            if (!value(text) || !ParseSeeds(text, sim.seeds))
                return fail("--seeds needs a seed or a range of at most 1000 seeds, such as 1-8");
            // Both --seed and --seeds write `sim.seeds`; this flag lets the check after the loop
            // notice that both were given.
            sim.seedList = true;
            simulateOnly = arg;
        } else if (arg == "--strategy") {
            if (!value(sim.strategy) || !IsStrategyName(sim.strategy))
                return fail("--strategy needs one of " + StrategyNameList());
            simulateOnly = arg;
        } else if (arg == "--csv" || arg == "--plot" || arg == "--script-out" || arg == "--json") {
            // Picks the field to fill, so one check serves all four options; the last branch is
            // --script-out.
            std::string& file = arg == "--csv"    ? sim.csvFile
                                : arg == "--plot" ? sim.plotFile
                                : arg == "--json" ? sim.jsonFile
                                                  : sim.scriptOutFile;
            if (!value(file) || file.empty()) return fail(arg + " needs a file");
            simulateOnly = arg;
        } else if (arg == "--progress-fd") {
            // Descriptors 0 to 2 are standard input, output and error, so progress needs one of
            // its own.
            if (!value(text) || !ParseNumber(text, sim.progressFd) || sim.progressFd < 3)
                return fail("--progress-fd needs a file descriptor of 3 or more");
            simulateOnly = arg;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad argument after --help is still an error.
            o.mode = Mode::Help;
        } else if (arg == "--strict") {
            o.strict = true;
            notForSimulate = arg;
        } else if (arg == "--skip-tutorial") {
            o.skipTutorial = true;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text) || !ParseNumber(text, seed)) return fail("--seed needs a whole number");
            o.seed = seed;
            // Simulate reads its seeds as a list, so a single seed becomes a list of one; `o.seed`
            // also records that it was given.
            sim.seeds = {seed};
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--script") {
            if (!value(o.scriptFile) || o.scriptFile.empty()) return fail("--script needs a file");
            notForSimulate = arg;
        } else if (arg == "--cohort") {
            if (!value(text) || !game::Cohorts::IsKnown(text))
                return fail("--cohort needs TimelyChallenges or PushNotifications");
            o.cohorts.push_back(text);
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile) || o.screenshotFile.empty())
                return fail("--screenshot needs a file");
            // Sets the mode wherever it stands, replacing one named by the first word.
            o.mode = Mode::Screenshot;
            notForSimulate = arg;
        } else if (arg == "--ads") {
            if (!value(o.ads) || (o.ads != "demo" && o.ads != "none"))
                return fail("--ads needs demo or none");
        } else if (arg == "--network") {
            if (!value(o.network) || (o.network != "auto" && o.network != "online" && o.network != "offline"))
                return fail("--network needs auto, online or offline");
        } else if (arg == "--test-panel") {
            o.testPanel = true;
            notForSimulate = arg;
        } else if (arg == "--unlock-all") {
            o.unlockAll = true;
            notForSimulate = arg;
        } else if (arg == "--frames") {
            if (!value(text) || !ParseNumber(text, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of 0 or more");
            notForSimulate = arg;
        } else {
            return fail("unknown argument: " + arg);
        }
    }
    // The mode is final only here. Help passes with simulate's options and without --hours, so
    // `simulate --help` is no error.
    if (o.mode == Mode::Simulate) {
        if (!notForSimulate.empty()) return fail("simulate takes no " + notForSimulate);
        if (!hoursGiven) return fail("simulate needs --hours H");
        if (o.seed && sim.seedList) return fail("give --seed or --seeds, not both");
    } else if (!simulateOnly.empty() && o.mode != Mode::Help) {
        return fail(simulateOnly + " is for simulate only");
    }
    return result;
}

}  // namespace app
