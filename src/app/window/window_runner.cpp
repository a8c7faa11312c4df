/*
 * Runs one windowed game from start to exit status. The runtime is created first and owns the
 * world; the window and the sound backend are attached to that world, and window.Run() holds
 * control until play ends. Teardown goes in reverse: backend, window, runtime, then SDL.
 */
#include "app/window/window_runner.h"

#include <SDL.h>

#include <chrono>
#include <ostream>

#include "app/audio/sdl_audio_backend.h"
#include "app/game_runtime.h"
#include "app/window/game_window.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "game/infra/device.h"
#include "scenes/test_panel_builder.h"

namespace app {

int RunWindow(const Options& options, std::ostream& err) {
    // Taken before the runtime is created, so the time handed to the window includes loading.
    auto startedAt = std::chrono::steady_clock::now();
    std::string error;
    std::unique_ptr<GameRuntime> runtime = GameRuntime::Create(options, error);
    if (!runtime) {
        err << "carmerge: " << error << "\n";
        return 1;
    }
    engine::World& world = runtime->world();
    int status = 0;
    {
        WindowOptions windowOptions;
        windowOptions.preferences = &game::Device::Preferences();
        windowOptions.adverts = runtime->demoAds();
        windowOptions.startedAt = startedAt;
        GameWindow window(world, windowOptions);
        if (!window.ok()) {
            err << "carmerge: " << window.error() << "\n"
                << "carmerge: (without a display, try: carmerge --screenshot FILE or carmerge headless)\n";
            status = 1;
        } else {
            auto audio = std::make_shared<SdlAudioBackend>();
            world.Service<engine::Sound>().SetBackend(audio);
            window.onClose = [&runtime] { runtime->Quit(); };
            window.onTestPanelKey = [&world] {
                if (scenes::AddTestPanel(world))
                    engine::Log::Warning("Test panel added: test mode, nothing is saved from now on");
            };
            runtime->Start();
            window.Run();
            runtime->Quit();
            // Drops the service's share of the backend, so it does not hold an SDL object past
            // SDL_Quit.
            world.Service<engine::Sound>().SetBackend(nullptr);
        }
    }
    // The window holds a reference to the world, so its scope has to close before this.
    runtime.reset();
    SDL_Quit();
    return status;
}

}  // namespace app
