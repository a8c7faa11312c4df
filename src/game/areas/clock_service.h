#pragma once
// "Now" for every elapsed time of the game: the device's local date and time less a correction that
// a native clock component following changes of the device clock could keep. None runs on this
// platform, so the correction stays 0 and putting the device clock forward or back changes every
// elapsed time the game computes.
#include "game/infra/device.h"
#include "platform/clock.h"

namespace game {

class ClockService {
  public:
    static constexpr double kCorrectionSeconds = 0;

    static platform::DateTime Now() { return Device::Clock().Now().AddSeconds(-kCorrectionSeconds); }
};

}  // namespace game
