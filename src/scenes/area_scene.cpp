#include "scenes/area_scene.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scenes/advertising_builder.h"
#include "scenes/builder_kit.h"
#include "scenes/camera_builder.h"
#include "scenes/car_template_builder.h"
#include "scenes/card_flip_builder.h"
#include "scenes/chest_builder.h"
#include "scenes/daily_challenge_builder.h"
#include "scenes/game_controller_builder.h"
#include "scenes/hud_builder.h"
#include "scenes/idle_earnings_popup_builder.h"
#include "scenes/level_popup_builder.h"
#include "scenes/notice_builder.h"
#include "scenes/parking_grid_builder.h"
#include "scenes/random_rewards_builder.h"
#include "scenes/rate_prompt_builder.h"
#include "scenes/save_store_builder.h"
#include "scenes/scene_look_builder.h"
#include "scenes/services_builder.h"
#include "scenes/settings_menu_builder.h"
#include "scenes/shop_builder.h"
#include "scenes/speed_up_builder.h"
#include "scenes/spinner_builder.h"
#include "scenes/start_scenes.h"
#include "scenes/test_panel_builder.h"
#include "scenes/track_builder.h"
#include "scenes/track_gauge_builder.h"
#include "scenes/tutorial_builder.h"
#include "scenes/unlock_popup_builder.h"
#include "scenes/upgrade_popup_builder.h"
#include "scenes/video_free_popup_builder.h"

namespace scenes {
namespace {

constexpr SceneBuilderStep kAreaSceneSteps[] = {
    BuildTestMode,         // first: the test panel's presence is test mode for everything after it
    BuildCamera,           //
    BuildServices,         // timers and pools
    BuildAdvertising,      // the SDK, adverts and boosts
    BuildTrack,            //
    BuildTrackGauge,       // needs the track
    BuildParkingGrid,      //
    BuildGameController,   // needs the track (its start line)
    BuildCarTemplate,      // needs the controller and the pools
    BuildRandomRewards,    // needs the controller, the grid, the track and the pools
    BuildHud,              // needs the controller
    BuildSpeedUpControls,  // needs the HUD
    BuildDailyChallenges,  // needs the HUD
    BuildSpinner,          // needs the HUD
    BuildChest,            // needs the HUD
    BuildShop,             // needs the HUD (its shop button)
    BuildUnlockPopup,      //
    BuildUpgradePopup,     //
    BuildVideoFreePopup,   //
    BuildCardFlip,         //
    BuildTutorial,         // needs the HUD
    BuildLevelPopup,       //
    BuildIdleEarningsPopup,
    BuildNotice,        //
    BuildSettingsMenu,  // on the HUD
    BuildRatePrompt,    // over the HUD
    BuildTestPanel,     // over the HUD, as the others
    BuildSceneLook,     // needs the HUD, the grid and the car template; before the saved cars come back
    BuildSaveStore,     // last: it puts the saved game back into every piece above
};

}  // namespace

std::span<const SceneBuilderStep> AreaSceneSteps() {
    return kAreaSceneSteps;
}

SceneHandles BuildAreaScene(engine::World& world, const AreaData& area, const SceneOptions& options) {
    RegisterSortingLayers(world);
    AreaSceneContext context{world, area, {}, options};
    for (SceneBuilderStep step : AreaSceneSteps()) step(context);
    return std::move(context.handles);
}

void AddAreaScene(engine::World& world, const AreaData& area, const SceneOptions& options) {
    auto shared = std::make_shared<AreaData>(area);
    world.AddScene(area.scene, [shared, options](engine::World& w) { BuildAreaScene(w, *shared, options); });
}

void RegisterGameScenes(engine::World& world, const std::vector<AreaData>& areas,
                        const SceneOptions& options) {
    // Two areas of one name would be one scene: the first keeps it.
    std::vector<AreaData> distinct;
    for (const AreaData& area : areas) {
        if (std::any_of(distinct.begin(), distinct.end(),
                        [&](const AreaData& a) { return a.scene == area.scene; }))
            engine::Log::Error("Area data: a second area named " + area.scene + " is left out");
        else
            distinct.push_back(area);
    }
    world.AddScene(kSplashSceneName, [](engine::World& w) { BuildSplashScene(w); });
    world.AddScene(kPreloadSceneName, [distinct](engine::World& w) { BuildPreloadScene(w, distinct); });
    for (const AreaData& area : distinct) AddAreaScene(world, area, options);
}

void RegisterGameScenes(engine::World& world, const AreaData& mainArea, const SceneOptions& options) {
    RegisterGameScenes(world, std::vector<AreaData>{mainArea}, options);
}

std::vector<AreaData> LoadShippedAreas() {
    std::vector<AreaData> areas;
    for (const char* file : kShippedAreaFiles) {
        AreaLoadResult loaded = LoadAreaFile(AssetsFolder() / "areas" / file);
        for (const std::string& problem : loaded.problems)
            engine::Log::Error(std::string("Area data (") + file + "): " + problem);
        if (!loaded.usedDefaults) {
            areas.push_back(std::move(loaded.area));
        } else if (areas.empty()) {
            engine::Log::Warning(std::string("Area data (") + file + ") unusable: playing the built-in area");
            areas.push_back(std::move(loaded.area));
        } else {
            // The built-in area is the first one: a later area that cannot be read is not played.
            engine::Log::Warning(std::string("Area data (") + file + ") unusable: the area is left out");
        }
    }
    return areas;
}

void RegisterGameScenes(engine::World& world, const SceneOptions& options) {
    RegisterGameScenes(world, LoadShippedAreas(), options);
}

}  // namespace scenes
