/*
 * Hands `area N` back to the session as a `tap area:N` line, so `area 2` runs `tap area:2` and
 * gets the tap's own target lookup, refusals and answer.
 */
#include "app/automation/area_command.h"

namespace app {

void AddAreaCommand(AutomationSession& session) {
    session.AddCommand("area", "area N            press area button N of the area row",
                       [&session](const CommandArgs& args) {
                           long long area = 0;
                           if (args.size() != 1 || !ParseInt(args[0], area) || area < 0)
                               return CommandResult::Error("area needs the number of an area, from 0");
                           return session.Execute("tap area:" + std::to_string(area));
                       });
}

}  // namespace app
