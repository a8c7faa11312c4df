#include "app/render/screenshot_runner.h"

#include <fstream>
#include <ostream>

#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "app/automation/screenshot_command.h"
#include "app/game_runtime.h"
#include "app/render/offscreen_renderer.h"

namespace app {

int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err) {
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
    // One frame so the scene has started and laid itself out before the first command, as headless.
    session.PassFrames(1);
    GameCommands game(session);
    ScreenshotCommand screenshots(session);
    if (script.is_open()) {
        int status = session.Run(script, out, options.strict);
        if (status != 0) {
            runtime->Quit();
            return status;
        }
    }
    session.PassFrames(options.frames);
    bool saved = SaveScreenshot(runtime->world(), screenshots.renderer(), options.screenshotFile, error);
    runtime->Quit();
    if (!saved) {
        err << "carmerge: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
