/*
 * Finds programs along PATH and starts them with their standard streams on /dev/null, polling for
 * the end until the caller's wait runs out. A child that outlives the wait goes on a process-wide
 * list, and the next RunProgram call collects those that have ended, so they do not stay zombies.
 * The answer is the exit code, or -1 for a failed start, a death by signal or a child still
 * running.
 */
#include "platform/process_launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace platform {
namespace {

// Helpers still running when their caller stopped waiting: reaped at the next start.
std::vector<pid_t>& Unreaped() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapFinished() {
    std::erase_if(Unreaped(), [](pid_t pid) {
        int status = 0;
        // Zero means still running and keeps the pid listed. A pid means it was reaped just now,
        // and -1 that it cannot be waited for; both leave the list.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace

std::filesystem::path FindProgram(std::string_view program) {
    if (program.empty()) return {};
    std::error_code ec;
    if (program.find('/') != std::string_view::npos) {
        std::filesystem::path path(program);
        return access(path.c_str(), X_OK) == 0 ? path : std::filesystem::path();
    }
    const char* pathVariable = std::getenv("PATH");
    std::string_view dirs = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        // An empty entry traditionally means the current folder; skipping it keeps programs there
        // from being found.
        if (dir.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds wait) {
    ReapFinished();
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;

    // The deadline is tested after waitpid, so even a wait of 0 looks at the child once.
    auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Unreaped().push_back(pid);
    return -1;
}

}  // namespace platform
