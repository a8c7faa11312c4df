#pragma once
// The clock of the frame loop. Game time runs at timeScale; real time ignores it.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame (after clamping)
    float timeScale = 1;
    double time = 0;              // scaled seconds since the world started
    double unscaledTime = 0;      // real seconds since the world started
    std::int64_t frameCount = 0;  // frames stepped so far; the first frame is 1
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame counts as at most this long
};

// Waits that end within this much of now count as over, so that float frame steps summing
// to just under a whole second do not cost an extra frame.
constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
