#include "app/simulator/simulation.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ostream>

#include "app/automation/protocol_run.h"
#include "app/simulator/bot.h"
#include "app/simulator/game_view.h"
#include "app/simulator/script_recorder.h"
#include "game/core/game_controller.h"

namespace app::simulator {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kEpsilon = 1e-6;
// Moments closer than half a frame are the same moment: the game's time is a sum of frames.
constexpr double kSameMoment = kFrame / 2;
constexpr int kRejoinFrames = 12;
// A turn's drags and presses take frames of their own: in the last moments the bot only watches,
// so the game ends on the hour.
constexpr double kLastTurnSeconds = 1;
// What the bot looks at each turn: the keys of state it plays by (the whole state grows with
// every notice and vibration, and reading it each turn would cost more than the game).
constexpr const char* kLook =
    "peek balance pending lifetime incomePerSecond level carsOwned highestCarLevel bestCarLevel bestCarPrice "
    "uiIsOpen hypermode freeCar popups track spots tutorial spinner areas earnings rewards cardFlip";

// The shop's thirty rows are most of what a look would read: they are read when the bot may use them.
GameView Look(AutomationSession& session, Strategy strategy) {
    GameView view = ReadGameView(session.Execute(kLook).text);
    const bool shopping = strategy != Strategy::Saver && !view.CanAffordBestCar() && view.FreeSpot() >= 0;
    const bool freeCar = strategy == Strategy::Ads && view.freeCarAvailable;
    if (shopping || freeCar || view.TopPopup() == "ShopPopupController")
        ReadShopView(session.Execute("peek shop").text, view);
    return view;
}

bool IsRead(const std::string& line) {
    return line == "state" || line == "ads" || line.rfind("peek ", 0) == 0;
}

// The bot's commands go to the session; those that play are written down.
class RecordedCommands : public BotCommands {
  public:
    RecordedCommands(AutomationSession& session, ScriptRecorder* recorder)
        : session_(session), recorder_(recorder) {}

    CommandResult Do(const std::string& line) override {
        if (recorder_ && !IsRead(line)) recorder_->Command(line);
        return session_.Execute(line);
    }

  private:
    AutomationSession& session_;
    ScriptRecorder* recorder_;
};

// Adds up the summary's figures from each look at the game to the next.
class Tally {
  public:
    Tally(RunRecord& record, int levelCount) : r_(record) {
        r_.carLevelAt.resize(static_cast<size_t>(levelCount));
        r_.onSaleSeconds.resize(static_cast<size_t>(levelCount));
        r_.longestWaitFor.resize(static_cast<size_t>(levelCount));
    }

    void Look(const GameView& view, double now) {
        if (last_) {
            const double played = now - lastTime_;
            const double gained = view.lifetime - last_->lifetime;
            // The return's earnings popup pays its amount once more when its doubler was watched;
            // the laps meanwhile are active play.
            double idle = 0;
            if (crediting_ && last_->earnings.open && !view.earnings.open && view.earnings.doubled)
                idle = std::min(view.earnings.amount, gained);
            r_.idleEarnings += idle;
            r_.activeEarnings += gained - idle;
            if (last_->speedUpRunning) {
                r_.speedUpSeconds += played;
                r_.speedUpEarnings += gained;
            }
            if (!last_->CanAffordBestCar()) r_.unaffordableSeconds += played;
            if (InCatalogue(last_->bestCarLevel))
                r_.onSaleSeconds[static_cast<size_t>(last_->bestCarLevel)] += played;
        }
        if (crediting_ && !view.earnings.open) crediting_ = false;
        Arrive(view, now);
    }

    // The player leaves now (just after a look) and is back with `view`: what the lifetime grew by
    // in between was credited for the time away.
    void Away(double left, const GameView& view, double now) {
        EndWait(left);
        if (last_) r_.idleEarnings += view.lifetime - last_->lifetime;
        crediting_ = view.earnings.open && view.earnings.idle;  // its doubler may pay as much again
        Arrive(view, now);
    }

    void End(double now) {
        EndWait(now);
        r_.waits = static_cast<int>(waits_.size());
        if (!waits_.empty()) {
            std::sort(waits_.begin(), waits_.end());
            const size_t n = waits_.size();
            r_.medianWaitSeconds = n % 2 == 1 ? waits_[n / 2] : (waits_[n / 2 - 1] + waits_[n / 2]) / 2;
        }
    }

  private:
    void Arrive(const GameView& view, double now) {
        if (!view.CanAffordBestCar()) {
            if (waitStart_ < 0) {
                waitStart_ = now;
                waitLevel_ = view.bestCarLevel;
            }
        } else {
            EndWait(now);
        }
        for (int level = 0; level <= view.highestCarLevel && level < static_cast<int>(r_.carLevelAt.size());
             ++level)
            if (!r_.carLevelAt[static_cast<size_t>(level)]) r_.carLevelAt[static_cast<size_t>(level)] = now;
        if (r_.playerLevelAt.size() <= static_cast<size_t>(view.level))
            r_.playerLevelAt.resize(static_cast<size_t>(view.level) + 1);
        for (int level = 1; level <= view.level; ++level)
            if (!r_.playerLevelAt[static_cast<size_t>(level)])
                r_.playerLevelAt[static_cast<size_t>(level)] = now;
        // The area row says when the second area opens; a game without one goes by the car level.
        const bool secondArea = view.areas.empty() ? view.highestCarLevel >= r_.secondAreaCarLevel
                                                   : view.areas.size() > 1 && view.areas[1];
        if (!r_.secondAreaAt && secondArea) r_.secondAreaAt = now;
        last_ = view;
        lastTime_ = now;
    }

    bool InCatalogue(int level) const {
        return level >= 0 && level < static_cast<int>(r_.onSaleSeconds.size());
    }

    void EndWait(double now) {
        if (waitStart_ < 0) return;
        const double wait = now - waitStart_;
        waits_.push_back(wait);
        if (wait > r_.longestWaitSeconds) {
            r_.longestWaitSeconds = wait;
            r_.longestWaitStart = waitStart_;
            r_.longestWaitCarLevel = waitLevel_;
        }
        if (InCatalogue(waitLevel_)) {
            double& longest = r_.longestWaitFor[static_cast<size_t>(waitLevel_)];
            longest = std::max(longest, wait);
        }
        waitStart_ = -1;
    }

    RunRecord& r_;
    std::optional<GameView> last_;
    double lastTime_ = 0;
    double waitStart_ = -1;
    int waitLevel_ = 0;
    std::vector<double> waits_;
    bool crediting_ = false;
};

MinuteRow RowOf(int minute, const GameView& view, bool away) {
    return {minute,     view.balance,         view.pending,   view.incomePerSecond,
            view.level, view.highestCarLevel, view.carsOwned, view.racers,
            away};
}

// The shortest text that reads back as the same number, as the protocol reads it.
std::string FormatSeconds(double seconds) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

std::string ReplayCommand(const SimulationSetup& setup, const std::string& scriptFile) {
    std::string command = "carmerge headless --seed " + std::to_string(setup.seed) + " --ads " + setup.ads +
                          " --network " + setup.network;
    if (setup.skipTutorial) command += " --skip-tutorial";
    for (const std::string& cohort : setup.cohorts) command += " --cohort " + cohort;
    return command + " --data-dir EMPTY_FOLDER --script " + scriptFile;
}

std::optional<SimulationResult> Simulate(const SimulationSetup& setup, std::ostream& err) {
    const auto startedAt = std::chrono::steady_clock::now();
    Options options;
    options.mode = Mode::Headless;
    options.seed = setup.seed;
    options.dataDir = setup.dataDir;
    options.ads = setup.ads;
    options.network = setup.network;
    options.skipTutorial = setup.skipTutorial;
    options.cohorts = setup.cohorts;
    std::unique_ptr<ProtocolRun> run = ProtocolRun::Open(options, err);
    if (!run) return std::nullopt;
    run->DrawNothing();
    game::GameController* gc = game::GameController::Instance;
    if (!gc || !run->playedClock()) {
        err << "carmerge: the game has no area to play\n";
        return std::nullopt;
    }

    SimulationResult result;
    RunRecord& r = result.record;
    r.seed = setup.seed;
    r.strategy = StrategyName(setup.strategy);
    r.hours = setup.hours;
    r.secondAreaCarLevel = gc->unlockCarLevel;
    std::optional<ScriptRecorder> recorder;
    if (setup.recordScript)
        recorder.emplace("# The game of carmerge simulate --hours " + FormatSeconds(setup.hours) +
                         " --seed " + std::to_string(setup.seed) + " --strategy " + r.strategy +
                         ", as a protocol script.\n# Play it again in an empty data folder:\n#   " +
                         ReplayCommand(setup, "FILE") +
                         "\n# Each minute of the player's time starts with a state, the CSV's row of that "
                         "minute.\n");
    AutomationSession& session = run->session();
    RecordedCommands commands(session, recorder ? &*recorder : nullptr);
    Bot bot(setup.strategy, gc->LevelCount());
    Tally tally(r, gc->LevelCount());

    const PlayedTimeClock& clock = *run->playedClock();
    double away = 0;
    auto now = [&] { return clock.PlayedSeconds() + away; };
    const double total = setup.hours * 3600;
    const int lastMinute = static_cast<int>(std::floor(total / 60 + kEpsilon));
    int nextMinute = 0;
    double arrivedAt = 0;
    long long owedFrames = 0;  // of the bot's last wait
    auto framesUntil = [&](double moment) {
        return static_cast<long long>(std::ceil((moment - now()) / kFrame - kEpsilon));
    };

    while (true) {
        if (session.quitRequested() || !run->playedClock()) break;
        const GameView view = Look(session, setup.strategy);
        const double at = now();
        tally.Look(view, at);
        while (nextMinute <= lastMinute && nextMinute * 60.0 <= at + kSameMoment) {
            r.rows.push_back(RowOf(nextMinute, view, false));
            if (recorder) {
                recorder->Comment("minute " + std::to_string(nextMinute));
                recorder->Command("state");
            }
            ++nextMinute;
        }
        if (setup.progress) setup.progress(std::min(at / total, 1.0));
        if (at >= total - kSameMoment) break;

        if (setup.strategy == Strategy::Idle && at - arrivedAt >= setup.idlePlaySeconds - kSameMoment) {
            // Off for a while: the game is closed, the balance stands still until the return.
            const double leave = std::min(setup.idleAwaySeconds, total - at);
            const int firstAway = nextMinute;
            while (nextMinute <= lastMinute && nextMinute * 60.0 < at + leave - kSameMoment)
                r.rows.push_back(RowOf(nextMinute++, view, true));
            if (recorder && nextMinute > firstAway)
                recorder->Comment("minutes " + std::to_string(firstAway) + " to " +
                                  std::to_string(nextMinute - 1) + " away");
            CommandResult back = commands.Do("restart +" + FormatSeconds(leave));
            if (back.error) {
                err << "carmerge: the game did not start again: " << back.text << "\n";
                return std::nullopt;
            }
            away += leave;
            arrivedAt = now();
            owedFrames = 0;
            // What the return credited, before the racers earn again; they rejoin the track a
            // moment after the start, and the next look waits for them.
            tally.Away(at, Look(session, setup.strategy), arrivedAt);
            commands.Do("frames " + std::to_string(kRejoinFrames));
            continue;
        }

        if (total - at < kLastTurnSeconds) {
            commands.Do("frames " + std::to_string(std::max(framesUntil(total), 1LL)));
            continue;
        }

        // A wait the bot asked for goes on past a look taken for a minute's row: it may be waiting
        // for a recalled car to park.
        if (owedFrames <= 0) {
            const bool leavingSoon =
                setup.strategy == Strategy::Idle &&
                at - arrivedAt >= setup.idlePlaySeconds - Bot::kLeavingSeconds - kSameMoment;
            owedFrames = bot.PlayTurn(view, commands, leavingSoon);
        }
        // A look at the start of each minute, at the end and when the idle player leaves.
        long long limit =
            framesUntil(std::min(total, (nextMinute <= lastMinute ? nextMinute * 60.0 : total)));
        if (setup.strategy == Strategy::Idle)
            limit = std::min(limit, framesUntil(arrivedAt + setup.idlePlaySeconds));
        const long long frames = std::min(owedFrames, limit);
        if (frames > 0) {
            commands.Do("frames " + std::to_string(frames));
            owedFrames -= frames;
        }
    }
    tally.End(now());
    r.playedSeconds = clock.PlayedSeconds();
    r.awaySeconds = away;
    r.videosWatched = bot.videosWatched();
    r.wheelPaid = bot.wheelPaid();
    r.refusedCommands = bot.refused();
    if (recorder) result.script = recorder->Text();
    run.reset();  // the game closes (and saves) as it would at the end of a headless session
    r.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    return result;
}

}  // namespace app::simulator
