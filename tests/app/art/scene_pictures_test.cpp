// Every picture the shipped area's scene names is one the art catalogue paints: a typo in an area
// file or a builder would otherwise show as the magenta placeholder.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/art/sprite_catalogue.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/challenges/daily_challenge_prompt.h"
#include "game/rewards/challenges/reward_custom_value.h"
#include "scenes/area_data.h"
#include "scenes/track_art_source.h"
#include "support/challenge_sandbox.h"
#include "support/playfield_fixture.h"

namespace {

// Picture names, each with the first place it was found.
class PictureList {
  public:
    void Add(const std::string& name, const std::string& where) {
        if (!name.empty()) names_.emplace(name, where);
    }
    void AddObject(const engine::GameObject& object) {
        // The track's surface is painted from its race points when the scene loads.
        if (object.GetComponent<scenes::TrackArtSource>()) return;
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
    ASSERT_TRUE(shipped.problems.empty());
    testing_support::Playfield field(shipped.area);
    // A car of every kind, so that the template's pieces are in the scene too.
    field.PlaceCar(0, 0);
    field.PlaceCar(1, -1)->EnableAsCrate();
    field.loop.Frames(2);

    PictureList pictures;
    for (const auto& object : field.world.objects()) pictures.AddObject(*object);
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

    EXPECT_GT(pictures.names().size(), 2 * (30u + 4u) + 20u) << "the cars, and the field, HUD and effects";
    for (const auto& [name, where] : pictures.names())
        EXPECT_NE(app::art::FindSprite(name), nullptr) << "\"" << name << "\" on " << where;
}

TEST(ScenePictures, EveryPictureOfTheChallengePanelIsInTheArtCatalogue) {
    testing_support::ChallengeSwitch on;  // the shipped challenges
    scenes::AreaLoadResult shipped = scenes::LoadAreaFile(scenes::AssetsFolder() / "areas" / "main.json");
    testing_support::Playfield field(shipped.area);
    game::DailyChallengePrompt* prompt = game::DailyChallengePrompt::Instance;
    ASSERT_NE(prompt, nullptr);
    prompt->OpenPrompt();  // the rows are made on the first opening
    field.loop.Frames(2);
    ASSERT_FALSE(prompt->layouts.empty());

    PictureList pictures;
    for (const auto& object : field.world.objects()) pictures.AddObject(*object);
    for (auto* kind : field.world.FindObjectsOfType<game::RewardCustomValue>())
        pictures.Add(kind->rewardIcon, "the reward kind " + kind->Name());
    for (const char* name : {"icon_trophy", "icon_reroll", "icon_crate", "icon_clock", "card", "panel"})
        EXPECT_EQ(pictures.names().count(name), 1u) << name << " is shown by the panel";
    for (const auto& [name, where] : pictures.names())
        EXPECT_NE(app::art::FindSprite(name), nullptr) << "\"" << name << "\" on " << where;
}

}  // namespace
