#pragma once
// The spinner panel: shows and hides itself (counting as an open screen meanwhile), turns the
// selected one of its two rings of eight segments idly, spins the inner ring (spin button) or the
// outer one (bonus spin button) at a speed that falls to nothing over the spin, then snaps the
// ring that spun onto the nearest segment. Spins alternate which ring turns idly. It decides and
// grants nothing.
#include <cstdint>

#include "engine/scene/scene_singleton.h"
#include "game/rewards/speed_curve.h"

namespace engine {
class GameObject;
}

namespace game {

enum class SpinnerRing : std::int32_t { Inner = 0, Outer = 1 };

class DoubleSpinnerController : public engine::SceneSingleton<DoubleSpinnerController> {
  public:
    // The tween animations that open the panel (played forward) and close it (backwards).
    static constexpr const char* kShowAnimation = "ShowSpinner";
    static constexpr int kSegments = 8;
    static constexpr float kSegmentDegrees = 360.0f / kSegments;

    SpinnerRing spinnerRing = SpinnerRing::Inner;  // spun by the next spin, turning idly now
    float snapRotationTime = 1;
    SpeedCurve spinSpeedFallofCurve = DefaultFallofCurve();
    float spinTime = 5;
    float spinSpeed = 50;  // degrees a frame at the start of a spin
    float idleRotationSpeed = 2.5f;
    engine::Ref<engine::GameObject> innerRing;
    engine::Ref<engine::GameObject> innerRingRewardsContainer;
    engine::Ref<engine::GameObject> outerRing;
    engine::Ref<engine::GameObject> outerRingRewardsContainer;
    // The panel's window, shown as the panel opens; the scene hides it when the close has played.
    engine::Ref<engine::GameObject> spinnerWindow;

    bool isSpinning = false;
    bool completedSpin = false;  // a spin has ended and waits for its snap
    bool canSpin = true;
    bool isSnapping = false;
    engine::Ref<engine::GameObject> ringToSpin;
    engine::Ref<engine::GameObject> rewardsToSpin;
    float currSpinTimer = 0;
    float angleRotated = 0;  // turned by the spin, kept below 337.5

    static SpeedCurve DefaultFallofCurve();

    bool IsSpinning() const { return isSpinning; }
    bool IsShown() const { return shown_; }

    // Opening an open panel or closing a closed one does nothing, so the open-screen count stays
    // true. A spin under way keeps the panel open.
    void ShowSpinner();
    void HideSpinner();
    void PressedSpinButton();
    void PressedBonusSpinButton();
    // The segment under the pointer, 0 to 7, and the rotation that puts it exactly there.
    int GetHighlightedSegmentIndex() const;
    float GetRoundedRotation() const;
    // The rings carry no rewards.
    void SetInnerRingRewards() {}
    void SetOuterRingRewards() {}

    void Update() override;
    void OnDestroying() override;

  private:
    void StartSpinning(SpinnerRing ring);
    void SpinStep();
    void IdleStep();
    void Snap();

    bool shown_ = false;
};

}  // namespace game
