/*
 * Builds a popup that offers a car in return for a video: a car picture on a glow, a line of text
 * and a button. The shared popup frame supplies the window and the close button, and the
 * controller added to its canvas receives both buttons' presses. The controller's fields are
 * filled before it is published to the scene's handles.
 */
#include "scenes/video_free_popup_builder.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/video_free_popup_controller.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_frame.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;

// With the window reaching 240 from its centre, the video button spans 128 to 212 below the centre
// and so keeps 28 clear of the edge.
struct VideoFreeLayout {
    PopupLook window{{420, 480}, 20, "FREE CAR!", true};
    UiPlace glow{{0.5f, 0.5f}, {0, 40}, {300, 300}};
    UiPlace car{{0.5f, 0.5f}, {0, 40}, {260, 200}};
    UiPlace pitch{{0.5f, 0.5f}, {0, -90}, {360, 40}};
    float pitchFont = 22;
    UiPlace video{{0.5f, 0.5f}, {0, -170}, {240, 84}};
};
constexpr VideoFreeLayout kLayout{};

}  // namespace

void BuildVideoFreePopup(AreaSceneContext& context) {
    engine::World& world = context.world;
    PopupFrame frame =
        MakePopupFrame(world, "VideoFreePopup", game::VideoFreePopupController::kAnimationId, kLayout.window);
    auto* popup = frame.canvas->AddComponent<game::VideoFreePopupController>();
    // Captured by both listeners and tested before each call, so a press after the popup is gone
    // has no effect.
    engine::Ref<game::VideoFreePopupController> popupRef(popup);
    popup->bgAnim = frame.panel;
    frame.closeButton->GetComponent<engine::Button>()->onClick.AddListener([popupRef] {
        if (popupRef) popupRef->HideVideoFree();
    });
    popup->closeButton = frame.closeButton;

    // Glow and car share a centre. The glow is 300 by 300 against 260 by 200, so it shows 20
    // beyond the car at each side and 50 above and below.
    GameObject* glow = MakeUi(world, "Glow", &frame.window->transform(), kLayout.glow);
    AddImage(*glow, "glow", kGold)->raycastTarget = false;
    GameObject* car = MakeUi(world, "Car", &frame.window->transform(), kLayout.car);
    // The controller keeps this image, so the picture set here is only the one it starts with.
    popup->carImage = AddImage(*car, "car_iso_0");
    popup->carImage->raycastTarget = false;
    GameObject* pitch = MakeUi(world, "Label", &frame.window->transform(), kLayout.pitch);
    AddLabel(*pitch, "Watch a video to get this car", kLayout.pitchFont, TextAnchor::MiddleCenter, kInk);
    GameObject* video = MakePopupButton(world, "Video_Btn", *frame.window, kLayout.video.position,
                                        kLayout.video.size, "button_orange", "icon_video", "GET IT");
    video->GetComponent<engine::Button>()->onClick.AddListener([popupRef] {
        if (popupRef) popupRef->ShowAd();
    });
    popup->videoButton = video;
    context.handles.Publish(*popup);
}

}  // namespace scenes
