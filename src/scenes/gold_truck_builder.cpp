/*
 * Assembles two templates: a coin that pops up at a tap, and the truck that hands it out. The coin
 * template is made first, put into the pool and then captured by the truck template, which stores
 * it as the truck's reward object. The truck's root carries the collider and the game component,
 * while the picture, the gold flash and the particles are children, so scaling the picture leaves
 * the collider alone.
 */
#include "scenes/gold_truck_builder.h"

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rewards/gold_truck.h"
#include "scenes/builder_kit.h"
#include "scenes/floating_reward_root.h"
#include "scenes/scene_context.h"
#include "scenes/services_builder.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;
namespace recipe = engine::recipe;

// World units, except the tap's coin (canvas units).
struct TruckLayout {
    Vec2 picture{0.56f, 1.08f};  // the picture's shape, nose up
    // The margin is (0.8 - 0.56) / 2 = 0.12 units on each side and (1.2 - 1.08) / 2 = 0.06 at nose
    // and tail.
    Vec2 collider{0.8f, 1.2f};   // a little larger than the truck: it is a moving target
    int pictureOrder = 20;       // over the racing cars
    int pointerOrder = 10;       // and it takes a press before them
    // With the nose up, the tail edge of the picture is at -0.54, so the dust starts 0.08 units
    // inside it.
    Vec3 leftWheel{-0.2f, -0.46f, 0};
    Vec3 rightWheel{0.2f, -0.46f, 0};
    float poofSize = 1.6f;
    float spawnSeconds = 0.35f;
    float poofSeconds = 0.45f;
    Vec2 coinText{150, 70};
    // Around the middle the plus covers -55 to -5 and the coin -8 to 48, so their boxes overlap by
    // 3 units and both fit the 150-unit width.
    UiPlace plus{{0.5f, 0.5f}, {-30, 0}, {50, 60}};
    UiPlace coin{{0.5f, 0.5f}, {20, 0}, {56, 56}};
    float plusFont = 44;
    int coinsPooled = 3;
};
constexpr TruckLayout kLayout{};

constexpr Color kCoinGold{1, 0.82f, 0.2f, 1};

// The coin that rises where the truck was tapped; the truck writes nothing into it.
engine::TemplateRef TruckCoinTemplate() {
    return engine::MakeTemplate("TruckCoin", [](GameObject& root) {
        engine::World& world = root.world();
        MakeFloatingRewardRoot(root, kLayout.coinText);
        // The root recentres its first child on each use, so everything visible hangs under this
        // one object, and it has to stay the first child. It also lets one pop scale the plus and
        // the coin together.
        GameObject* reward = MakeUi(world, "Reward", &root.transform(), {{0.5f, 0.5f}, {}, kLayout.coinText});
        GameObject* plus = MakeUi(world, "Plus", &reward->transform(), kLayout.plus);
        AddText(*plus, "+", kLayout.plusFont, TextAnchor::MiddleCenter, kGold);
        GameObject* coin = MakeUi(world, "Coin", &reward->transform(), kLayout.coin);
        // The coin rises over the field and must not take presses meant for what lies beneath it.
        AddImage(*coin, "icon_coin")->raycastTarget = false;
        AddAnimation(*reward, "Pop", PopRecipe(0.3f, 0.3f))->autoplay = true;
    });
}

void AddEffects(engine::World& world, game::GoldTruck& truck) {
    engine::Transform* t = &truck.transform();
    const BurstLook dust{"icon_coin", kCoinGold, {1, 0.9f, 0.5f, 0}, 0, 0.6f, 0.14f, 0.55f};
    GameObject* left = MakeObject(world, "LeftCoinDust", t, kLayout.leftWheel);
    GameObject* right = MakeObject(world, "RightCoinDust", t, kLayout.rightWheel);
    truck.leftCoinDust = AddStream(world, "Dust", &left->transform(), dust, 12);
    truck.rightCoinDust = AddStream(world, "Dust", &right->transform(), dust, 12);
    // The wheel objects go into this list rather than the streams: a stream is a child of its
    // wheel and goes off with it. The four bursts below hang on the truck itself, so turning the
    // wheels off leaves them alone.
    truck.gameobjectsToDisable = {left, right};
    truck.spawnParticles =
        AddBurst(world, "SpawnParticles", t, {"star", kGold, {1, 1, 1, 0}, 16, 2.5f, 0.22f, 0.6f});
    truck.hitParticles =
        AddBurst(world, "HitParticles", t, {"icon_coin", kCoinGold, {1, 1, 1, 0}, 10, 2.8f, 0.16f, 0.6f, 2});
    truck.dissapearParticles = AddBurst(world, "DissapearParticles", t,
                                        {"smoke", {1, 1, 1, 0.9f}, {1, 1, 1, 0}, 14, 1.4f, 0.45f, 0.7f});
    truck.deathParticles = AddBurst(world, "DeathParticles", t,
                                    {"icon_coin", kCoinGold, {1, 1, 1, 0}, 26, 3.8f, 0.2f, 0.9f, 2.5f});
}

engine::TemplateRef TruckTemplate(engine::TemplateRef coin, const scenes::GoldTruckData& data) {
    // The lambda holds its own copies of the coin reference and the data, so it does not need the
    // caller's context to be alive when it runs.
    return engine::MakeTemplate("GoldTruck", [coin, data](GameObject& root) {
        engine::World& world = root.world();
        root.SetTag("GoldTruck");
        auto* collider = root.AddComponent<engine::BoxCollider2D>(kLayout.collider);
        collider->pointerOrder = kLayout.pointerOrder;
        auto* truck = root.AddComponent<game::GoldTruck>();
        truck->health = data.health;
        truck->earnPercentageMin = data.earnPercentageMin;
        truck->earnPercentageMax = data.earnPercentageMax;
        truck->dissapearTimer = data.dissapearTimer;
        truck->moveSpeedInSeconds = data.moveSpeedInSeconds;
        truck->rewardTextObject = coin;

        // The picture first: it is the one the truck hides when it goes.
        GameObject* body = MakeObject(world, "Body", &root.transform());
        AddSprite(*body, "truck_top", kLayout.picture, kLayerForeground, kLayout.pictureOrder);
        // The picture has no size until GoldTruckSpawn plays, although the collider on the root is
        // already full size.
        body->transform().SetLocalScale({0, 0, 1});
        AddAnimation(*body, "GoldTruckSpawn",
                     recipe::ScaleTo({1, 1, 1}, kLayout.spawnSeconds, {.ease = engine::Ease::OutBack}));
        AddAnimation(*body, "GoldTruckHit", PopRecipe(0.25f, 0.25f));

        // A flash of gold where it goes, whether tapped away or gone by itself.
        GameObject* poof = MakeObject(world, "Poof", &root.transform());
        AddSprite(*poof, "glow", {kLayout.poofSize, kLayout.poofSize}, kLayerEffects)->SetColor(kGold);
        poof->transform().SetLocalScale({0, 0, 1});
        // Both endings get the same flash, so a change here alters both. Two animations share each
        // id: one grows the glow from nothing to its 1.6 units, the other fades it out, both over
        // 0.45 seconds.
        for (const char* id : {"GoldTruckDeath", "GoldTruckDissapear"}) {
            AddAnimation(*poof, id, [](GameObject& object) {
                return recipe::Configure(engine::DOScale(object.transform(), 1.0f, kLayout.poofSeconds),
                                         {.ease = engine::Ease::OutQuad});
            });
            AddAnimation(*poof, id, recipe::FadeTo<engine::SpriteRenderer>(0, kLayout.poofSeconds));
        }
        AddEffects(world, *truck);
    });
}

}  // namespace

engine::TemplateRef BuildGoldTruckTemplate(AreaSceneContext& context) {
    engine::TemplateRef coin = TruckCoinTemplate();
    // The pool is filled from the very template that the truck refers to; a second call to
    // TruckCoinTemplate would give the truck a different one from the one preloaded here.
    PreloadIntoPool(context, coin, kLayout.coinsPooled);
    return TruckTemplate(coin, context.area.rewards.goldTruck);
}

}  // namespace scenes
