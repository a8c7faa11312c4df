/*
 * Prepares the car as a template: a function that furnishes a root object with collider, trail,
 * picture, wrapping, badge, animations and effects, and points the car component's fields at those
 * parts. BuildCarTemplate first makes two smaller templates, the reward text and the experience
 * orb, and preloads them into the pools; the car template then stores both on the car it builds.
 * The finished template goes to the context's handles and to the game controller. The wrapping and
 * the badge hang under the picture, the effects under the root.
 */
#include "scenes/car_template_builder.h"

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/playfield/car.h"
#include "game/playfield/experience_particles.h"
#include "game/ui/car_level_label.h"
#include "scenes/builder_kit.h"
#include "scenes/floating_reward_root.h"
#include "scenes/scene_context.h"
#include "scenes/services_builder.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;
namespace recipe = engine::recipe;

// Sizes in world units, except the badge and the floating text (canvas units).
struct CarLayout {
    Vec2 collider{0.9f, 0.62f};
    Vec3 picture{0, 0.105f, 0};
    Vec2 pictureSize{1.1f, 0.88f};
    // On a picture 0.88 tall, 0.42 of the height is about 0.07 below the middle. The wrapping must
    // use the same pivot as the picture, or it slips off the car.
    Vec2 pictureFoot{0.5f, 0.42f};  // the wheels, not the middle of the picture, stand on the spot
    int pictureOrder = 5;           // the wrapping draws one above, the badge two above
    float trailWidth = 0.28f;
    float trailEndWidth = 0.02f;
    Vec3 badge{-0.36f, 0.2f, -0.01f};  // the picture's top-left corner
    float badgeSize = 56;
    // Multiplied with kWorldCanvasScale: 56 canvas units x 0.01 x 0.6 makes a badge about 0.34
    // world units wide.
    float badgeScale = 0.6f;
    float badgeFont = 34;
    Vec2 rewardTextSize{300, 60};
    float rewardTextFont = 34;
    Vec2 orbSize{0.32f, 0.32f};
    int orbOrder = 10;
    int rewardTextsPooled = 8;
    int orbsPooled = 4;
};
constexpr CarLayout kLayout{};

engine::TemplateRef RewardTextTemplate() {
    return engine::MakeTemplate("RewardText", [](GameObject& root) {
        engine::World& world = root.world();
        // Its label sits at the text's centre, where it goes back each time the text is returned.
        MakeFloatingRewardRoot(root, kLayout.rewardTextSize);
        GameObject* label =
            MakeUi(world, "Amount", &root.transform(), {{0.5f, 0.5f}, {}, kLayout.rewardTextSize});
        AddText(*label, "", kLayout.rewardTextFont, TextAnchor::MiddleCenter, kGold);
    });
}

engine::TemplateRef ExperienceTemplate() {
    return engine::MakeTemplate("ExpParticle", [](GameObject& root) {
        AddSprite(root, "orb", kLayout.orbSize, kLayerEffects, kLayout.orbOrder);
        root.AddComponent<game::ExperienceParticles>();
    });
}

// The looks are filled by position, in BurstLook's order: sprite, start colour, end colour, count,
// speed, size, lifetime, gravity. A value left off the end keeps its default, so only the confetti
// and the box burst have gravity. Reordering the struct's fields would silently change these
// effects.
void AddEffects(engine::World& world, game::Car& car) {
    engine::Transform* t = &car.transform();
    car.mergeParticles =
        AddBurst(world, "MergeParticles", t, {"star", kGold, {1, 1, 1, 0}, 18, 3, 0.28f, 0.7f});
    car.confettiParticles =
        AddBurst(world, "Confetti", t,
                 {"confetti", {1, 0.5f, 0.6f, 1}, {0.4f, 0.8f, 1, 0}, 26, 3.5f, 0.16f, 1.0f, 1.5f});
    car.boxParticles = AddBurst(world, "BoxParticles", t,
                                {"", {0.7f, 0.5f, 0.3f, 1}, {0.5f, 0.35f, 0.2f, 0}, 20, 3, 0.14f, 0.7f, 2});
    car.spriteChangeParticles =
        AddBurst(world, "SpriteChange", t, {"smoke", {1, 1, 1, 0.9f}, {1, 1, 1, 0}, 10, 1.2f, 0.5f, 0.5f});
    // The streams give a count of 0 because their flow is set by the rate, the argument after the
    // look (40 here).
    car.speedParticles = AddStream(world, "SpeedParticles", t,
                                   {"spark", {1, 1, 0.7f, 1}, {1, 1, 1, 0}, 0, 1.5f, 0.22f, 0.35f}, 40);
    car.speedUpStars =
        AddStream(world, "SpeedUpStars", t, {"star", kGold, {1, 1, 1, 0}, 0, 1.2f, 0.2f, 0.5f}, 14);
    auto* smoke = AddStream(world, "SmokeTrail", t,
                            {"smoke", {0.85f, 0.85f, 0.85f, 0.5f}, {1, 1, 1, 0}, 0, 0.3f, 0.3f, 0.7f}, 12);
    // A second, finer stream under the smoke. The car gets no pointer to it, so it can be reached
    // only through the smoke's own object.
    AddStream(world, "Puffs", &smoke->transform(), {"", {1, 1, 1, 0.35f}, {1, 1, 1, 0}, 0, 0.2f, 0.12f, 0.4f},
              6);
    car.smokeTrailParticles = smoke;
}

struct CarPieces {
    engine::TemplateRef rewardText;
    engine::TemplateRef experience;
};

// The function may run after this call has returned, so it captures the pieces by value and shares
// ownership of the badge picture's name. MakeTemplate receives the same shared string, and the
// function reads it when it runs, so a name changed before then is the one the badge gets.
engine::TemplateRef CarTemplate(CarPieces pieces) {
    // The level badge is the car's first image: an area's look may give it another picture.
    auto badgePicture = std::make_shared<std::string>("level_badge");
    return engine::MakeTemplate(
        "Car",
        [pieces, badgePicture](GameObject& root) {
            engine::World& world = root.world();
            root.SetTag("Car");
            root.AddComponent<engine::BoxCollider2D>(kLayout.collider);
            auto* car = root.AddComponent<game::Car>();

            auto* trail = root.AddComponent<engine::TrailRenderer>();
            trail->time = 0.05f;
            trail->startWidth = kLayout.trailWidth;
            trail->endWidth = kLayout.trailEndWidth;
            // A new car draws no trail until something turns this on.
            trail->emitting = false;
            trail->sortingLayerName = kLayerForeground;
            // Same layer as the picture but below its order of 5, so the trail runs out from
            // behind the car.
            trail->sortingOrder = -1;
            car->TR = trail;

            GameObject* picture = MakeObject(world, "Sprite", &root.transform(), kLayout.picture);
            car->SR =
                AddSprite(*picture, "car_iso_0", kLayout.pictureSize, kLayerForeground, kLayout.pictureOrder);
            car->SR->pivot = kLayout.pictureFoot;

            // Sits at the picture's own origin with the same size and pivot, one order higher, so
            // it covers the car exactly.
            GameObject* wrapping = MakeObject(world, "GiftWrapping", &picture->transform());
            auto* wrap = AddSprite(*wrapping, "gift_wrap", kLayout.pictureSize, kLayerForeground,
                                   kLayout.pictureOrder + 1);
            wrap->pivot = kLayout.pictureFoot;
            // Only the renderer is off; the wrapping object stays active, with its animation on
            // it.
            wrap->SetEnabled(false);
            car->giftWrapping = wrap;
            AddAnimation(*wrapping, "GiftAnimation", recipe::ShakeScale(1.1f, 0.25f, 12, 90, true));
            // This holds the wrapping object, not the animation added to it above.
            car->giftAnim = wrapping;
            car->crateSprite = "crate";
            car->giftWrappingShadow = "crate_shadow";

            GameObject* badge = MakeWorldCanvas(world, "LevelBadge", &picture->transform(), kLayout.badge,
                                                {kLayout.badgeSize, kLayout.badgeSize},
                                                kWorldCanvasScale * kLayout.badgeScale, kLayerForeground,
                                                kLayout.pictureOrder + 2);
            AddImage(*badge, *badgePicture, kInk)->raycastTarget = false;
            GameObject* number = MakeUi(world, "Level", &badge->transform(),
                                        {{0.5f, 0.5f}, {0, 1}, {kLayout.badgeSize, kLayout.badgeSize}});
            // The label component lives on the root, while the text and the badge it works with
            // are deeper down, so it is handed all three pointers here.
            auto* label = root.AddComponent<game::CarLevelLabel>();
            label->car = car;
            label->label =
                AddText(*number, "1", kLayout.badgeFont, TextAnchor::MiddleCenter, engine::Color::White());
            label->badge = badge;

            // These four pops scale the root, so the picture, badge and effects swell with it. The
            // wrapping's shake scales its own object and does not compete with them.
            AddAnimation(root, "Merge", PopRecipe(0.3f, 0.35f));
            AddAnimation(root, "Highlight", PopRecipe(0.2f, 0.3f));
            AddAnimation(root, "SwitchSpot", PopRecipe(0.15f, 0.25f));
            AddAnimation(root, "HighlightAfterFreeCarAd", PopRecipe(0.35f, 0.5f));

            AddEffects(world, *car);
            car->rewardText = pieces.rewardText;
            car->expParticlesTemplate = pieces.experience;
        },
        badgePicture);
}

}  // namespace

void BuildCarTemplate(AreaSceneContext& context) {
    // The two pieces come first because the car template copies their references; the pools are
    // filled from the same templates that the cars will refer to.
    CarPieces pieces{RewardTextTemplate(), ExperienceTemplate()};
    PreloadIntoPool(context, pieces.rewardText, kLayout.rewardTextsPooled);
    PreloadIntoPool(context, pieces.experience, kLayout.orbsPooled);
    context.handles.carTemplate = CarTemplate(pieces);
    context.handles.gameController->carTemplate = context.handles.carTemplate;
}

}  // namespace scenes
