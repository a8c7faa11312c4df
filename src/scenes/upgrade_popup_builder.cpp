/*
 * Builds a popup that offers to raise a car one level in return for a video, as two views laid
 * over each other in one window: the offer and the completion. A fixed layout gives the places and
 * timings, and small helpers make the pictures and labels. The popup component is added before the
 * pictures, because the helpers write their images straight into its fields. Button presses go
 * back to that component, and it is published once its fields are filled.
 */
#include "scenes/upgrade_popup_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/upgrade_car_popup.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_frame.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Places are an anchor, an offset from it and a size. The current car spans x -195 to -25 and the
// upgraded one 15 to 205, so the arrow's -32 to 32 overlaps both boxes slightly, and all three fit
// the 440 wide view.
struct UpgradeLayout {
    PopupLook window{{460, 520}, 20, "UPGRADE YOUR CAR!", true};
    UiPlace view{{0.5f, 0.5f}, {0, 0}, {440, 400}};
    UiPlace current{{0.5f, 0.5f}, {-110, 40}, {170, 130}};
    UiPlace upgraded{{0.5f, 0.5f}, {110, 40}, {190, 146}};
    UiPlace arrow{{0.5f, 0.5f}, {0, 40}, {64, 64}};
    UiPlace pitch{{0.5f, 0.5f}, {0, -60}, {400, 40}};
    float pitchFont = 22;
    UiPlace video{{0.5f, 0.5f}, {0, -190}, {260, 84}};
    UiPlace doneTitle{{0.5f, 0.5f}, {0, -100}, {400, 60}};
    float doneFont = 40;
    UiPlace doneCar{{0.5f, 0.5f}, {0, 40}, {240, 184}};
    float morphDelay = 0.5f;  // the bought car gives way to the upgraded one
    float morphSeconds = 0.35f;
};
constexpr UpgradeLayout kLayout{};

// Stores the new image in the caller's field, so the popup component keeps a handle on the
// picture. The picture takes no raycasts, which leaves pointer hits to the controls.
GameObject* CarPicture(engine::World& world, const char* name, GameObject& parent, const UiPlace& place,
                       engine::Ref<engine::Image>& field) {
    GameObject* car = MakeUi(world, name, &parent.transform(), place);
    field = AddImage(*car, "car_iso_0");
    field->raycastTarget = false;
    return car;
}

GameObject* Label(engine::World& world, GameObject& parent, const UiPlace& place, const char* text,
                  float font) {
    GameObject* label = MakeUi(world, "Label", &parent.transform(), place);
    AddLabel(*label, text, font, TextAnchor::MiddleCenter, kInk);
    return label;
}

}  // namespace

void BuildUpgradePopup(AreaSceneContext& context) {
    engine::World& world = context.world;
    PopupFrame frame =
        MakePopupFrame(world, "UpgradePopup", game::UpgradeCarPopup::kAnimationId, kLayout.window);
    auto* popup = frame.canvas->AddComponent<game::UpgradeCarPopup>();
    // The listeners capture this reference by value and test it first, so a press does nothing
    // once the popup is gone.
    engine::Ref<game::UpgradeCarPopup> popupRef(popup);
    popup->bgAnim = frame.panel;
    frame.closeButton->GetComponent<engine::Button>()->onClick.AddListener([popupRef] {
        if (popupRef) popupRef->HideUpgradeCar();
    });
    popup->closeButton = frame.closeButton;

    // The offer: the car bought, an arrow, the car it would become, and the video button.
    GameObject* offer = MakeUi(world, "Upgrade", &frame.window->transform(), kLayout.view);
    CarPicture(world, "CurrentCar", *offer, kLayout.current, popup->currentCar);
    GameObject* arrow = MakeUi(world, "Arrow", &offer->transform(), kLayout.arrow);
    AddImage(*arrow, "arrow_upgrade")->raycastTarget = false;
    GameObject* upgraded = CarPicture(world, "UpgradedCar", *offer, kLayout.upgraded, popup->upgradedCar);
    // This pop has the id handed to the popup frame, while the morph below uses "UpgradeComplete",
    // so the two groups can be played apart.
    AddAnimation(*upgraded, game::UpgradeCarPopup::kAnimationId, PopRecipe(0.15f, 0.45f));
    Label(world, *offer, kLayout.pitch, "Watch a video to raise it one level", kLayout.pitchFont);
    // The button hangs on the window, not on the offer view, so hiding the offer alone leaves it
    // showing. That is why the popup holds it in a field of its own.
    GameObject* video = MakePopupButton(world, "RewardVideo_Btn", *frame.window, kLayout.video.position,
                                        kLayout.video.size, "button_orange", "icon_video", "UPGRADE");
    video->GetComponent<engine::Button>()->onClick.AddListener([popupRef] {
        if (popupRef) popupRef->WatchAdToUpgrade();
    });
    popup->rewardVidBtn = video;
    popup->upgrade = offer;

    // The completion: the bought car turns into the upgraded one in a burst of stars.
    GameObject* done = MakeUi(world, "UpgradeComplete", &frame.window->transform(), kLayout.view);
    GameObject* before =
        CarPicture(world, "CurrentUpgradeCar", *done, kLayout.doneCar, popup->currentUpgradeCar);
    // Both cars share one place, and both tweens wait 0.5 seconds and run for 0.35, so the change
    // happens on the spot and ends at 0.85 seconds.
    AddAnimation(
        *before, "UpgradeComplete",
        engine::recipe::FadeTo<engine::Image>(0, kLayout.morphSeconds, {.delay = kLayout.morphDelay}));
    GameObject* after =
        CarPicture(world, "CurrentUpgradedCar", *done, kLayout.doneCar, popup->currentUpgradedCar);
    // The tween states only its end scale, so the start is set here. Without it the upgraded car
    // would cover the bought one from the beginning. OutBack overshoots full size a little before
    // settling.
    after->transform().SetLocalScale({0, 0, 1});
    AddAnimation(*after, "UpgradeComplete",
                 engine::recipe::ScaleTo({1, 1, 1}, kLayout.morphSeconds,
                                         {.ease = engine::Ease::OutBack, .delay = kLayout.morphDelay}));
    Label(world, *done, kLayout.doneTitle, "UPGRADED!", kLayout.doneFont);
    // Over the popups, whose canvases take ever higher orders as they open.
    popup->upgradeCompleteParticles =
        AddBurst(world, "UpgradeParticles", &done->transform(),
                 {"star", kGold, {1, 1, 1, 0}, 24, 3, 0.28f, 0.9f}, kLayerNotice);
    popup->upgradeComplete = done;
    // Switched off only after its children are built, so the window starts with the offer alone.
    done->SetActive(false);
    context.handles.Publish(*popup);
}

}  // namespace scenes
