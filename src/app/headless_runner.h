#pragma once
// `carmerge headless`: the game without a window, played through the automation protocol.
#include <iosfwd>

#include "app/command_line.h"

namespace app {

// Reads commands from the options' script file or from `in`; answers on `out`. Returns the exit
// status: 0, 1 when the game could not start, 2 after a bad command in strict mode.
int RunHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
