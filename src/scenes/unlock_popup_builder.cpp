/*
 * Builds the popup that announces a new car or a new area, and gives its controller the parts it
 * works with. A car picture and a postcard share the middle of one window, over slowly turning
 * rays, each with its own caption. The controller sits on the frame's canvas and is published once
 * its parts are set. The OK button calls back into it to hide the popup.
 */
#include "scenes/unlock_popup_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/unlock_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_frame.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

struct UnlockLayout {
    PopupLook window{{440, 540}, 20, "", false};
    UiPlace rays{{0.5f, 0.5f}, {0, 30}, {400, 400}};
    // For a full turn, so 30 degrees a second.
    float raysTurnSeconds = 12;
    UiPlace car{{0.5f, 0.5f}, {0, 24}, {300, 228}};
    // Anchored to the top edge of the car picture, not of the window.
    UiPlace carCaption{{0.5f, 1}, {0, 12}, {380, 56}};  // over the car
    UiPlace postcard{{0.5f, 0.5f}, {0, 20}, {380, 270}};
    UiPlace postcardCaption{{0.5f, 1}, {0, 30}, {380, 56}};
    float captionFont = 36;
    UiPlace ok{{0.5f, 0.5f}, {0, -206}, {220, 80}};
};
constexpr UnlockLayout kLayout{};

constexpr Color kRays{1, 0.86f, 0.35f, 0.55f};

// The caption is a child of its picture, so it moves, scales and hides with it.
GameObject* Caption(engine::World& world, GameObject& parent, const UiPlace& place, const char* text) {
    GameObject* caption = MakeUi(world, "Caption", &parent.transform(), place);
    AddLabel(*caption, text, kLayout.captionFont, TextAnchor::MiddleCenter, kInk);
    return caption;
}

}  // namespace

void BuildUnlockPopup(AreaSceneContext& context) {
    engine::World& world = context.world;
    PopupFrame frame =
        MakePopupFrame(world, "UnlockPopup", game::UnlockPopupController::kAnimationId, kLayout.window);
    auto* popup = frame.canvas->AddComponent<game::UnlockPopupController>();
    // For the button's listener, which may outlive the popup.
    engine::Ref<game::UnlockPopupController> popupRef(popup);
    popup->bgAnim = frame.panel;

    GameObject* rays = MakeUi(world, "Rays", &frame.window->transform(), kLayout.rays);
    AddImage(*rays, "sunburst", kRays)->raycastTarget = false;
    // A relative full turn ends at the angle it began with, and linear easing keeps the speed even
    // across the repeat.
    engine::TweenAnimation* turn = AddAnimation(
        *rays, "Turn",
        engine::recipe::LocalRotateTo(-360, kLayout.raysTurnSeconds,
                                      {.ease = engine::Ease::Linear, .loops = -1, .relative = true}));
    turn->autoplay = true;

    GameObject* car = MakeUi(world, "UnlockedCar", &frame.window->transform(), kLayout.car);
    popup->unlockedObject = AddImage(*car, "car_iso_0");
    popup->unlockedObject->raycastTarget = false;
    // Shares its id with the window's own animation, so the car's pop can be addressed by the same
    // name.
    AddAnimation(*car, game::UnlockPopupController::kAnimationId, PopRecipe(0.2f, 0.4f));
    Caption(world, *car, kLayout.carCaption, "NEW CAR!");

    GameObject* postcard = MakeUi(world, "Postcard", &frame.window->transform(), kLayout.postcard);
    AddImage(*postcard, "")->raycastTarget = false;
    Caption(world, *postcard, kLayout.postcardCaption, "NEW AREA UNLOCKED!");
    popup->postCardObject = postcard;

    GameObject* ok = MakePopupButton(world, "Ok_Btn", *frame.window, kLayout.ok.position, kLayout.ok.size,
                                     "button_green", "", "GREAT!");
    // Captures the Ref, not the raw pointer: a click after the popup is gone does nothing.
    ok->GetComponent<engine::Button>()->onClick.AddListener([popupRef] {
        if (popupRef) popupRef->HideUnlockPopup();
    });
    popup->closeButton = ok;
    context.handles.Publish(*popup);
}

}  // namespace scenes
