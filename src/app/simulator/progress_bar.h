#pragma once
// How far the simulation is, drawn on one line of a terminal and redrawn at most ten times a
// second; it reads only the real clock and so changes nothing in the game.
#include <chrono>
#include <iosfwd>
#include <string>

namespace app::simulator {

class ProgressBar {
  public:
    // Draws on `out` only when `enabled` (standard error is a terminal).
    ProgressBar(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}
    ~ProgressBar() { Finish(); }

    // `done` from 0 to 1; `label` follows the bar.
    void Show(double done, const std::string& label);
    // Clears the line.
    void Finish();

  private:
    std::ostream& out_;
    bool enabled_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point last_{};
};

// Whether standard error is a terminal.
bool StandardErrorIsTerminal();

}  // namespace app::simulator
