/*
 * Plays one session from the options, an optional script first and then a number of frames, saves
 * the resulting picture, and turns each failure into an exit status.
 */
#include "app/render/screenshot_runner.h"

#include <istream>
#include <ostream>

#include "app/automation/protocol_run.h"
#include "app/render/offscreen_renderer.h"

namespace app {

int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err) {
    std::unique_ptr<ProtocolRun> run = ProtocolRun::Open(options, err);
    if (!run) return 1;
    if (std::istream* script = run->script()) {
        int status = run->session().Run(*script, out, options.strict);
        // A failed script ends the run here: no frames pass and no picture is written.
        if (status != 0) return status;
    }
    run->session().PassFrames(options.frames);
    std::string error;
    if (!SaveScreenshot(run->runtime().world(), run->screenshots().renderer(), options.screenshotFile,
                        error)) {
        err << "carmerge: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
