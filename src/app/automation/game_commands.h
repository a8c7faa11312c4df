#pragma once
// The game's commands of the automation protocol: tap and drag what a player would touch, and
// read the whole visible state as one JSON object. What the targets stand for and what `state`
// holds come from the protocol sections (sections/), one per feature.
#include <functional>
#include <string>

#include "app/automation/automation_session.h"
#include "app/automation/protocol_sections.h"
#include "engine/input/pointer_driver.h"

namespace app {

class GameCommands {
  public:
    // Adds "tap", "drag" and "state" to the session, with every section of the game. While
    // `screenCovered` says so (an advert on screen) taps and drags are refused.
    explicit GameCommands(AutomationSession& session, std::function<bool()> screenCovered = {});

    // One JSON object: wallet, level, catalogue, track, spots, notices (see the README).
    std::string StateJson() const { return sections_.StateJson(); }

  private:
    CommandResult Tap(const CommandArgs& args);
    CommandResult Wheel(const CommandArgs& args);
    CommandResult Drag(const CommandArgs& args);
    CommandResult Type(const CommandArgs& args);
    CommandResult PressMissed(const std::string& target) const;
    // Why the game takes no press now, or empty when it does.
    std::string NoInputReason() const;

    AutomationSession& session_;
    engine::PointerDriver pointer_;
    ProtocolSections sections_;
    std::function<bool()> screenCovered_;
};

}  // namespace app
