/*
 * Draws the session's world into the file named by the command, through one offscreen renderer
 * that is made on first use and kept for later pictures. A separate scan tells whether a script
 * has the command.
 */
#include "app/automation/screenshot_command.h"

#include <istream>
#include <string>

#include "app/render/offscreen_renderer.h"
#include "engine/render/screen.h"

namespace app {

ScreenshotCommand::ScreenshotCommand(AutomationSession& session, platform::DemoAdNetwork* adverts)
    : session_(session), adverts_(adverts) {
    session.AddCommand("screenshot", "screenshot FILE   draw the game as it is now into a PNG file",
                       [this](const CommandArgs& a) { return Take(a); });
}

// Defined here because the header only forward declares OffscreenRenderer, and unique_ptr needs
// the complete type to delete it.
ScreenshotCommand::~ScreenshotCommand() = default;

OffscreenRenderer& ScreenshotCommand::renderer() {
    if (!renderer_) {
        renderer_ = std::make_unique<OffscreenRenderer>(engine::Screen::kReferenceWidth,
                                                        engine::Screen::kReferenceHeight);
        renderer_->ShowAdvertsOf(adverts_);
    }
    return *renderer_;
}

bool ScriptTakesScreenshots(std::istream& script) {
    bool found = false;
    std::string line;
    while (!found && std::getline(script, line)) {
        std::vector<std::string> words = SplitWords(line);
        // Only the first word counts, so the name as an argument of another command is no match.
        found = !words.empty() && words[0] == "screenshot";
    }
    // Reading to the end sets the fail bit, and seekg would do nothing until it is cleared.
    script.clear();
    script.seekg(0);
    return found;
}

CommandResult ScreenshotCommand::Take(const CommandArgs& args) {
    if (args.size() != 1)
        return CommandResult::Error("screenshot needs one file name, such as: screenshot shot.png");
    std::string error;
    if (!SaveScreenshot(session_.world(), renderer(), args[0], error)) return CommandResult::Error(error);
    return CommandResult::Ok();
}

}  // namespace app
