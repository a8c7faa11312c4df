#pragma once
// One simulated game: the real game, headless and drawing nothing, played by the bot through the
// automation protocol for a number of hours of the player's time, played and away.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/simulator/run_record.h"
#include "app/simulator/strategy.h"

namespace app::simulator {

struct SimulationSetup {
    std::uint64_t seed = 1;
    Strategy strategy = Strategy::Greedy;
    double hours = 1;
    std::string dataDir;  // where the game keeps its files; must be given
    std::string ads = "demo";
    std::string network = "online";
    bool skipTutorial = false;
    std::vector<std::string> cohorts;
    bool recordScript = false;
    // The idle strategy's rhythm: it plays this long after each arrival, then is away this long.
    double idlePlaySeconds = 10 * 60;
    double idleAwaySeconds = 2 * 60 * 60;
    // Told the share of the player's time played so far, after every turn.
    std::function<void(double)> progress;
};

struct SimulationResult {
    RunRecord record;
    std::string script;  // the protocol script of the game, when it was asked for
};

// Empty, with the reason on `err`, when the game could not start or went away.
std::optional<SimulationResult> Simulate(const SimulationSetup& setup, std::ostream& err);

// The command line that plays a recorded script again.
std::string ReplayCommand(const SimulationSetup& setup, const std::string& scriptFile);

}  // namespace app::simulator
