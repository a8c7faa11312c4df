#pragma once
// The save files in the automation protocol: "save" writes the area's save now, "restart [+S]"
// closes the game as closing its window does, lets S seconds pass on the wall clock and starts it
// again from the files in the data folder, as the player coming back after S seconds would.
#include <functional>

#include "app/automation/automation_session.h"

namespace app {

class SaveCommands {
  public:
    // Closes the game, moves the wall clock by the seconds given and starts the game again.
    using Relaunch = std::function<CommandResult(double awaySeconds)>;

    SaveCommands(AutomationSession& session, Relaunch relaunch);

  private:
    CommandResult Save(const CommandArgs& args);
    CommandResult Restart(const CommandArgs& args);

    Relaunch relaunch_;
};

}  // namespace app
