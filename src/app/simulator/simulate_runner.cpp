/*
 * Carries out the simulate command from checking the output paths to the exit code. RunSimulate
 * refuses unusable paths before a long run starts, then hands over to RunOneSeed, which plays in
 * this process, or to RunSeeds, which leaves the playing to child processes and works from their
 * records. Both clear their progress bar before they write the files asked for and print the
 * summary.
 */
#include "app/simulator/simulate_runner.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

#include "app/simulator/csv_writer.h"
#include "app/simulator/plot.h"
#include "app/simulator/progress_bar.h"
#include "app/simulator/seed_processes.h"
#include "app/simulator/simulation.h"
#include "app/simulator/summary.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace simulator;

// A folder of our own under the system's temporary folder, gone with everything in it afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::error_code error;
        // mkdtemp replaces the X's in place with characters that make the name unique, and creates
        // the folder. If it fails path_ stays empty, which callers have to check.
        std::string pattern = (fs::temp_directory_path(error) / "carmerge-simulate-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        // The error code keeps remove_all from throwing out of the destructor; what cannot be
        // removed stays behind.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    // A copy would hold the same path, and the first of the two to go would remove the folder
    // under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Why the file cannot be written where it was asked for, or empty.
std::string CannotWrite(const std::string& file) {
    const fs::path path(file);
    // A bare name such as plot.svg has an empty parent path, which is no folder, so it is checked
    // against the current one.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return "cannot write " + file + ": there is no folder " + folder.string();
    if (fs::is_directory(path, error)) return "cannot write " + file + ": it is a folder";
    if (::access(folder.c_str(), W_OK) != 0) return "cannot write " + file + ": the folder is not writable";
    return {};
}

bool WriteFile(const std::string& file, const std::string& text, std::ostream& err) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check comes after it and also catches an error that shows
    // only then, such as a full disk. A failed open or write is still remembered by the stream.
    out.close();
    if (!out) {
        err << "carmerge: could not write " << file << "\n";
        return false;
    }
    return true;
}

// Every file the run will write, with the names of each seed for --seeds.
std::vector<std::string> OutputFiles(const Options& options) {
    const SimulateOptions& sim = options.simulate;
    std::vector<std::string> files;
    // These three are written once per seed: run.csv with seeds 1 and 2 gives run.seed1.csv and
    // run.seed2.csv. The plot below is a single file either way.
    for (const std::string* file : {&sim.csvFile, &sim.scriptOutFile, &sim.jsonFile}) {
        if (file->empty()) continue;
        if (!sim.seedList) {
            files.push_back(*file);
            continue;
        }
        for (std::uint64_t seed : sim.seeds) files.push_back(WithSeed(*file, seed));
    }
    if (!sim.plotFile.empty()) files.push_back(sim.plotFile);
    return files;
}

// Tells the parent of a --seeds run how far this one is, at most ten times a second.
class ProgressPipe {
  public:
    explicit ProgressPipe(int fd) : fd_(fd) {}
    void Tell(double done) {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(100) && done < 1) return;
        last_ = now;
        char line[32];
        // One number a line, such as 0.2500, is the form ReadProgress splits on. After a failed
        // write fd_ is -1, so later writes fail without reaching a descriptor.
        const int n = std::snprintf(line, sizeof line, "%.4f\n", done);
        if (n > 0 && ::write(fd_, line, static_cast<size_t>(n)) < 0) fd_ = -1;
    }

  private:
    int fd_;
    std::chrono::steady_clock::time_point last_{};
};

int RunOneSeed(const Options& options, std::ostream& out, std::ostream& err) {
    const SimulateOptions& sim = options.simulate;
    SimulationSetup setup;
    setup.seed = sim.seeds.front();
    setup.strategy = *StrategyNamed(sim.strategy);
    setup.hours = sim.hours;
    if (!options.ads.empty()) setup.ads = options.ads;
    if (!options.network.empty()) setup.network = options.network;
    setup.skipTutorial = options.skipTutorial;
    setup.cohorts = options.cohorts;
    setup.recordScript = !sim.scriptOutFile.empty();
    // Made only when no data folder was given. It lives until this function returns, because
    // Simulate plays in it.
    std::optional<ScratchFolder> scratch;
    if (options.dataDir.empty()) {
        scratch.emplace();
        if (scratch->path().empty()) {
            err << "carmerge: no temporary folder to play in\n";
            return 1;
        }
        setup.dataDir = scratch->path();
    } else {
        setup.dataDir = options.dataDir;
    }
    // With a progress descriptor no bar is drawn: children running side by side would all redraw
    // the same terminal line.
    ProgressBar bar(err, sim.progressFd < 0 && StandardErrorIsTerminal());
    std::optional<ProgressPipe> pipe;
    if (sim.progressFd >= 0) pipe.emplace(sim.progressFd);
    // Turns the share done into player's time: 0.5 of 2 hours shows 3600 of 7200 seconds, as Clock
    // writes them.
    const double total = sim.hours * 3600;
    setup.progress = [&](double done) {
        if (pipe) pipe->Tell(done);
        bar.Show(done, Clock(done * total) + " of " + Clock(total));
    };
    std::optional<SimulationResult> result = Simulate(setup, err);
    bar.Finish();
    if (!result) return 1;
    const RunRecord& record = result->record;
    // &= does not short-circuit, so each file is tried even after an earlier one failed, and a
    // single failure is enough for exit code 1.
    bool written = true;
    if (!sim.csvFile.empty()) written &= WriteFile(sim.csvFile, CsvText(record.rows), err);
    if (!sim.plotFile.empty()) written &= WriteFile(sim.plotFile, PlotSvg({record}), err);
    if (!sim.scriptOutFile.empty()) written &= WriteFile(sim.scriptOutFile, result->script, err);
    if (!sim.jsonFile.empty()) written &= WriteFile(sim.jsonFile, WriteRunRecord(record), err);
    out << SummaryText({record}, record.realSeconds);
    if (!sim.scriptOutFile.empty()) out << "\nreplay: " << ReplayCommand(setup, sim.scriptOutFile) << "\n";
    return written ? 0 : 1;
}

int RunSeeds(const Options& options, std::ostream& out, std::ostream& err) {
    const auto startedAt = std::chrono::steady_clock::now();
    const SimulateOptions& sim = options.simulate;
    // Has to outlive RunSeedProcesses, whose children write their figures here and which reads
    // them back before it returns.
    ScratchFolder results;
    if (results.path().empty()) {
        err << "carmerge: no temporary folder for the runs' figures\n";
        return 1;
    }
    ProgressBar bar(err, StandardErrorIsTerminal());
    const std::string count = std::to_string(sim.seeds.size());
    std::optional<std::vector<RunRecord>> records =
        RunSeedProcesses(options, results.path(), err, [&](double done, int finished) {
            bar.Show(done, std::to_string(finished) + " of " + count + " seeds done");
        });
    bar.Finish();
    if (!records) return 1;
    // The time that passed for all seeds together; adding up realSeconds of the records would
    // count runs side by side more than once.
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    bool written = true;
    // The children have written their own CSV and script files. The plot needs all the records,
    // and the child's JSON went to the scratch folder, so these two are written here.
    if (!sim.plotFile.empty()) written &= WriteFile(sim.plotFile, PlotSvg(*records), err);
    if (!sim.jsonFile.empty())
        for (const RunRecord& record : *records)
            written &= WriteFile(WithSeed(sim.jsonFile, record.seed), WriteRunRecord(record), err);
    out << SummaryText(*records, real);
    return written ? 0 : 1;
}

}  // namespace

int RunSimulate(const Options& options, std::ostream& out, std::ostream& err) {
    for (const std::string& file : OutputFiles(options)) {
        if (std::string why = CannotWrite(file); !why.empty()) {
            err << "carmerge: " << why << "\n";
            return 2;
        }
    }
    std::error_code error;
    // A data folder that does not exist yet is accepted; something else under that name is
    // refused.
    if (!options.dataDir.empty() && fs::exists(options.dataDir, error) &&
        !fs::is_directory(options.dataDir, error)) {
        err << "carmerge: --data-dir " << options.dataDir << " is not a folder\n";
        return 2;
    }
    return options.simulate.seedList ? RunSeeds(options, out, err) : RunOneSeed(options, out, err);
}

}  // namespace app
