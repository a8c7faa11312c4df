#pragma once
// A game played through the automation protocol: the run's services and world, started on its
// first scene and one frame in, with the session and every command of the protocol. The headless
// mode and the screenshot tool both drive one of these.
#include <fstream>
#include <iosfwd>
#include <memory>

#include "app/automation/advert_commands.h"
#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "app/automation/screenshot_command.h"
#include "app/game_runtime.h"

namespace app {

class ProtocolRun {
  public:
    // Null, with the reason written to `err`, when the script cannot be read or the game cannot
    // start.
    static std::unique_ptr<ProtocolRun> Open(const Options& options, std::ostream& err);
    ~ProtocolRun();

    GameRuntime& runtime() { return *runtime_; }
    AutomationSession& session() { return *session_; }
    ScreenshotCommand& screenshots() { return *screenshots_; }
    // The options' script, or null when none was given.
    std::istream* script() { return script_.is_open() ? &script_ : nullptr; }

  private:
    ProtocolRun() = default;

    std::ifstream script_;
    std::unique_ptr<GameRuntime> runtime_;
    std::unique_ptr<AutomationSession> session_;
    std::unique_ptr<AdvertCommands> adverts_;
    std::unique_ptr<GameCommands> game_;
    std::unique_ptr<ScreenshotCommand> screenshots_;
};

}  // namespace app
