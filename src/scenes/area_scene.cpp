#include "scenes/area_scene.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scenes/advertising_builder.h"
#include "scenes/builder_kit.h"
#include "scenes/camera_builder.h"
#include "scenes/car_template_builder.h"
#include "scenes/daily_challenge_builder.h"
#include "scenes/game_controller_builder.h"
#include "scenes/hud_builder.h"
#include "scenes/notice_builder.h"
#include "scenes/parking_grid_builder.h"
#include "scenes/rate_prompt_builder.h"
#include "scenes/save_store_builder.h"
#include "scenes/services_builder.h"
#include "scenes/settings_menu_builder.h"
#include "scenes/shop_builder.h"
#include "scenes/speed_up_builder.h"
#include "scenes/spinner_builder.h"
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
    BuildHud,              // needs the controller
    BuildSpeedUpControls,  // needs the HUD
    BuildDailyChallenges,  // needs the HUD
    BuildSpinner,          // needs the HUD
    BuildShop,             // needs the HUD (its shop button)
    BuildUnlockPopup,      //
    BuildUpgradePopup,     //
    BuildVideoFreePopup,   //
    BuildTutorial,         // needs the HUD
    BuildNotice,           //
    BuildSettingsMenu,     // on the HUD
    BuildRatePrompt,       // over the HUD
    BuildTestPanel,        // over the HUD, as the others
    BuildSaveStore,        // last: it puts the saved game back into every piece above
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

void RegisterGameScenes(engine::World& world, const AreaData& mainArea, const SceneOptions& options) {
    auto area = std::make_shared<AreaData>(mainArea);
    world.AddScene(mainArea.scene, [area, options](engine::World& w) { BuildAreaScene(w, *area, options); });
}

void RegisterGameScenes(engine::World& world, const SceneOptions& options) {
    AreaLoadResult loaded = LoadAreaFile(AssetsFolder() / "areas" / "main.json");
    for (const std::string& problem : loaded.problems)
        engine::Log::Error("Area data (main.json): " + problem);
    if (loaded.usedDefaults)
        engine::Log::Warning("Area data (main.json) unusable: playing the built-in area");
    RegisterGameScenes(world, loaded.area, options);
}

}  // namespace scenes
