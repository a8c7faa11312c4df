#include "app/headless_runner.h"

#include <fstream>
#include <ostream>

#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "app/automation/screenshot_command.h"
#include "app/game_runtime.h"

namespace app {

int RunHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    std::ifstream script;
    if (!options.scriptFile.empty()) {
        script.open(options.scriptFile);
        if (!script) {
            err << "carmerge: cannot read the script " << options.scriptFile << "\n";
            return 1;
        }
    }
    std::string error;
    std::unique_ptr<GameRuntime> runtime = GameRuntime::Create(options, error);
    if (!runtime) {
        err << "carmerge: " << error << "\n";
        return 1;
    }
    runtime->Start();
    AutomationSession session(runtime->world(), runtime->clock());
    // One frame so the scene has started and laid itself out before the first command.
    session.PassFrames(1);
    GameCommands game(session);
    ScreenshotCommand screenshots(session);
    int status = session.Run(options.scriptFile.empty() ? in : script, out, options.strict);
    runtime->Quit();
    return status;
}

}  // namespace app
