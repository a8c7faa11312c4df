#include "app/game_runtime.h"

#include "app/render/sprite_textures.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/data_folder.h"
#include "scenes/area_scene.h"

namespace app {

std::unique_ptr<GameRuntime> GameRuntime::Create(const Options& options, std::string& error) {
    platform::DataFolderResult folder = platform::OpenDataFolder(options.dataDir);
    if (!folder) {
        error = "cannot use a data folder: " + folder.error;
        return nullptr;
    }
    std::unique_ptr<GameRuntime> runtime(new GameRuntime());
    runtime->dataFolder_ = folder.path;
    runtime->logFile_ = std::make_unique<platform::LogFile>(folder.path);
    runtime->preferences_ = std::make_unique<platform::Preferences>(folder.path);
    runtime->deviceScope_ = std::make_unique<game::Device::Scope>(
        game::DeviceServices{runtime->preferences_.get(), &runtime->clock_, folder.path});
    runtime->seed_ = options.seed.value_or(engine::Random::EntropySeed());
    engine::Random::Shared().Seed(runtime->seed_);
    runtime->world_ = std::make_unique<engine::World>();
    // Pictures' sizes as the renderer knows them, so every mode lays the UI out alike.
    RegisterArtSizes(*runtime->world_);
    scenes::RegisterGameScenes(*runtime->world_);
    engine::Log::Info("carmerge: data folder " + folder.path.string() + ", seed " +
                      std::to_string(runtime->seed_));
    return runtime;
}

GameRuntime::~GameRuntime() {
    Quit();
    world_.reset();  // the scene goes before the services it used
    deviceScope_.reset();
    if (preferences_) preferences_->Save();
}

void GameRuntime::Start() {
    world_->LoadScene(0);
}

void GameRuntime::Quit() {
    if (quitSent_ || !world_) return;
    quitSent_ = true;
    world_->SendApplicationQuit();
}

}  // namespace app
