#pragma once
// One run of the game: the data folder, log file, preferences, clock and random seed installed
// as the device's services, and the world with the game's scenes, started on "Main". The window,
// the headless protocol and the screenshot tool all play through one of these.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "engine/scene/world.h"
#include "game/infra/device.h"
#include "platform/clock.h"
#include "platform/log_file.h"
#include "platform/preferences.h"

namespace app {

class GameRuntime {
  public:
    // Empty with `error` set when the data folder cannot be had: the game keeps no files then.
    static std::unique_ptr<GameRuntime> Create(const Options& options, std::string& error);
    ~GameRuntime();

    engine::World& world() { return *world_; }
    platform::Clock& clock() { return clock_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    std::uint64_t seed() const { return seed_; }

    // Loads the first scene; the game starts on the next frame.
    void Start();
    // The app is closing: components hear the quit notice (the game saves).
    void Quit();

  private:
    GameRuntime() = default;

    std::filesystem::path dataFolder_;
    std::unique_ptr<platform::LogFile> logFile_;
    std::unique_ptr<platform::Preferences> preferences_;
    platform::SystemClock clock_;
    std::unique_ptr<game::Device::Scope> deviceScope_;
    std::unique_ptr<engine::World> world_;
    std::uint64_t seed_ = 0;
    bool quitSent_ = false;
};

}  // namespace app
