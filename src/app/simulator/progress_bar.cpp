/*
 * Draws a one-line progress bar by going back to the start of the same terminal line each time and
 * erasing what a longer earlier label left behind. Finish wipes the line, and does nothing if no
 * bar was drawn.
 */
#include "app/simulator/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace app::simulator {

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void ProgressBar::Show(double done, const std::string& label) {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    // A share of 1 gets past the 100 ms limit, so the full bar is not skipped.
    if (drawn_ && now - last_ < std::chrono::milliseconds(100) && done < 1) return;
    last_ = now;
    drawn_ = true;
    constexpr int kWidth = 30;
    // 0.5 fills 15 of the 30 cells; the clamp keeps both string lengths from going negative.
    const int filled = static_cast<int>(std::lround(std::clamp(done, 0.0, 1.0) * kWidth));
    out_ << "\r[" << std::string(static_cast<size_t>(filled), '#')
         << std::string(static_cast<size_t>(kWidth - filled), '.') << "] "
         << static_cast<int>(std::clamp(done, 0.0, 1.0) * 100) << "% " << label << "\x1b[K" << std::flush;
}

void ProgressBar::Finish() {
    if (!drawn_) return;
    out_ << "\r\x1b[K" << std::flush;
    drawn_ = false;
}

}  // namespace app::simulator
