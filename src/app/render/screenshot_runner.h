#pragma once
// `carmerge --screenshot FILE`: plays the game without a display or sound (the script through the
// automation protocol, if any, then the frames) and writes what is on screen to a PNG file.
#include <iosfwd>

#include "app/command_line.h"

namespace app {

// Exit status: 0, 1 when the game could not start or the picture not be written, 2 after a bad
// command in strict mode.
int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
