#pragma once
// "area N" for the automation protocol: presses area button N of the area row (counting from 0 in
// the order of `areas` in `state`), as a tap on `area:N` does.
#include "app/automation/automation_session.h"

namespace app {

void AddAreaCommand(AutomationSession& session);

}  // namespace app
