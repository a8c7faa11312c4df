#include "app/headless_runner.h"

#include <istream>

#include "app/automation/protocol_run.h"

namespace app {

int RunHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    std::unique_ptr<ProtocolRun> run = ProtocolRun::Open(options, err);
    if (!run) return 1;
    std::istream* script = run->script();
    // A script that takes no picture needs no particles or trails.
    if (script && !ScriptTakesScreenshots(*script)) run->DrawNothing();
    return run->session().Run(script ? *script : in, out, options.strict);
}

}  // namespace app
