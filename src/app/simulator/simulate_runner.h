#pragma once
// `carmerge simulate`: checks where the results go, plays one seed here or several in processes
// of their own, writes the CSV, plot, script and figures, and prints the summary.
#include <iosfwd>

#include "app/command_line.h"

namespace app {

// 0; 1 when a game could not be played or a file not written; 2 for an output that cannot be
// written where it was asked for (nothing is written then).
int RunSimulate(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
