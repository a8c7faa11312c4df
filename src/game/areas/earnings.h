#pragma once
// What an area earns for time away. The area log tells, for the area now on screen, how long the
// app was closed (idle time) and how long it was open but elsewhere (active time); absences under
// three minutes count as active. Idle time pays at a rate that falls with the length of the
// absence, up to a cap; active time pays the full income, up to the same cap.
#include <string>

#include "game/areas/level_save_data.h"
#include "game/core/value.h"

namespace game {

struct Earnings {
    double totalIdleSeconds = 0;
    double totalActiveSeconds = 0;
    float hyperModeTime = 0;  // speed-up seconds left when the app last lost focus in the area

    Earnings() = default;
    Earnings(double idleSeconds, double activeSeconds, float hyperMode)
        : totalIdleSeconds(idleSeconds), totalActiveSeconds(activeSeconds), hyperModeTime(hyperMode) {}
};

// Absences this long or longer are time away; shorter ones count as time in the game.
inline constexpr double kIdleThresholdSeconds = 180;

// Walks an area's log, each entry with the one before it: from a focus gain to a focus loss the app
// was open (active time); any other span is idle from three minutes on and active below. Every pair
// is written to the game's log. A span with the clock put back is negative and lowers the active
// time, as it is counted.
Earnings ReadEarnings(const LevelDataCollection& log);

// Drops entries at the end of the log that no reading can tell from one span over them: where every
// span from an entry to the last counts the same way (active or idle), and so does the span from
// that entry to the last. An area left behind thus keeps a short log however often the app gains
// and loses focus meanwhile (each save writes it whole), and still reads as before.
void CompactLog(LevelDataCollection& log);

// Whole minutes away: the first minute pays `idleMultiplier` x a minute's income, a stay at the cap
// half that on average, and minutes past `timeCapInMinutes` nothing more. No minutes (or fewer than
// none, the clock put back) pay nothing.
Value IdleEarningsFor(long long minutes, Value perSecond, float timeCapInMinutes, float idleMultiplier);

// Seconds open elsewhere pay the whole income, at most `timeCapInMinutes` worth; the speed-up time
// the area had left pays as much again for as long as it lasted within those seconds. A negative
// total pays nothing.
Value ActiveEarningsFor(double seconds, Value perSecond, float hyperModeTime, float timeCapInMinutes);

}  // namespace game
