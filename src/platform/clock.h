#pragma once
// "Now" for the game: the local date and time. Tests and the automation protocol move time through
// the offset (or use a manual clock) instead of touching the machine's clock.
#include "platform/date_time.h"

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;

    // The wall clock plus the offset. The offset is added to the wall-clock reading itself, so moving
    // time by N seconds changes every elapsed time by exactly N, even across a daylight-saving change.
    DateTime Now() const { return WallClock().AddSeconds(offsetSeconds_); }

    // Seconds added to every reading; negative puts the clock back.
    void SetOffsetSeconds(double seconds) { offsetSeconds_ = seconds; }
    double OffsetSeconds() const { return offsetSeconds_; }

  private:
    virtual DateTime WallClock() const = 0;

    double offsetSeconds_ = 0;
};

// The machine's clock in the local time zone.
class SystemClock final : public Clock {
  private:
    DateTime WallClock() const override;
};

// A clock that shows what it was set to and moves only when told.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime start) : current_(start) {}

    void Set(DateTime now) { current_ = now; }
    void AdvanceSeconds(double seconds) { current_ = current_.AddSeconds(seconds); }

  private:
    DateTime WallClock() const override { return current_; }

    DateTime current_;
};

}  // namespace platform
