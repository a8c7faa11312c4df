#pragma once
// The bot's game written down as a protocol script: every command it sent that plays (its looks
// at `state` and `ads` left out, being reads), with the waits in a row joined into one `frames`,
// and a `state` at each minute of the player's time so that a replay shows the same figures there.
#include <string>

namespace app::simulator {

class ScriptRecorder {
  public:
    explicit ScriptRecorder(std::string header) : text_(std::move(header)) {}

    void Command(const std::string& line);
    void Comment(const std::string& text);
    // The script so far, with the waits not yet written.
    std::string Text();

  private:
    void FlushFrames();

    std::string text_;
    long long frames_ = 0;
};

}  // namespace app::simulator
