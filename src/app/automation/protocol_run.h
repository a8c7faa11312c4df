#pragma once
// A game played through the automation protocol: the run's services and world, started on its
// first scene and one frame in, with the session and every command of the protocol. The headless
// mode and the screenshot tool both drive one of these; `restart` starts the game again in it.
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/automation/advert_commands.h"
#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "app/automation/played_time_clock.h"
#include "app/automation/save_commands.h"
#include "app/automation/screenshot_command.h"
#include "app/game_runtime.h"

namespace app {

class ProtocolRun {
  public:
    // Null, with the reason written to `err`, when the script cannot be read or the game cannot
    // start. Without a clock in `setup` the game's wall clock is a PlayedTimeClock.
    static std::unique_ptr<ProtocolRun> Open(const Options& options, std::ostream& err,
                                             const RuntimeSetup& setup = {});
    ~ProtocolRun();

    GameRuntime& runtime() { return *runtime_; }
    AutomationSession& session() { return *session_; }
    GameCommands& game() { return *game_; }
    ScreenshotCommand& screenshots() { return *screenshots_; }
    // The options' script, or null when none was given.
    std::istream* script() { return script_.is_open() ? &script_ : nullptr; }
    // The run takes no pictures: particles and trails are not worked out, in this world and in
    // those a restart starts.
    void DrawNothing();
    // The run's own wall clock, or null when the setup brought one.
    const PlayedTimeClock* playedClock() const { return playedClock_.get(); }

    // Closes the game as closing its window does, moves the wall clock by `awaySeconds` and starts
    // the game again in a new world, from the files in the data folder.
    CommandResult Restart(double awaySeconds);

  private:
    ProtocolRun() = default;
    // Starts the game, lets one frame pass (so the scene has started and laid itself out) and
    // makes the commands that play in its world. `clockOffset`: the wall clock as the previous run
    // left it.
    bool Launch(std::string& error, std::optional<double> clockOffset = {});

    Options options_;
    RuntimeSetup setup_;
    std::ifstream script_;
    std::unique_ptr<PlayedTimeClock> playedClock_;  // outlives every runtime that reads it
    std::unique_ptr<GameRuntime> runtime_;
    std::unique_ptr<AutomationSession> session_;
    std::unique_ptr<AdvertCommands> adverts_;
    std::unique_ptr<GameCommands> game_;
    std::unique_ptr<ScreenshotCommand> screenshots_;
    std::unique_ptr<SaveCommands> saves_;
    bool drawNothing_ = false;
};

}  // namespace app
