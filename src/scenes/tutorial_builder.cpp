/*
 * Builds four looping gesture hints and hands their fades to one tutorial controller. Each hint is
 * a world canvas with a fade, a pulsing ring and a hand whose motion comes from a tap or drag
 * recipe. BuildHint returns the fade alone: its completion starts the ring and hand, and its
 * rewind pauses them, so whoever drives the fade drives the whole hint. The recipes are functions
 * run on the object they animate, so they read positions when they run, not when the hint is
 * built.
 */
#include "scenes/tutorial_builder.h"

#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_recipes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/tutorial_hint.h"
#include "scenes/builder_kit.h"
#include "scenes/scene_context.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace recipe = engine::recipe;

// Canvas units on the hints' world canvases (100 to a world unit), and seconds.
struct HintLayout {
    Vec2 canvas{10, 10};
    Vec2 hand{76, 95};
    Vec2 handPivot{0.5f, 0.1f};  // the fingertip
    // Degrees; negative leans the hand clockwise, about the fingertip pivot.
    float handTilt = -18;
    float ring = 84;
    float fadeSeconds = 0.25f;
    float tapLift = 26;  // how far the hand rises between taps
    // Seconds for each step; one tap takes 0.25 + 0.15 + 0.35 + 0.3 = 1.05.
    float tapDown = 0.25f, tapHold = 0.15f, tapUp = 0.35f, tapRest = 0.3f;
    // Seconds again; one drag takes 0.3 + 1.1 + 0.45 = 1.85.
    float dragPress = 0.3f, dragMove = 1.1f, dragRest = 0.45f;
    float pulseSeconds = 0.9f;
    int order = 1000;  // over any car being dragged; the popups (a new car) cover the hints
};
constexpr HintLayout kLayout{};

// The id the hints' own show-and-hide fades carry.
constexpr const char* kHintFade = "Hint";

// Presses and lets go, again and again, at the hint's place.
engine::TweenRecipe TapRecipe() {
    return [](GameObject& hand) {
        engine::Transform& t = hand.transform();
        Vec3 up{0, kLayout.tapLift, 0};
        // The hand has to be up before the first move down. The sequence also ends at this height,
        // so a repeat joins on without a jump.
        t.SetLocalPosition(up);
        engine::SequenceHandle tap = engine::TweensOf(hand).CreateSequence(&hand);
        tap.Append(engine::DOLocalMove(t, {}, kLayout.tapDown).SetEase(engine::Ease::InQuad))
            .AppendInterval(kLayout.tapHold)
            .Append(engine::DOLocalMove(t, up, kLayout.tapUp).SetEase(engine::Ease::OutQuad))
            .AppendInterval(kLayout.tapRest);
        tap.SetLoops(-1);
        return engine::TweenHandle(tap);
    };
}

// Presses at the hint's place and drags to where its hint says, again and again.
engine::TweenRecipe DragRecipe() {
    return [](GameObject& hand) {
        engine::Transform& t = hand.transform();
        auto* hint = hand.GetComponentInParent<game::TutorialHint>();
        // DOLocalMove works in the parent's space, so the world point is converted first: at 100
        // canvas units to a world unit, a target 2 units to the right becomes 200. With no hint or
        // parent the end is zero and the hand stays where it presses.
        Vec3 end = hint && t.parent() ? t.parent()->InverseTransformPoint(hint->dragTo) : Vec3{};
        // Keeps the hand in the plane of its canvas, whatever depth the target has.
        end.z = 0;
        t.SetLocalPosition({});
        engine::SequenceHandle drag = engine::TweensOf(hand).CreateSequence(&hand);
        drag.AppendInterval(kLayout.dragPress)
            .Append(engine::DOLocalMove(t, end, kLayout.dragMove).SetEase(engine::Ease::InOutQuad))
            .AppendInterval(kLayout.dragRest);
        drag.SetLoops(-1);
        return engine::TweenHandle(drag);
    };
}

// A ring swelling and fading where the finger presses.
engine::TweenRecipe PulseRecipe() {
    return [](GameObject& ring) {
        auto* image = ring.GetComponent<engine::Image>();
        engine::SequenceHandle pulse = engine::TweensOf(ring).CreateSequence(&ring);
        // The swell starts from this scale: a ring of 84 grows from 33.6 to 109.2 canvas units.
        ring.transform().SetLocalScale({0.4f, 0.4f, 1});
        pulse.Append(
            engine::DOScale(ring.transform(), 1.3f, kLayout.pulseSeconds).SetEase(engine::Ease::OutQuad));
        if (image) {
            // Gives back full alpha, so that the fade below has something to fade from.
            image->SetColor(engine::Color::White());
            // Join runs the fade alongside the swell; Append would hold it back until the ring had
            // grown.
            pulse.Join(engine::DOFade(*image, 0, kLayout.pulseSeconds).SetEase(engine::Ease::InQuad));
        }
        pulse.SetLoops(-1);
        return engine::TweenHandle(pulse);
    };
}

// One hint: faded out until shown; its hand and ring move only while it shows.
engine::TweenAnimation* BuildHint(engine::World& world, engine::Transform* parent, const char* name,
                                  const char* gestureId, engine::TweenRecipe gesture) {
    GameObject* root = MakeWorldCanvas(world, name, parent, {0, 0, -2}, kLayout.canvas, kWorldCanvasScale,
                                       kLayerDrag, kLayout.order);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    // The hint lies over the very thing the player must press, so it must let the touch through.
    group->blocksRaycasts = false;
    group->interactable = false;
    // DragRecipe finds this component by searching up from the hand, so it belongs on the hint's
    // root.
    root->AddComponent<game::TutorialHint>();
    auto* fade = AddAnimation(*root, kHintFade, recipe::FadeTo<engine::CanvasGroup>(1, kLayout.fadeSeconds));

    GameObject* ring =
        MakeUi(world, "Ring", &root->transform(), {{0.5f, 0.5f}, {}, {kLayout.ring, kLayout.ring}});
    AddImage(*ring, "hint_ring")->raycastTarget = false;
    auto* pulse = AddAnimation(*ring, "Pulse", PulseRecipe());

    GameObject* hand = MakeUi(world, "Hand", &root->transform(), {{0.5f, 0.5f}, {}, kLayout.hand});
    // With the pivot at the fingertip, local zero puts the fingertip, not the middle of the hand,
    // on the hint's place.
    RectOf(*hand).SetPivot(kLayout.handPivot);
    hand->transform().SetLocalRotationZ(kLayout.handTilt);
    AddImage(*hand, "hint_hand")->raycastTarget = false;
    auto* motion = AddAnimation(*hand, gestureId, std::move(gesture));

    // The callbacks hold Refs and test them before use, since they may run after the ring or hand
    // is gone.
    engine::Ref<engine::TweenAnimation> pulsing(pulse), moving(motion);
    fade->onComplete = [pulsing, moving] {
        if (pulsing) pulsing->DORestart();
        if (moving) moving->DOPlay();
    };
    // Without this the endless loops would go on running behind a hint that has faded out.
    fade->onRewind = [pulsing, moving] {
        if (pulsing) pulsing->DOPause();
        if (moving) moving->DOPause();
    };
    return fade;
}

}  // namespace

void BuildTutorial(AreaSceneContext& context) {
    engine::World& world = context.world;
    GameObject* object = MakeObject(world, "Tutorial", nullptr);
    engine::Transform* t = &object->transform();
    auto* tutorial = object->AddComponent<game::TutorialController>();
    tutorial->buyTutorial = BuildHint(world, t, "BuyHint", "TapBuy", TapRecipe());
    // The drag hints take their gesture ids from the controller's constants, so both sides agree
    // on the name.
    tutorial->mergeTutorial =
        BuildHint(world, t, "MergeHint", game::TutorialController::kMergeAnimation, DragRecipe());
    tutorial->raceTutorial =
        BuildHint(world, t, "RaceHint", game::TutorialController::kRaceAnimation, DragRecipe());
    tutorial->recallTutorial = BuildHint(world, t, "RecallHint", "TapRecall", TapRecipe());
    tutorial->skip = context.options.skipTutorial;
    context.handles.Publish(*tutorial);
}

}  // namespace scenes
