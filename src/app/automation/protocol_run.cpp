#include "app/automation/protocol_run.h"

#include <ostream>

namespace app {

std::unique_ptr<ProtocolRun> ProtocolRun::Open(const Options& options, std::ostream& err) {
    std::unique_ptr<ProtocolRun> run(new ProtocolRun());
    if (!options.scriptFile.empty()) {
        run->script_.open(options.scriptFile);
        if (!run->script_) {
            err << "carmerge: cannot read the script " << options.scriptFile << "\n";
            return nullptr;
        }
    }
    std::string error;
    run->runtime_ = GameRuntime::Create(options, error);
    if (!run->runtime_) {
        err << "carmerge: " << error << "\n";
        return nullptr;
    }
    run->runtime_->Start();
    run->session_ = std::make_unique<AutomationSession>(run->runtime_->world(), run->runtime_->clock());
    // One frame so the scene has started and laid itself out before the first command.
    run->session_->PassFrames(1);
    GameRuntime& runtime = *run->runtime_;
    run->adverts_ = std::make_unique<AdvertCommands>(*run->session_, runtime.adBackend(), runtime.demoAds());
    AdvertCommands* adverts = run->adverts_.get();
    run->game_ =
        std::make_unique<GameCommands>(*run->session_, [adverts] { return adverts->AdvertOnScreen(); });
    run->screenshots_ = std::make_unique<ScreenshotCommand>(*run->session_, runtime.demoAds());
    return run;
}

// The game hears that the app closes before its commands and session go.
ProtocolRun::~ProtocolRun() {
    if (runtime_) runtime_->Quit();
}

}  // namespace app
