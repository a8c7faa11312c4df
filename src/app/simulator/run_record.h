#pragma once
// What one simulated game left behind: a row per minute of the player's time and the figures of
// the summary. A run of several seeds hands these from each process to the one that summarises.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app::simulator {

// The game as it stood at the start of one minute of the player's time.
struct MinuteRow {
    int minute = 0;
    double balance = 0;
    double pending = 0;
    double incomePerSecond = 0;
    int level = 1;
    int highestCarLevel = 0;  // counted from 0, as the game counts
    int carsOwned = 0;
    int racers = 0;
    bool away = false;  // the player was away: the balance stands still until the return credits it
};

struct RunRecord {
    std::uint64_t seed = 0;
    std::string strategy;
    double hours = 0;
    std::vector<MinuteRow> rows;

    // Seconds of the player's time at which each car level (from 0) and player level (index =
    // level) was first reached; empty when it never was.
    std::vector<std::optional<double>> carLevelAt;
    std::vector<std::optional<double>> playerLevelAt;

    double playedSeconds = 0;
    double awaySeconds = 0;
    // Played time in which the car on sale cost more than the player had, and its longest stretch.
    double unaffordableSeconds = 0;
    double longestWaitSeconds = 0;
    double longestWaitStart = 0;  // player's time
    int longestWaitCarLevel = 0;  // the car waited for, counted from 0
    int waits = 0;                // stretches of waiting for money
    double medianWaitSeconds = 0;
    // Per car level (from 0): played time with it on the buy button, and the longest wait for it.
    std::vector<double> onSaleSeconds;
    std::vector<double> longestWaitFor;
    // Lifetime earnings won while playing and credited for the time away (with its popup).
    double activeEarnings = 0;
    double idleEarnings = 0;
    // The speed-up: how long it ran, what was earned meanwhile, and the videos watched.
    double speedUpSeconds = 0;
    double speedUpEarnings = 0;
    int videosWatched = 0;
    double wheelPaid = 0;  // the lucky wheel's points, in currency
    // The second area: the car level that unlocks it (from 0) and when that was reached.
    int secondAreaCarLevel = 0;
    std::optional<double> secondAreaAt;
    int refusedCommands = 0;
    // Real seconds the run took; not part of what a seed decides.
    double realSeconds = 0;
};

// The record as JSON and back; Read throws std::runtime_error on anything else.
std::string WriteRunRecord(const RunRecord& record);
RunRecord ReadRunRecord(const std::string& json);

}  // namespace app::simulator
