#pragma once
// `carmerge` / `carmerge play`: the game in a window, with sound.
#include <iosfwd>

#include "app/command_line.h"

namespace app {

// Exit status: 0 after the window was closed, 1 when the game or its window could not start.
int RunWindow(const Options& options, std::ostream& err);

}  // namespace app
