/*
 * Reads the machine's system clock and converts it to DateTime.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {

DateTime SystemClock::WallClock() const {
    return DateTime::FromSystemClock(std::chrono::system_clock::now());
}

}  // namespace platform
