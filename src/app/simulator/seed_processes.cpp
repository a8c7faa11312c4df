/*
 * Plays several seeds at once by starting this same program once per seed and collecting what each
 * leaves behind. RunSeedProcesses keeps up to one child per core running, and Spawn ties each to a
 * pipe whose closing marks the end of that run. ReadProgress takes the share done from the pipe
 * and Ended the exit status; the figures are then read from the JSON files in the order of the
 * seeds. After a failure no further child starts, but those already running are waited for.
 */
#include "app/simulator/seed_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

extern char** environ;

namespace app::simulator {
namespace {

// One run in flight. Its descriptor is open from a successful Spawn until the pipe ends;
// RunSeedProcesses closes it, as a Child has no destructor of its own to do so.
struct Child {
    std::uint64_t seed = 0;
    pid_t pid = -1;
    int progressFd = -1;
    std::string buffered;  // a progress line not yet ended
    double done = 0;
    std::string resultFile;
};

// Seventeen significant digits are enough for a double to read back unchanged.
std::string HoursText(double hours) {
    std::ostringstream text;
    text.precision(17);
    text << hours;
    return text.str();
}

// The child's command line: the same game, one seed, its own file names.
std::vector<std::string> ChildArguments(const Options& options, std::uint64_t seed,
                                        const std::string& resultFile) {
    const SimulateOptions& sim = options.simulate;
    std::vector<std::string> args{"carmerge", "simulate",           "--hours",       HoursText(sim.hours),
                                  "--seed",   std::to_string(seed), "--strategy",    sim.strategy,
                                  "--json",   resultFile,           "--progress-fd", "3"};
    // The seed goes into each name so that runs side by side do not overwrite each other's files.
    // No plot is asked of the child, since one plot covers all the seeds.
    if (!sim.csvFile.empty()) args.insert(args.end(), {"--csv", WithSeed(sim.csvFile, seed)});
    if (!sim.scriptOutFile.empty())
        args.insert(args.end(), {"--script-out", WithSeed(sim.scriptOutFile, seed)});
    // Each run gets a subfolder such as seed3, so that no two games save into the same place.
    if (!options.dataDir.empty())
        args.insert(args.end(),
                    {"--data-dir",
                     (std::filesystem::path(options.dataDir) / ("seed" + std::to_string(seed))).string()});
    if (!options.ads.empty()) args.insert(args.end(), {"--ads", options.ads});
    if (!options.network.empty()) args.insert(args.end(), {"--network", options.network});
    if (options.skipTutorial) args.push_back("--skip-tutorial");
    for (const std::string& cohort : options.cohorts) args.insert(args.end(), {"--cohort", cohort});
    return args;
}

// Starts one run; its progress comes through a pipe on its descriptor 3, its summary is dropped.
bool Spawn(Child& child, const std::vector<std::string>& args, std::ostream& err) {
    int fds[2];
    // Both ends close on exec, so a child started later does not inherit this write end; a stray
    // copy would keep the pipe open and hide the end of the run.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        err << "carmerge: no pipe for the run of seed " << child.seed << ": " << std::strerror(errno) << "\n";
        return false;
    }
    // The write end must not already be descriptor 3, which the child's dup2 would leave to close.
    if (fds[1] == 3) {
        // The copy takes the lowest free descriptor from 10 up, so it cannot be 3 again.
        const int moved = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
        ::close(fds[1]);
        fds[1] = moved;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The descriptor made by dup2 does not close on exec, so 3 is the end of the pipe that the
    // child keeps.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // These pointers borrow the strings of `args`, which must stay unchanged until posix_spawn
    // returns.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // /proc/self/exe is the running binary, whatever name it was started by. posix_spawn returns
    // its error number, which is why the message below uses `spawned` and not errno.
    const int spawned = ::posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // The parent's write end is closed by now in either case; left open, it would keep the read
    // end from ever seeing the end of the pipe.
    if (spawned != 0) {
        ::close(fds[0]);
        err << "carmerge: cannot start the run of seed " << child.seed << ": " << std::strerror(spawned)
            << "\n";
        return false;
    }
    child.progressFd = fds[0];
    return true;
}

// Reads what the child said of its progress; false once it has closed the pipe (it has ended).
bool ReadProgress(Child& child) {
    char chunk[256];
    const ssize_t n = ::read(child.progressFd, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) return false;
    child.buffered.append(chunk, static_cast<size_t>(n));
    // A read may stop in the middle of a line: "0.25\n0.3" sets done to 0.25 and keeps "0.3" for
    // the next chunk. A line that is not a number leaves the last share standing.
    for (size_t end; (end = child.buffered.find('\n')) != std::string::npos;) {
        try {
            child.done = std::stod(child.buffered.substr(0, end));
        } catch (const std::exception&) {
        }
        child.buffered.erase(0, end + 1);
    }
    return true;
}

// How the child ended: 0, or why not.
std::string Ended(Child& child) {
    int status = 0;
    // Repeats a wait cut short by a signal. Waiting also reaps the child, so no zombie process
    // stays behind.
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace

// Only the last extension counts: a.b.csv with seed 3 gives a.b.seed3.csv, and a name without one
// ends in .seed3.
std::string WithSeed(const std::string& file, std::uint64_t seed) {
    std::filesystem::path path(file);
    std::filesystem::path named = path;
    named.replace_filename(path.stem().string() + ".seed" + std::to_string(seed) + path.extension().string());
    return named.string();
}

std::optional<std::vector<RunRecord>> RunSeedProcesses(const Options& options,
                                                       const std::string& resultsFolder, std::ostream& err,
                                                       const std::function<void(double, int)>& progress) {
    const std::vector<std::uint64_t>& seeds = options.simulate.seeds;
    // hardware_concurrency may return 0 when the number is unknown; with a limit of 0 no child
    // would ever start.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<Child> running;
    std::vector<std::string> resultFiles(seeds.size());
    size_t next = 0;
    int finished = 0;
    bool failed = false;
    while (next < seeds.size() || !running.empty()) {
        while (!failed && next < seeds.size() && running.size() < cores) {
            Child child;
            child.seed = seeds[next];
            child.resultFile =
                (std::filesystem::path(resultsFolder) / ("seed" + std::to_string(child.seed) + ".json"))
                    .string();
            resultFiles[next] = child.resultFile;
            ++next;
            if (!Spawn(child, ChildArguments(options, child.seed, child.resultFile), err)) {
                failed = true;
                break;
            }
            running.push_back(std::move(child));
        }
        // After a failure unstarted seeds may remain, and the loop's own condition would then stay
        // true for good.
        if (failed && running.empty()) break;
        std::vector<pollfd> polls;
        for (const Child& child : running) polls.push_back({child.progressFd, POLLIN, 0});
        // The timeout of 200 ms lets progress be reported even while the children are silent.
        if (::poll(polls.data(), polls.size(), 200) < 0 && errno != EINTR) break;
        // Backwards, because erase moves the later entries: polls[i] still matches running[i] for
        // those not yet visited.
        for (size_t i = running.size(); i-- > 0;) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (ReadProgress(running[i])) continue;
            ::close(running[i].progressFd);
            if (std::string why = Ended(running[i]); !why.empty()) {
                err << "carmerge: the run of seed " << running[i].seed << " failed (" << why << ")\n";
                failed = true;
            }
            ++finished;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // A finished run counts as 1: with 4 seeds, one finished and two halfway give (1 + 0.5 +
        // 0.5) / 4 = 0.5.
        double done = finished;
        for (const Child& child : running) done += child.done;
        if (progress) progress(done / static_cast<double>(seeds.size()), finished);
    }
    if (failed) return std::nullopt;
    std::vector<RunRecord> records;
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ifstream in(resultFiles[i]);
        std::stringstream text;
        // A missing file leaves the text empty, which ReadRunRecord rejects like a damaged one.
        text << in.rdbuf();
        try {
            records.push_back(ReadRunRecord(text.str()));
        } catch (const std::exception& e) {
            err << "carmerge: the run of seed " << seeds[i] << " left no figures: " << e.what() << "\n";
            return std::nullopt;
        }
    }
    return records;
}

}  // namespace app::simulator
