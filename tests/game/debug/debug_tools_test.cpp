// The small debug components: the unlock-all cheat once per scene name for good, the placement
// mirror and the activity log.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/game_controller.h"
#include "game/debug/active_debug.h"
#include "game/debug/debug_node.h"
#include "game/debug/unlock_all_cheat.h"
#include "platform/preferences.h"
#include "support/log_capture.h"
#include "support/playfield_fixture.h"

namespace {

// Runs three debug components and checks the effects they leave behind. The unlock-all cheat needs
// a full playfield and two scene loads, linked by a preference stored under the scene's name. The
// other two need only a bare world stepped by hand, since mirrored values and destruction are
// looked at after a step.
TEST(UnlockAllCheat, ActsOncePerSceneNameForTheLifeOfTheInstallation) {
    testing_support::Playfield field;
    // Added after the field's first load, so the Reload below is the first one the cheat sees.
    auto* cheat = field.world.CreateObject("Cheat")->AddComponent<game::UnlockAllCheat>();
    field.Reload();
    field.loop.Seconds(0.2);
    int levels = field.gc->LevelCount();
    EXPECT_EQ(static_cast<int>(field.gc->unlockedCars.size()), levels);
    EXPECT_TRUE(field.gc->areaUnlocked);
    EXPECT_EQ(field.preferences().GetInt(field.area().scene), 1);
    ASSERT_FALSE(cheat->destroyRequested()) << "kept across the load";

    field.Reload();
    field.loop.Seconds(0.2);
    // A fresh load starts with one unlocked car, so a count of 1 shows that the cheat stayed out.
    EXPECT_EQ(field.gc->unlockedCars.size(), 1u) << "the second load of the same scene is left alone";
}

TEST(DebugNode, MirrorsThePlacementAndAppliesWhatIsEdited) {
    engine::World world;
    engine::GameObject* object = world.CreateObject("Node");
    object->transform().SetLocalPosition({1, 2, 0});
    object->transform().SetLocalRotationZ(30);
    auto* node = object->AddComponent<game::DebugNode>();
    world.Step(1.0f / 60);
    EXPECT_EQ(node->position, (engine::Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(node->rotation.z, 30);

    node->canModify = true;
    // Only position now differs from what was mirrored, so only position is written back; the
    // rotation of 30 is untouched.
    node->position = {4, 5, 0};
    world.Step(1.0f / 60);
    EXPECT_EQ(object->transform().position(), (engine::Vec3{4, 5, 0}));
    EXPECT_FLOAT_EQ(object->transform().localRotationZ(), 30) << "an unedited field is not applied";
    // The object turns while the node still holds 30 from the last mirror. Editing is on, yet that
    // stale value must not be pushed back over 45.
    object->transform().SetLocalRotationZ(45);
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(object->transform().localRotationZ(), 45) << "still unedited: the object keeps its own";
    node->localRotation = {0, 0, 90};
    world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(object->transform().localRotationZ(), 90);
}

TEST(ActiveDebug, LogsEnablingDisablingAndDestruction) {
    testing_support::LogCapture log;
    engine::World world;
    engine::GameObject* object = world.CreateObject("Watched");
    auto* debug = object->AddComponent<game::ActiveDebug>();
    object->SetActive(false);
    object->SetActive(true);
    debug->CheckActive();
    world.Destroy(object);
    world.Step(1.0f / 60);
    // Adding the component to an active object logs the first enabling, and SetActive(true) the
    // second.
    EXPECT_EQ(log.Count("Watched enabled"), 2);
    EXPECT_EQ(log.Count("Watched disabled"), 2) << "switched off, then torn down";
    EXPECT_TRUE(log.Contains("Watched.activeSelf = True activeInHierarchy = True"));
    EXPECT_TRUE(log.Contains("Watched destroyed"));
}

}  // namespace
