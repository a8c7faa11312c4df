#pragma once
// The game at its busiest, for benchmarks: a full parking grid and ten cars racing, set up
// through the automation protocol as a tester would, on the built-in first area.
#include <filesystem>
#include <memory>
#include <string>

#include "app/automation/automation_session.h"
#include "app/automation/game_commands.h"
#include "app/render/sprite_textures.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/areas/level_popup_controller.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_scene.h"

namespace bench {

struct BusyGame {
    std::filesystem::path folder;
    platform::ManualClock clock{platform::DateTime(2026, 12, 23, 12, 0, 0)};
    std::unique_ptr<platform::Preferences> preferences;
    std::unique_ptr<game::Device::Scope> device;
    engine::World world;
    std::unique_ptr<app::AutomationSession> session;
    std::unique_ptr<app::GameCommands> commands;

    explicit BusyGame(const std::string& folderName, int racers = 10) {
        engine::Log::SetStderrEnabled(false);
        folder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::create_directories(folder);
        preferences = std::make_unique<platform::Preferences>(folder);
        device =
            std::make_unique<game::Device::Scope>(game::DeviceServices{preferences.get(), &clock, folder});
        app::RegisterArtSizes(world);
        scenes::AddAreaScene(world, scenes::DefaultArea(), {.skipTutorial = true});
        world.LoadScene(0);
        session = std::make_unique<app::AutomationSession>(world, clock);
        commands = std::make_unique<app::GameCommands>(*session);
        session->Execute("frames 2");
        game::GameController& gc = *game::GameController::Instance;
        gc.SetCurrCurrency(game::Value(1e12));
        for (int level = 2; level <= 12; ++level) gc.SetCurrLevel(level);  // 15 spots, 10 places on the track
        if (game::LevelPopupController::Instance) game::LevelPopupController::Instance->HideLevelPopup();
        session->Execute("frames 2");
        for (int i = 0; i < 15; ++i) session->Execute("tap buy");
        session->Execute("seconds 1");
        for (int i = 0; i < racers; ++i) session->Execute("drag spot:" + std::to_string(i) + " start");
        session->Execute("seconds 8");  // everyone on the lap path, and the rest at rest
    }
    ~BusyGame() {
        commands.reset();
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace bench
