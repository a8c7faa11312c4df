#pragma once
// What a tester does beside playing, for the automation protocol:
//   pref KEY VALUE   sets a preference as a settings editor would (a whole number is stored as one,
//                    anything else as text) and saves the store; the game reads it wherever it
//                    reads that key next, and settings read at start after a restart
//   ask-rating       asks for the rating prompt as the upgrade offer does when it is closed
#include "app/automation/automation_session.h"

namespace app {

void AddTesterCommands(AutomationSession& session);

}  // namespace app
