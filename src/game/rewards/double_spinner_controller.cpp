/*
 * Runs a two-ring wheel as a small state machine stepped by Update. A press while canSpin is true
 * starts SpinStep, which turns one ring until spinTime is used up, then flips spinnerRing and
 * raises completedSpin. Snap follows in the same frame and tweens the ring that spun into place,
 * while IdleStep goes on to turn the other. canSpin comes back when that tween completes, so
 * presses in between do nothing.
 */
#include "game/rewards/double_spinner_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/animation_by_id.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_controller.h"
#include "game/rewards/spin_layer.h"
#include "game/ui/open_popups.h"

namespace game {
namespace {

// How tools list the panel while it is open.
constexpr const char* kPopupName = "DoubleSpinnerController";

void Turn(engine::GameObject* object, float degrees) {
    if (!object) return;
    engine::Transform& t = object->transform();
    t.SetLocalRotationZ(WrapDegrees(t.localRotationZ() + degrees));
}

// Random rewards are held back while this shared count is above zero, so each +1 from ShowSpinner
// needs its -1 from HideSpinner.
void ChangeOpenScreens(int by) {
    if (GameController* gc = GameController::Instance) gc->SetUIIsOpen(gc->UIIsOpen() + by);
}

}  // namespace

SpeedCurve DoubleSpinnerController::DefaultFallofCurve() {
    return {{0, 1}, {0.6f, 0.85f}, {1, 0.6f}};
}

void DoubleSpinnerController::ShowSpinner() {
    if (shown_) return;
    shown_ = true;
    ChangeOpenScreens(+1);
    if (engine::GameObject* window = spinnerWindow.get()) window->SetActive(true);
    OpenPopups::Opened(kPopupName);
    engine::DOPlayForwardAllById(world(), kShowAnimation);
}

void DoubleSpinnerController::HideSpinner() {
    if (isSpinning || !shown_) return;
    shown_ = false;
    ChangeOpenScreens(-1);
    OpenPopups::Closed(kPopupName);
    engine::DOPlayBackwardsAllById(world(), kShowAnimation);
}

void DoubleSpinnerController::OnDestroying() {
    OpenPopups::Closed(kPopupName);
}

void DoubleSpinnerController::PressedSpinButton() {
    if (canSpin) StartSpinning(SpinnerRing::Inner);
}

void DoubleSpinnerController::PressedBonusSpinButton() {
    if (canSpin) StartSpinning(SpinnerRing::Outer);
}

void DoubleSpinnerController::StartSpinning(SpinnerRing ring) {
    spinnerRing = ring;
    isSpinning = true;
    canSpin = false;
}

// At 100 degrees this is 145 / 45 = 3.22, rounded to 3, less 1: index 2. As for halves, 22.5 and
// 67.5 both give index 1.
int DoubleSpinnerController::GetHighlightedSegmentIndex() const {
    // Halves go to the even neighbour, as the rounding of the wheel's maths always has.
    int index = static_cast<int>(std::nearbyint((angleRotated + kSegmentDegrees) / kSegmentDegrees)) - 1;
    return std::clamp(index, 0, kSegments - 1);
}

float DoubleSpinnerController::GetRoundedRotation() const {
    float rotation = static_cast<float>(GetHighlightedSegmentIndex()) * kSegmentDegrees;
    // Index 5 stands at 225 degrees and comes out as -135, while 180 stays as it is.
    return rotation > 180 ? rotation - 360 : rotation;
}

void DoubleSpinnerController::Update() {
    if (isSpinning)
        SpinStep();
    else
        IdleStep();
    if (completedSpin) Snap();
}

void DoubleSpinnerController::SpinStep() {
    if (currSpinTimer >= spinTime) {
        completedSpin = true;
        ringToSpin.reset();
        rewardsToSpin.reset();
        isSpinning = false;
        canSpin = false;
        currSpinTimer -= spinTime;  // the last frame's overshoot carries into the next spin
        spinnerRing = spinnerRing == SpinnerRing::Inner ? SpinnerRing::Outer : SpinnerRing::Inner;
        return;
    }
    if (!ringToSpin) {
        bool inner = spinnerRing == SpinnerRing::Inner;
        ringToSpin = inner ? innerRing : outerRing;
        rewardsToSpin = inner ? innerRingRewardsContainer : outerRingRewardsContainer;
    }
    float share = spinTime > 0 ? currSpinTimer / spinTime : 1;
    // With the default values, a share of 0.6 gives 50 - 30 = 20, times 0.85 from the curve: 17
    // degrees for this frame. The inner max keeps the clamp's upper bound from falling below its
    // lower one, so a negative spinSpeed gives no turn.
    float z = std::clamp(spinSpeed - share * spinSpeed, 0.0f, std::max(spinSpeed, 0.0f)) *
              spinSpeedFallofCurve.Evaluate(share);
    angleRotated += z;
    // From half a segment before a full turn the angle belongs to segment 0: 350 becomes -10,
    // which rounds to index 0. Left at 350 it would be clamped to index 7.
    if (angleRotated + kSegmentDegrees / 2 > 360) angleRotated -= 360;
    Turn(ringToSpin.get(), z);
    Turn(rewardsToSpin.get(), z);
    currSpinTimer += world().time().deltaTime;
}

void DoubleSpinnerController::IdleStep() {
    bool inner = spinnerRing == SpinnerRing::Inner;
    engine::GameObject* ring = (inner ? innerRing : outerRing).get();
    // Rings nobody sees (the panel is closed) are left where they are.
    if (!ring || !ring->activeInHierarchy()) return;
    Turn(ring, idleRotationSpeed);
    Turn((inner ? innerRingRewardsContainer : outerRingRewardsContainer).get(), idleRotationSpeed);
}

void DoubleSpinnerController::Snap() {
    // completedSpin stays true until the tween ends, so Update calls this on each frame of the
    // snap; without the check the tweens would be started again each time.
    if (isSnapping) return;
    isSnapping = true;
    // The ring that has just spun is the one not selected now.
    bool innerSpun = spinnerRing == SpinnerRing::Outer;
    engine::GameObject* ring = (innerSpun ? innerRing : outerRing).get();
    engine::GameObject* labels = (innerSpun ? innerRingRewardsContainer : outerRingRewardsContainer).get();
    float rotation = GetRoundedRotation();
    engine::Ref<DoubleSpinnerController> self(this);
    auto snapped = [self] {
        DoubleSpinnerController* panel = self.get();
        if (!panel) return;
        panel->angleRotated = 0;
        panel->completedSpin = false;
        panel->canSpin = true;
        panel->isSnapping = false;
    };
    if (labels) engine::DOLocalRotateZ(labels->transform(), rotation, snapRotationTime);
    // The ring's tween alone reports the end. Without a ring the state is reset at once, or
    // canSpin would stay false and no further spin could start.
    if (ring)
        engine::DOLocalRotateZ(ring->transform(), rotation, snapRotationTime).OnComplete(snapped);
    else
        snapped();
}

}  // namespace game
