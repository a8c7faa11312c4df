#pragma once
// Several seeds at once: one process of our own binary per seed (`carmerge simulate --seed N`),
// as many at a time as the machine has cores. Each writes its own files and hands its figures back
// through a JSON file, and its progress through a pipe.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/simulator/run_record.h"

namespace app::simulator {

// `a.csv` and seed 3 give `a.seed3.csv`; the folder stays.
std::string WithSeed(const std::string& file, std::uint64_t seed);

// Runs every seed of `options` (a simulate command line with --seeds), with `resultsFolder` for
// the figures handed back. The records come in the order of the seeds; empty, with the reasons on
// `err`, when a run failed. `progress` hears the share done of all runs together.
std::optional<std::vector<RunRecord>> RunSeedProcesses(const Options& options,
                                                       const std::string& resultsFolder, std::ostream& err,
                                                       const std::function<void(double, int)>& progress);

}  // namespace app::simulator
