/*
 * Hangs the speed-up pieces on the HUD and fills the controller's hypermode fields with them, so
 * that the controller can reach each one later. Control comes back the other way through the
 * button, whose press calls HypermodePressed. The time left, the indicator and the banner start
 * switched off; the button alone is visible from the start.
 */
#include "scenes/speed_up_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/core/hypermode_indicator.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;

// Canvas units on the HUD, from each piece's anchor.
struct SpeedUpLayout {
    UiPlace button{{1, 1}, {-48, -46}, {76, 76}};
    UiPlace timeLeft{{1, 1}, {-48, -96}, {110, 26}};
    float timeLeftFont = 18;
    UiPlace indicator{{1, 1}, {-6, -6}, {26, 26}};  // on the button's corner
    UiPlace banner{{0.5f, 0.5f}, {0, 160}, {420, 90}};
    UiPlace bannerText{{0.5f, 0.5f}, {0, 0}, {400, 80}};
    float bannerFont = 40;
    float bannerSeconds = 2;  // shown this long before it fades
    float bannerFadeSeconds = 0.5f;
};
constexpr SpeedUpLayout kLayout{};

}  // namespace

void BuildSpeedUpControls(AreaSceneContext& context) {
    engine::World& world = context.world;
    game::GameController& gc = *context.handles.gameController;
    engine::Transform* hud = &context.handles.hud->transform();
    // The press handler outlives this function, so it captures a Ref and tests it at each press.
    engine::Ref<game::GameController> controller(&gc);

    GameObject* button = MakeUi(world, "SpeedUpButton", hud, kLayout.button);
    gc.hypermodeButtonImg = AddImage(*button, "icon_speed", engine::Color::White());
    AddButton(*button, [controller] {
        if (controller) controller->HypermodePressed();
    });
    // The default repeats the sprite the button was just built with, so change both names
    // together.
    gc.defaultHypermodeImg = "icon_speed";
    gc.hypermodeExtensionImg = "icon_video";

    GameObject* timeLeft = MakeUi(world, "SpeedUpTime", hud, kLayout.timeLeft);
    gc.hypermodeTimeRemaining =
        AddText(*timeLeft, "", kLayout.timeLeftFont, TextAnchor::MiddleCenter, engine::Color::White());
    timeLeft->SetActive(false);
    gc.hypermodeTimeRemainingParent = timeLeft;

    // As a child of the button it is placed from the button's own corner and moves with it. It
    // lies over the button, so its image must not be a raycast target or it would take presses
    // meant for the button.
    GameObject* indicator = MakeUi(world, "SpeedUpIndicator", &button->transform(), kLayout.indicator);
    AddImage(*indicator, "glow", kGold)->raycastTarget = false;
    indicator->AddComponent<game::HypermodeIndicator>();
    indicator->SetActive(false);
    gc.hypermodeIndicator = indicator;

    GameObject* banner = MakeUi(world, "SpeedUpBanner", hud, kLayout.banner);
    AddImage(*banner, "notice_bg")->raycastTarget = false;
    GameObject* bannerText = MakeUi(world, "Text", &banner->transform(), kLayout.bannerText);
    AddLabel(*bannerText, "SPEED UP x2", kLayout.bannerFont, TextAnchor::MiddleCenter, kGold);
    // The banner pops up as the speed-up starts and fades away after a moment, every time.
    banner->AddComponent<engine::CanvasGroup>();
    // Both animations carry the same name, so they run as one show. The fade waits 2 seconds and
    // takes 0.5, which brings alpha to 0 after 2.5 seconds. It acts on the CanvasGroup added
    // above, so plate and caption fade together.
    AddAnimation(*banner, "HyperModeCanvas", PopRecipe(0.25f, 0.5f));
    AddAnimation(*banner, "HyperModeCanvas",
                 engine::recipe::FadeTo<engine::CanvasGroup>(0, kLayout.bannerFadeSeconds,
                                                             {.delay = kLayout.bannerSeconds}));
    banner->SetActive(false);
    gc.hypermodeCanvasObject = banner;
}

}  // namespace scenes
