#include "app/command_line.h"

#include <charconv>

#include "game/ads/cohorts.h"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string UsageText() {
    return "usage:\n"
           "  carmerge [play] [--seed N] [--data-dir DIR] [TEST SWITCHES]\n"
           "      play in a window\n"
           "  carmerge headless [--seed N] [--data-dir DIR] [--script FILE] [--strict] [TEST SWITCHES]\n"
           "      play without a window, one command per line from FILE or standard input\n"
           "  carmerge --screenshot FILE [--frames N] [--script FILE] [--seed N] [--data-dir DIR]\n"
           "      render a picture of the game to a PNG file without a display\n"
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
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "play" && i == 0) {
            o.mode = Mode::Play;
        } else if (arg == "headless" && i == 0) {
            o.mode = Mode::Headless;
        } else if (arg == "--help" || arg == "-h") {
            o.mode = Mode::Help;
        } else if (arg == "--strict") {
            o.strict = true;
        } else if (arg == "--skip-tutorial") {
            o.skipTutorial = true;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text) || !ParseNumber(text, seed)) return fail("--seed needs a whole number");
            o.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--script") {
            if (!value(o.scriptFile) || o.scriptFile.empty()) return fail("--script needs a file");
        } else if (arg == "--cohort") {
            if (!value(text) || !game::Cohorts::IsKnown(text))
                return fail("--cohort needs TimelyChallenges or PushNotifications");
            o.cohorts.push_back(text);
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile) || o.screenshotFile.empty())
                return fail("--screenshot needs a file");
            o.mode = Mode::Screenshot;
        } else if (arg == "--ads") {
            if (!value(o.ads) || (o.ads != "demo" && o.ads != "none"))
                return fail("--ads needs demo or none");
        } else if (arg == "--network") {
            if (!value(o.network) || (o.network != "auto" && o.network != "online" && o.network != "offline"))
                return fail("--network needs auto, online or offline");
        } else if (arg == "--test-panel") {
            o.testPanel = true;
        } else if (arg == "--unlock-all") {
            o.unlockAll = true;
        } else if (arg == "--frames") {
            if (!value(text) || !ParseNumber(text, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of 0 or more");
        } else {
            return fail("unknown argument: " + arg);
        }
    }
    return result;
}

}  // namespace app
