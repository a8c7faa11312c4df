#pragma once
// "screenshot FILE" for the automation protocol: the game as it is now, drawn with the software
// renderer at the reference portrait size, written as PNG.
#include <iosfwd>
#include <memory>

#include "app/automation/automation_session.h"

namespace platform {
class DemoAdNetwork;
}

namespace app {

class OffscreenRenderer;

class ScreenshotCommand {
  public:
    // The pictures show the adverts of `adverts` (the run's demo network) when one is on screen.
    explicit ScreenshotCommand(AutomationSession& session, platform::DemoAdNetwork* adverts = nullptr);
    ~ScreenshotCommand();
    ScreenshotCommand(const ScreenshotCommand&) = delete;
    ScreenshotCommand& operator=(const ScreenshotCommand&) = delete;

    // The renderer, made at the first picture.
    OffscreenRenderer& renderer();

  private:
    CommandResult Take(const CommandArgs& args);

    AutomationSession& session_;
    platform::DemoAdNetwork* adverts_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

// Whether a script has a screenshot command; reads it through and rewinds it. A run whose script
// takes no picture has nothing to draw.
bool ScriptTakesScreenshots(std::istream& script);

}  // namespace app
