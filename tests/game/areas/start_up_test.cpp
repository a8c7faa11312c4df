// The start-up scenes and an area's own look: the splash waits for "Main" whatever loads first,
// and SceneDependentGraphics changes only what belongs to its scene, only when active.
#include <gtest/gtest.h>

#include "engine/loop/headless_loop.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/areas/load_scene_on_start.h"
#include "game/areas/material.h"
#include "game/areas/scene_dependent_graphics.h"
#include "game/areas/splash_screen_helper.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spot.h"
#include "game/playfield/parking_spots_grid.h"
#include "support/log_capture.h"
#include "support/playfield_fixture.h"

namespace {

using engine::GameObject;

// Checks two pieces of scene set-up by running them and reading the resulting pictures, colours
// and alpha. The splash test builds a bare world with three scenes and steps it by hand, following
// the splash from the first scene through an area that must not dismiss it to the one that does.
// The other tests use the full play field and add a look object to it. That object does its work
// when it wakes, so its lists are filled inside a construction batch and the results are read only
// after the batch has ended.
TEST(Splash, StaysUntilMainHasLoadedThenFadesAndGoes) {
    engine::World world;
    engine::HeadlessLoop loop(world);
    engine::Ref<GameObject> splash;
    game::SplashScreenHelper* helper = nullptr;
    world.AddScene("Start", [&](engine::World& w) {
        splash = w.CreateObject("Splash");
        splash->AddComponent<engine::CanvasGroup>();
        helper = splash->AddComponent<game::SplashScreenHelper>();
        helper->AndroidObject = w.CreateObject("Android", &splash->transform());
        helper->IOSObjectIPad = w.CreateObject("IPad", &splash->transform());
        helper->IOSObjectIPhone = w.CreateObject("IPhone", &splash->transform());
        w.CreateObject("Loader")->AddComponent<game::LoadSceneOnStart>()->SceneToLoad = "A2_Main";
    });
    world.AddScene("A2_Main", [](engine::World&) {});
    world.AddScene("Main", [](engine::World&) {});
    world.LoadScene(0);
    loop.Frames(1);
    ASSERT_EQ(world.activeScene().name(), "A2_Main");
    ASSERT_TRUE(splash);
    EXPECT_TRUE(helper->AndroidObject->activeSelf());
    EXPECT_FALSE(helper->IOSObjectIPad->activeSelf());
    EXPECT_FALSE(helper->IOSObjectIPhone->activeSelf());
    loop.Seconds(1);
    EXPECT_TRUE(splash) << "another area is not the one it waits for";
    EXPECT_FLOAT_EQ(splash->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    world.LoadScene("Main");
    ASSERT_EQ(world.activeScene().name(), "Main");
    loop.Seconds(0.3);
    ASSERT_TRUE(splash) << "fading";
    EXPECT_NEAR(splash->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f, 0.05f);
    loop.Seconds(0.35);
    EXPECT_FALSE(splash) << "gone after its 0.6 s";
}

// Gives access to the pieces a look can change. Each accessor fetches the component afresh, so a
// check sees the current state.
class SceneLook : public testing_support::PlayfieldTest {
  protected:
    // A look with every list filled, for the play field's pieces.
    game::SceneDependentGraphics& Look(bool active) {
        // The batch declared next lasts until this method returns, so the look wakes at the return
        // and the caller already finds its changes made.
        GameObject* object = field.world.CreateObject("Look");
        engine::World::ConstructionBatch batch(field.world);  // filled before it wakes
        auto* look = object->AddComponent<game::SceneDependentGraphics>();
        look->active = active;
        look->currencyLayoutSprite = "currency_bg_a2";
        look->recolorParkingSpots = true;
        look->parkingSpotColor = {1, 0.5f, 0.5f, 1};
        // Each entry pairs a target with the sprite it should receive. The three lists differ in
        // target: a material, an image in the scene, and a template for later copies.
        look->MaterialChanges.push_back({Bays(), "spot_paved"});
        look->UIChanges.push_back({Badge(), "level_badge_star"});
        look->TemplateChanges.push_back({field.gc->carTemplate, "level_badge_star"});
        return *look;
    }
    // The material sits on the grid object, not on the single spots, so one change to it reaches
    // every bay's picture.
    game::Material* Bays() { return field.grid->gameObject().GetComponent<game::Material>(); }
    engine::Image* Badge() { return field.world.Find("LevelBadge")->GetComponent<engine::Image>(); }
    engine::Image* Balance() { return field.world.Find("Balance")->GetComponent<engine::Image>(); }
    engine::SpriteRenderer* SpotPicture(int spot) {
        return field.Spot(spot)->gameObject().GetComponent<engine::SpriteRenderer>();
    }
};

TEST_F(SceneLook, InactiveItChangesNothing) {
    Look(false);
    // These are the starting pictures and colour. They also serve as the baseline that the active
    // case below must move away from.
    EXPECT_EQ(Balance()->sprite(), "currency_bg");
    EXPECT_EQ(SpotPicture(0)->sprite(), "spot_free");
    EXPECT_EQ(SpotPicture(0)->color(), engine::Color::White());
    EXPECT_EQ(Badge()->sprite(), "level_badge");
    EXPECT_EQ(*field.gc->carTemplate->firstImagePicture(), "level_badge");
}

TEST_F(SceneLook, ActiveItGivesTheSharedPiecesThisAreasPictures) {
    // Has to exist before the look is made, because the message checked below is logged while the
    // look wakes.
    testing_support::LogCapture log;
    Look(true);
    EXPECT_EQ(Balance()->sprite(), "currency_bg_a2");
    EXPECT_EQ(SpotPicture(0)->sprite(), "spot_paved") << "the bays' material";
    EXPECT_EQ(SpotPicture(8)->sprite(), "spot_paved") << "locked bays too";
    EXPECT_EQ(SpotPicture(8)->color(), (engine::Color{1, 0.5f, 0.5f, 1})) << "hidden spots are recoloured";
    EXPECT_EQ(Badge()->sprite(), "level_badge_star");
    EXPECT_TRUE(log.Mentions("Updating parking spots: 9"));
    // Placed only now, after the template was changed. A car made earlier would not show whether
    // new copies take the picture.
    game::Car* car = field.PlaceCar(0, 1);
    EXPECT_EQ(car->gameObject().GetComponentInChildren<engine::Image>(true)->sprite(), "level_badge_star")
        << "copies made from the template afterwards carry the picture";
}

TEST_F(SceneLook, ASpotOfAnotherSceneKeepsItsColourAndATemplateWithoutImageOnlyWarns) {
    GameObject* kept = field.world.CreateObject("KeptSpot");
    kept->AddComponent<engine::SpriteRenderer>("spot_free");
    kept->AddComponent<game::ParkingSpot>();
    // Moves the spot out of the play field's scene, which is the only thing that sets it apart
    // from the spots that are recoloured.
    field.world.DontDestroyOnLoad(kept);
    testing_support::LogCapture log;
    {
        GameObject* object = field.world.CreateObject("Look");
        // Ends at the closing brace of this block, so the look has woken and done its work before
        // the checks begin.
        engine::World::ConstructionBatch batch(field.world);
        auto* look = object->AddComponent<game::SceneDependentGraphics>();
        look->active = true;
        look->recolorParkingSpots = true;
        look->parkingSpotColor = {0.2f, 0.2f, 0.2f, 1};
        // The empty builder makes a template with no image in it, which leads to the warning
        // checked below.
        look->TemplateChanges.push_back({engine::MakeTemplate("Plain", [](GameObject&) {}), "star"});
        look->UIChanges.push_back({Badge(), "level_badge_star"});
    }
    EXPECT_EQ(kept->GetComponent<engine::SpriteRenderer>()->color(), engine::Color::White());
    // Shows that recolouring did run, without which the white of the kept spot would prove
    // nothing.
    EXPECT_EQ(SpotPicture(0)->color(), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_TRUE(log.Mentions("Template Plain has no image to change"));
    EXPECT_EQ(Badge()->sprite(), "level_badge_star") << "the other entries are still applied";
}

}  // namespace
