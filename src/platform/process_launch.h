#pragma once
// Starting a desktop helper program (notify-send, systemd-run, xdg-open) with its arguments as a
// list, exactly as given: never through a shell, so no text the game passes can change what runs.
// The helper's output goes nowhere (it must not mix into the game's own).
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// `program` on the PATH (a name with a slash is taken as it is); empty when there is none.
std::filesystem::path FindProgram(std::string_view program);

// Starts `argv[0]` with the rest as its arguments and waits up to `wait` for it to end. Returns
// its exit status; -1 when it could not start, was killed, or is still running (it is reaped later).
int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds wait);

}  // namespace platform
