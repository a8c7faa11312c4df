#include "scenes/chest_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/rewards/chest_controller.h"
#include "game/ui/hidden_during_tutorial.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
namespace recipe = engine::recipe;

// Canvas units on the 540 x 960 reference screen: at the right, beside the lower rows of spots.
struct ChestLayout {
    UiPlace slot{{1, 0}, {-66, 300}, {110, 110}};
    UiPlace chest{{0.5f, 0.5f}, {0, 0}, {108, 96}};
    float breath = 1.08f;  // it swells and shrinks while it waits
    float breathSeconds = 0.7f;
};
constexpr ChestLayout kLayout{};

}  // namespace

void BuildChest(AreaSceneContext& context) {
    engine::World& world = context.world;
    const ChestData& data = context.area.rewards.chest;
    // The controller stays active while the chest is hidden, so its count goes on.
    GameObject* root = MakeObject(world, "ChestController", nullptr);
    auto* controller = root->AddComponent<game::ChestController>();
    controller->refreshTimes = data.refreshTimes;
    controller->rewardMultips = data.rewardMultips;
    controller->chestSprites = data.sprites;

    // A chest paid during the tutorial would look like the car's first earnings.
    GameObject* slot = MakeUi(world, "ChestSlot", &context.handles.hud->transform(), kLayout.slot);
    root->AddComponent<game::HiddenDuringTutorial>()->target = slot;
    GameObject* chest = MakeUi(world, "Chest", &slot->transform(), kLayout.chest);
    auto* image = AddImage(*chest, data.sprites.empty() ? "chest_0" : data.sprites.front());
    engine::Ref<game::ChestController> chestRef(controller);
    AddButton(*chest, [chestRef] {
        if (chestRef) chestRef->ChestPressed();
    });
    AddAnimation(
        *chest, "Breath",
        recipe::ScaleTo({kLayout.breath, kLayout.breath, 1}, kLayout.breathSeconds,
                        {.ease = engine::Ease::InOutSine, .loops = -1, .loopType = engine::LoopType::Yoyo}))
        ->autoplay = true;
    controller->imageNode = image;
    context.handles.Publish(*controller);
}

}  // namespace scenes
