/*
 * Builds a popup with two cards lying face down. Each card is nested: a slot that takes the tap, a
 * back picture that turns, and on it a face, hidden at first, with the car, its level and two
 * marks. BuildCardFlip makes the frame and the controller, and BuildCard then fills entries 0 and
 * 1 of the controller's arrays. A tap goes to CardPressed; the turn animation, known by its id,
 * reports while it runs through FanPaiing and at its end through FanPaied.
 */
#include "scenes/card_flip_builder.h"

#include <string>

#include "engine/scene/world.h"
#include "engine/tween/tween_recipes.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/card_turn.h"
#include "game/rewards/fan_pai_popup_controller.h"
#include "game/ui/localized_text.h"
#include "scenes/builder_kit.h"
#include "scenes/popup_frame.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using game::FanPaiPopupController;

// Canvas units on the 540 x 960 reference screen; the cards' parts from the card's middle.
struct CardFlipLayout {
    PopupLook window{{480, 560}, 20, "PICK A CARD!", false};
    // With cards 180 wide, each spans 18 to 198 from the middle: a gap of 36 between them and 42
    // left to the edge of the 480-wide window.
    float cardX = 108;  // each card's middle from the window's
    float cardY = 0;
    Vec2 card{180, 252};
    UiPlace car{{0.5f, 0.5f}, {0, 14}, {160, 124}};
    UiPlace level{{0.5f, 0.5f}, {0, 92}, {140, 36}};
    float levelFont = 26;
    UiPlace mark{{0.5f, 0.5f}, {0, -88}, {148, 50}};
    float markFont = 22;
    float markIcon = 34;
    float markSlice = 44;
    UiPlace caption{{0.5f, 0.5f}, {0, -200}, {420, 60}};  // two lines: the second caption is long
    float captionFont = 21;
    float turnSeconds = 0.45f;
};
constexpr CardFlipLayout kLayout{};

// What a turned card carries: the take mark or the video mark. Not a button: the whole card takes
// the tap.
GameObject* MakeMark(engine::World& world, const char* name, GameObject& face, const std::string& picture,
                     const std::string& icon, const char* label) {
    GameObject* mark = MakeUi(world, name, &face.transform(), kLayout.mark);
    auto* pill = AddImage(*mark, picture);
    SliceImage(*pill, kLayout.markSlice);
    pill->raycastTarget = false;
    // Without an icon the label runs from 10 to 138 on the 148-wide mark. With one, the icon's
    // middle is at 34 / 2 + 12 = 29 and its right edge at 46, so the label gets 46 to 138: 92
    // wide, centred at 92.
    float labelLeft = 10;
    if (!icon.empty()) {
        const float iconX = kLayout.markIcon * 0.5f + 12;
        GameObject* iconObject = MakeUi(world, "Icon", &mark->transform(),
                                        {{0, 0.5f}, {iconX, 2}, {kLayout.markIcon, kLayout.markIcon}});
        AddImage(*iconObject, icon)->raycastTarget = false;
        labelLeft = iconX + kLayout.markIcon * 0.5f;
    }
    const float labelRight = kLayout.mark.size.x - 10;
    GameObject* text = MakeUi(world, "Label", &mark->transform(),
                              {{0, 0.5f}, {(labelLeft + labelRight) / 2, 2}, {labelRight - labelLeft, 36}});
    AddLabel(*text, label, kLayout.markFont, TextAnchor::MiddleCenter, Color::White());
    // Both marks lie on the same place of the face, so they start hidden and the controller holds
    // each in its own array.
    mark->SetActive(false);
    return mark;
}

// Turns the card from 0 to 180 degrees. From(0) makes each play start at the back, whatever angle
// the last one left. With this even easing the card is edge-on, at 90 degrees, halfway through:
// 0.225 of the 0.45 seconds.
engine::TweenRecipe TurnRecipe() {
    return [](GameObject& card) {
        auto* turn = card.GetComponent<game::CardTurn>();
        // A card without the CardTurn component gets an empty handle: no turn is made.
        if (!turn) return engine::TweenHandle();
        // The tween calls back over several frames, so it holds a Ref and tests it at each call;
        // if the component has gone, the angle reads 0 and nothing is set.
        engine::Ref<game::CardTurn> ref(turn);
        return engine::DOFloat(
                   *turn, [ref] { return ref ? ref->Angle() : 0.0f; },
                   [ref](float angle) {
                       if (ref) ref->SetAngle(angle);
                   },
                   180, kLayout.turnSeconds)
            .SetEase(engine::Ease::InOutSine)
            .From(0.0f);
    };
}

// Index 0 is the left card, 1 the right. The same index picks the entries in the controller's
// arrays and is sent back with the tap and the end of the turn, so the three must agree.
void BuildCard(engine::World& world, FanPaiPopupController& popup, GameObject& window, int index) {
    const auto i = static_cast<std::size_t>(index);
    engine::Ref<FanPaiPopupController> popupRef(&popup);
    const float x = index == 0 ? -kLayout.cardX : kLayout.cardX;
    // The slot takes the taps; the card on it narrows as it turns.
    GameObject* slot = MakeUi(world, "Card" + std::to_string(index), &window.transform(),
                              {{0.5f, 0.5f}, {x, kLayout.cardY}, kLayout.card});
    // Invisible at alpha 0, there to be hit: the back, front and car pictures over it have their
    // raycasts off, so taps reach the slot, whose width does not change during the turn.
    AddImage(*slot, "", {1, 1, 1, 0});
    AddButton(*slot, [popupRef, index] {
        if (popupRef) popupRef->CardPressed(index);
    });
    popup.cardButtons[i] = slot;

    GameObject* card = MakeUi(world, "Picture", &slot->transform(), {{0.5f, 0.5f}, {}, kLayout.card});
    auto* back = AddImage(*card, "card_back");
    // Lets the picture fill the 180 x 252 card exactly instead of keeping its own proportions.
    back->preserveAspect = false;
    back->raycastTarget = false;
    // Has to be on the card before the turn is played, since the recipe looks it up.
    card->AddComponent<game::CardTurn>();
    engine::TweenAnimation* turn = AddAnimation(*card, FanPaiPopupController::kTurnAnimationId, TurnRecipe());
    turn->onUpdate = [popupRef] {
        if (popupRef) popupRef->FanPaiing();
    };
    turn->onComplete = [popupRef, index] {
        if (popupRef) popupRef->FanPaied(index);
    };
    popup.cardImages[i] = back;

    // A child of the turning picture, so the face follows the card's turn.
    GameObject* face = MakeUi(world, "Face", &card->transform(), {{0.5f, 0.5f}, {}, kLayout.card});
    auto* front = AddImage(*face, "card_front");
    front->preserveAspect = false;
    front->raycastTarget = false;
    GameObject* car = MakeUi(world, "Car", &face->transform(), kLayout.car);
    popup.carImages[i] = AddImage(*car, "car_iso_0");
    popup.carImages[i]->raycastTarget = false;
    GameObject* level = MakeUi(world, "Level", &face->transform(), kLayout.level);
    AddLabel(*level, "Lv{0}", kLayout.levelFont, TextAnchor::MiddleCenter, kInk, {"1"});
    // AddLabel returns the plain text; the controller needs the translating component on the same
    // object, the one that holds the "{0}" level.
    popup.levelLabels[i] = level->GetComponent<game::LocalizedText>();
    popup.normalButtons[i] = MakeMark(world, "Take", *face, "button_green", "", "TAKE");
    popup.videoButtons[i] = MakeMark(world, "Video", *face, "button_orange", "icon_video", "GET IT");
    popup.cardReverses[i] = face;
    // The marks are hidden separately inside the face, so seeing one takes both the face and that
    // mark active.
    face->SetActive(false);
}

}  // namespace

void BuildCardFlip(AreaSceneContext& context) {
    engine::World& world = context.world;
    PopupFrame frame =
        MakePopupFrame(world, "CardFlipPopup", FanPaiPopupController::kAnimationId, kLayout.window);
    auto* popup = frame.canvas->AddComponent<FanPaiPopupController>();
    popup->bgAnim = frame.panel;
    for (int index = 0; index < 2; ++index) BuildCard(world, *popup, *frame.window, index);
    GameObject* caption = MakeUi(world, "Caption", &frame.window->transform(), kLayout.caption);
    AddLabel(*caption, FanPaiPopupController::kPickCaption, kLayout.captionFont, TextAnchor::MiddleCenter,
             kInk);
    popup->caption = caption->GetComponent<game::LocalizedText>();
    // Over the popups, whose canvases take ever higher orders as they open.
    popup->particleSystem = AddBurst(world, "CardParticles", &frame.window->transform(),
                                     {"star", kGold, {1, 1, 1, 0}, 28, 3.5f, 0.28f, 0.9f}, kLayerNotice);
    // Published last, when the arrays, caption and particles are in place.
    context.handles.Publish(*popup);
}

}  // namespace scenes
