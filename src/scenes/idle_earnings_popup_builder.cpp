/*
 * Builds the popup that shows the money earned and ties it to its controller component. The frame
 * comes first, because the controller sits on the frame's canvas and the pieces go into its
 * window. The builder then stores the texts, images and the video button that the controller works
 * with in its fields, and both buttons call back into it. Publishing comes last, so whoever takes
 * the popup from the handles finds it complete.
 */
#include "scenes/idle_earnings_popup_builder.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/ui/localized_text.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_frame.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// Canvas units in the window, from each piece's anchor.
struct EarningsLayout {
    PopupLook window{{420, 440}, 20, "WELCOME BACK!", false};
    UiPlace clock{{0.5f, 1}, {0, -118}, {72, 72}};
    UiPlace subtitle{{0.5f, 1}, {0, -178}, {360, 34}};
    float subtitleFont = 21;
    UiPlace amountRow{{0.5f, 1}, {0, -234}, {320, 64}};
    UiPlace coin{{0, 0.5f}, {34, 0}, {52, 52}};
    // In the 320-unit row the amount covers 66 to 306 and the coin 8 to 60, which leaves 6 units
    // between them.
    UiPlace amount{{0.5f, 0.5f}, {26, 0}, {240, 60}};
    float amountFont = 44;
    // At 170 units wide the buttons cover -177 to -7 and 7 to 177, so there are 14 units between
    // them and 33 to each side of the 420-unit window.
    engine::Vec2 video{-92, -146}, collect{92, -146};  // from the window's centre
    engine::Vec2 button{170, 76};
    UiPlace badge{{1, 0.5f}, {-46, 2}, {70, 46}};
};
constexpr EarningsLayout kLayout{};

constexpr Color kSubtle{0.35f, 0.3f, 0.45f, 1};

}  // namespace

void BuildIdleEarningsPopup(AreaSceneContext& context) {
    engine::World& world = context.world;
    PopupFrame frame = MakePopupFrame(world, "IdleEarningsPopup",
                                      game::IdleEarningsPopupController::kOpenAnimation, kLayout.window);
    auto* popup = frame.canvas->AddComponent<game::IdleEarningsPopupController>();
    // The button listeners keep this reference and test it before use, so a click after the popup
    // is gone does nothing.
    engine::Ref<game::IdleEarningsPopupController> self(popup);
    popup->bgAnim = frame.panel;
    engine::Transform* window = &frame.window->transform();

    // The words and the picture are those of the time away until it opens for a chest.
    if (frame.title) popup->title = frame.title->gameObject().GetComponent<game::LocalizedText>();
    GameObject* clock = MakeUi(world, "Clock", window, kLayout.clock);
    popup->icon = AddImage(*clock, "icon_clock");
    popup->icon->raycastTarget = false;
    // The picture can be replaced, and one that is not square must not be stretched to the square
    // box.
    popup->icon->preserveAspect = true;
    GameObject* subtitle = MakeUi(world, "Subtitle", window, kLayout.subtitle);
    AddLabel(*subtitle, "Your cars earned while you were away", kLayout.subtitleFont,
             TextAnchor::MiddleCenter, kSubtle);
    // The popup keeps the localized component rather than the plain text, as it does for the
    // title.
    popup->subtitle = subtitle->GetComponent<game::LocalizedText>();

    GameObject* row = MakeUi(world, "AmountRow", window, kLayout.amountRow);
    GameObject* coin = MakeUi(world, "Coin", &row->transform(), kLayout.coin);
    AddImage(*coin, "icon_coin")->raycastTarget = false;
    GameObject* amount = MakeUi(world, "Amount", &row->transform(), kLayout.amount);
    popup->earnings = AddText(*amount, "0", kLayout.amountFont, TextAnchor::MiddleCenter, kInk);
    FitText(*popup->earnings, kLayout.amountFont);
    // The id is the controller's own constant, so the name it is registered under here cannot
    // drift from the controller's.
    AddAnimation(*amount, game::IdleEarningsPopupController::kDoubledAnimation, PopRecipe(0.35f, 0.45f));
    // Over the popups' canvas.
    popup->doublerParticles = AddBurst(world, "DoublerParticles", &row->transform(),
                                       {"star", kGold, {1, 1, 1, 0}, 18, 3, 0.22f, 0.7f}, kLayerNotice);

    GameObject* video = MakePopupButton(world, kEarningsVideoName, *frame.window, kLayout.video,
                                        kLayout.button, "button_orange", "icon_video", "");
    video->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->ShowDoublerVideo();
    });
    GameObject* badge = MakeUi(world, "Multiplier", &video->transform(), kLayout.badge);
    popup->x2Sprite = "badge_x2";
    popup->x4Sprite = "badge_x4";
    // Reads x2Sprite, so the names have to be set before this line. The badge starts with that
    // picture.
    popup->multipleImage = AddImage(*badge, popup->x2Sprite);
    popup->multipleImage->raycastTarget = false;
    popup->rewardedVideoBtn = video;

    GameObject* collect = MakePopupButton(world, kEarningsCollectName, *frame.window, kLayout.collect,
                                          kLayout.button, "button_green", "", "COLLECT");
    collect->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->HideEarningsPopup();
    });
    context.handles.Publish(*popup);
}

}  // namespace scenes
