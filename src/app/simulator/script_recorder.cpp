/*
 * Builds the script as text, holding waits back as a running frame count until another line has to
 * be written. That line, or a call of Text, flushes the count first, so the waits keep their place
 * in the order of play.
 */
#include "app/simulator/script_recorder.h"

#include <algorithm>

namespace app::simulator {
namespace {

constexpr long long kMostFramesALine = 60LL * 60 * 60 * 24;  // what one `frames` takes

}  // namespace

void ScriptRecorder::Command(const std::string& line) {
    if (line.rfind("frames ", 0) == 0) {
        frames_ += std::stoll(line.substr(7));
        return;
    }
    FlushFrames();
    text_ += line;
    text_ += '\n';
}

void ScriptRecorder::Comment(const std::string& text) {
    FlushFrames();
    text_ += "# " + text + "\n";
}

std::string ScriptRecorder::Text() {
    FlushFrames();
    return text_;
}

void ScriptRecorder::FlushFrames() {
    // A sum over the limit is split: 6,000,000 frames become lines of 5,184,000 and 816,000. A
    // count of 0 writes nothing.
    while (frames_ > 0) {
        const long long step = std::min(frames_, kMostFramesALine);
        text_ += "frames " + std::to_string(step) + "\n";
        frames_ -= step;
    }
}

}  // namespace app::simulator
