#pragma once
// The game's commands of the automation protocol: tap and drag what a player would touch, and
// read the whole visible state as one JSON object.
#include <memory>
#include <string>
#include <vector>

#include "app/automation/automation_session.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_driver.h"

namespace engine {
class GameObject;
}

namespace app {

class GameCommands {
  public:
    // Adds "tap", "drag" and "state" to the session.
    explicit GameCommands(AutomationSession& session);

    // One JSON object: wallet, level, catalogue, track, spots, notices (see the README).
    std::string StateJson() const;

  private:
    CommandResult Tap(const CommandArgs& args);
    CommandResult Drag(const CommandArgs& args);
    CommandResult PressMissed(const std::string& target) const;
    // What a target name stands for, or null with the reason in `error`.
    engine::GameObject* Resolve(const std::string& target, bool carOnSpot, std::string& error) const;

    AutomationSession& session_;
    engine::PointerDriver pointer_;
    std::vector<std::string> notices_;
    engine::Connection noticeConnection_;
};

}  // namespace app
