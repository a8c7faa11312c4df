/*
 * Builds a playable run and takes it down again. Open settles the clock and the script, then
 * Launch creates the runtime, starts it, plays past the start-up scenes and makes the commands for
 * its world. Restart drops those commands and the runtime and goes through Launch again, while the
 * session, the played clock and the save commands live on.
 */
#include "app/automation/protocol_run.h"

#include <chrono>
#include <ostream>

#include "app/automation/area_command.h"
#include "app/automation/tester_commands.h"
#include "engine/render/drawing.h"

namespace app {

std::unique_ptr<ProtocolRun> ProtocolRun::Open(const Options& options, std::ostream& err,
                                               const RuntimeSetup& setup) {
    std::unique_ptr<ProtocolRun> run(new ProtocolRun());
    run->options_ = options;
    run->setup_ = setup;
    if (!setup.clock) {
        run->playedClock_ = std::make_unique<PlayedTimeClock>(
            platform::DateTime::FromSystemClock(std::chrono::system_clock::now()));
        // Has to be in the setup before Launch, which hands the setup to the runtime.
        run->setup_.clock = run->playedClock_.get();
    }
    if (!options.scriptFile.empty()) {
        run->script_.open(options.scriptFile);
        if (!run->script_) {
            err << "carmerge: cannot read the script " << options.scriptFile << "\n";
            return nullptr;
        }
    }
    std::string error;
    if (!run->Launch(error)) {
        err << "carmerge: " << error << "\n";
        return nullptr;
    }
    // Made once, outside Launch, so a restart does not destroy the object whose callback is
    // running it.
    run->saves_ = std::make_unique<SaveCommands>(
        *run->session_, [raw = run.get()](double awaySeconds) { return raw->Restart(awaySeconds); });
    AddTesterCommands(*run->session_);
    return run;
}

bool ProtocolRun::Launch(std::string& error, std::optional<double> clockOffset) {
    runtime_ = GameRuntime::Create(options_, error, setup_);
    if (!runtime_) return false;
    // Offset, followed world and drawing switch are all set before Start, so the first scene
    // already begins with them.
    if (clockOffset) runtime_->clock().SetOffsetSeconds(*clockOffset);
    if (playedClock_) playedClock_->Follow(&runtime_->world());
    if (drawNothing_) runtime_->world().Service<engine::Drawing>().SetEnabled(false);
    runtime_->Start();
    if (session_)
        session_->Rebind(runtime_->world(), runtime_->clock());
    else
        session_ = std::make_unique<AutomationSession>(runtime_->world(), runtime_->clock());
    // The start-up scenes hand over to the first area within a few frames; the protocol begins there.
    constexpr int kStartUpFrames = 10;
    for (int frame = 0; frame < kStartUpFrames && runtime_->InStartUpScenes(); ++frame)
        session_->PassFrames(1);
    session_->PassFrames(1);
    // Made before the game commands, whose callback keeps a bare pointer to it; Restart therefore
    // drops game_ before adverts_.
    adverts_ = std::make_unique<AdvertCommands>(*session_, runtime_->adBackend(), runtime_->demoAds());
    AdvertCommands* adverts = adverts_.get();
    game_ = std::make_unique<GameCommands>(*session_, [adverts] { return adverts->AdvertOnScreen(); });
    AddAreaCommand(*session_);
    screenshots_ = std::make_unique<ScreenshotCommand>(*session_, runtime_->demoAds());
    return true;
}

void ProtocolRun::DrawNothing() {
    drawNothing_ = true;
    runtime_->world().Service<engine::Drawing>().SetEnabled(false);
}

CommandResult ProtocolRun::Restart(double awaySeconds) {
    runtime_->Quit();
    const double offset = runtime_->clock().OffsetSeconds() + awaySeconds;
    // Banks the old world's played time, which must be read while that world still exists.
    if (playedClock_) playedClock_->Follow(nullptr);
    // The commands and the world go first, then the services: as the process would end.
    screenshots_.reset();
    game_.reset();
    adverts_.reset();
    runtime_.reset();
    std::string error;
    if (!Launch(error, offset)) {
        // The old world is gone, so the session must let go of its pointer to it.
        session_->Detach();
        return CommandResult::Error("the game could not start again: " + error);
    }
    return CommandResult::Ok();
}

// The game hears that the app closes before its commands and session go.
ProtocolRun::~ProtocolRun() {
    // Null when the game failed to start or to start again.
    if (runtime_) runtime_->Quit();
}

}  // namespace app
