// Every picture the shipped area's scene names is one the art catalogue paints: a typo in an area
// file or a builder would otherwise show as the magenta placeholder.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/art/sprite_catalogue.h"
#include "engine/loop/headless_loop.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/areas/level_manager.h"
#include "game/core/game_controller.h"
#include "game/infra/device.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/challenges/daily_challenge_prompt.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "scenes/area_data.h"
#include "scenes/area_scene.h"
#include "scenes/track_art_source.h"
#include "support/challenge_sandbox.h"
#include "support/playfield_fixture.h"
#include "support/temp_folder.h"

namespace {

// Picture names, each with the first place it was found.
class PictureList {
  public:
    // An empty name means no picture and is skipped. Emplace leaves an existing entry alone, so
    // the first place found is the one reported.
    void Add(const std::string& name, const std::string& where) {
        if (!name.empty()) names_.emplace(name, where);
    }
    void AddObject(const engine::GameObject& object) {
        // The track's surface is painted from its race points when the scene loads.
        if (object.GetComponent<scenes::TrackArtSource>()) return;
        // Asks for all components of a kind, since one object may carry several.
        for (auto* sprite : object.GetComponents<engine::SpriteRenderer>())
            Add(sprite->sprite(), object.name());
        for (auto* image : object.GetComponents<engine::Image>()) Add(image->sprite(), object.name());
        for (auto* particles : object.GetComponents<engine::ParticleSystem>())
            Add(particles->sprite, object.name());
    }
    void AddAll(const std::vector<std::string>& names, const std::string& where) {
        for (const std::string& name : names) Add(name, where);
    }
    const std::map<std::string, std::string>& names() const { return names_; }

  private:
    std::map<std::string, std::string> names_;
};

TEST(ScenePictures, EveryPictureTheShippedAreaNamesIsInTheArtCatalogue) {
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    // Stops here on a bad area file, since a scene built from it could lack pictures and still
    // pass.
    ASSERT_TRUE(shipped.problems.empty());
    testing_support::Playfield field(shipped.area);
    // A car of every kind, so that the template's pieces are in the scene too.
    field.PlaceCar(0, 0);
    // The second car becomes a crate, so the wrapped look is in the scene next to a plain car.
    field.PlaceCar(1, -1)->EnableAsCrate();
    field.loop.Frames(2);

    PictureList pictures;
    for (const auto& object : field.world.objects()) pictures.AddObject(*object);
    // These names are held in fields and may not be on any object yet, so walking the scene alone
    // could miss them.
    game::GameController& gc = *field.gc;
    pictures.AddAll(gc.isoSprites, "the catalogue's parked cars");
    pictures.AddAll(gc.topSprites, "the catalogue's racing cars");
    pictures.AddAll(gc.sp_isoSprites, "the special cars parked");
    pictures.AddAll(gc.sp_topSprites, "the special cars racing");
    pictures.Add(gc.defaultHypermodeImg, "the speed-up button");
    pictures.Add(gc.hypermodeExtensionImg, "the speed-up button while extendable");
    pictures.Add(field.indicator->arrowFill, "the gauge's filled place");
    pictures.Add(field.indicator->arrowEmpty, "the gauge's empty place");
    game::Car& car = *field.Spot(0)->CurrCar();
    pictures.Add(car.crateSprite, "the car's crate wrapping");
    pictures.Add(car.giftWrappingShadow, "the crate's shadow");

    // The bound is 2 * 34 + 20 = 88 different names. Without it, a collection that found almost
    // nothing would pass the loop below.
    EXPECT_GT(pictures.names().size(), 2 * (30u + 4u) + 20u) << "the cars, and the field, HUD and effects";
    for (const auto& [name, where] : pictures.names())
        EXPECT_NE(app::art::FindSprite(name), nullptr) << "\"" << name << "\" on " << where;
}

TEST(ScenePictures, EveryPictureOfTheChallengePanelIsInTheArtCatalogue) {
    // Made before the playfield, so the challenges are already switched on when the scene is
    // built.
    testing_support::ChallengeSwitch on;  // the shipped challenges
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    testing_support::Playfield field(shipped.area);
    game::DailyChallengePrompt* prompt = game::DailyChallengePrompt::Instance;
    ASSERT_NE(prompt, nullptr);
    prompt->OpenPrompt();  // the rows are made on the first opening
    field.loop.Frames(2);
    // With no rows there would be nothing of theirs to check, so the test stops.
    ASSERT_FALSE(prompt->layouts.empty());

    PictureList pictures;
    for (const auto& object : field.world.objects()) pictures.AddObject(*object);
    // The reward kinds keep their icon in a field, which the walk over sprites and images does not
    // read.
    for (auto* kind : field.world.FindObjectsOfType<game::RewardCustomValue>())
        pictures.Add(kind->rewardIcon, "the reward kind " + kind->Name());
    // Shows that the panel's pictures were really collected; the loop below only checks names that
    // are in the list.
    for (const char* name : {"icon_trophy", "icon_reroll", "icon_crate", "icon_clock", "card", "panel"})
        EXPECT_EQ(pictures.names().count(name), 1u) << name << " is shown by the panel";
    for (const auto& [name, where] : pictures.names())
        EXPECT_NE(app::art::FindSprite(name), nullptr) << "\"" << name << "\" on " << where;
}

// The start-up scenes, the area manager's row and loading screen, both shipped areas with their
// looks, and the popups: every picture they name is painted.
TEST(ScenePictures, EveryPictureOfTheStartUpScenesAndBothShippedAreasIsInTheArtCatalogue) {
    testing_support::TempFolder folder;
    // The clock and the preferences are passed to the device scope by address, so they are
    // declared before it and outlive it.
    platform::ManualClock clock{platform::DateTime(2026, 1, 1, 12)};
    platform::Preferences preferences(folder.path());
    game::Device::Scope device(game::DeviceServices{&preferences, &clock, folder.path()});
    engine::World world;
    engine::HeadlessLoop loop(world);
    std::vector<scenes::AreaData> areas = scenes::LoadShippedAreas();
    ASSERT_EQ(areas.size(), 2u);
    // The scenes must be registered before the first one is loaded by its index.
    scenes::RegisterGameScenes(world, areas, {.skipTutorial = true});
    world.LoadScene(0);

    PictureList pictures;
    // Gathers what is in the world at that moment. It is called again after each scene change, and
    // names already listed stay as they are.
    auto addWorld = [&] {
        for (const auto& object : world.objects()) pictures.AddObject(*object);
    };
    addWorld();  // the splash
    loop.Frames(3);
    addWorld();  // the area manager and the first area
    for (const scenes::AreaData& area : areas) {
        pictures.Add(area.levelSetting.buttonIcon, area.scene + "'s button");
        pictures.Add(area.levelSetting.loadingScreenIcon, area.scene + "'s loading screen");
        pictures.Add(area.look.currencyLayoutSprite, area.scene + "'s currency displays");
        // Materials, images and templates are lists of the same kind of change, so one loop covers
        // all three.
        for (const auto& list : {area.look.materials, area.look.images, area.look.templates})
            for (const scenes::PictureChange& change : list)
                pictures.Add(change.picture, area.scene + "'s look");
    }
    auto* earnings = game::IdleEarningsPopupController::Instance;
    ASSERT_NE(earnings, nullptr);
    pictures.Add(earnings->x2Sprite, "the doubler's badge");
    pictures.Add(earnings->x4Sprite, "the doubler's VIP badge");
    game::LevelManager::Instance->DebugMethod();
    // The index counts from 0, so this asks for the second area.
    game::LevelManager::Instance->LevelButtonPressed(1);
    // Gives the change of scene time to finish before the world is read again.
    loop.Seconds(2);
    // If the switch had not happened, the first area would be gathered twice and the second would
    // go unchecked without any failure.
    ASSERT_EQ(world.activeScene().name(), "A2_Main");
    addWorld();

    for (const auto& [name, where] : pictures.names())
        EXPECT_NE(app::art::FindSprite(name), nullptr) << "\"" << name << "\" on " << where;
}

}  // namespace
