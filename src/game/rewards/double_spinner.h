#pragma once
// The reward wheel: two rings, a stock of spins that refills one every four hours, a normal spin of
// the inner ring that sets a number, a bonus spin of the outer ring for a rewarded video that
// changes it, and a collect button. It only computes the number and raises its events; what the
// number is worth is up to whoever listens to `onCollect` in the scene. The stock is kept in the
// preferences ("SpinCount", "SpinCountNew").
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/ui_event.h"
#include "game/rewards/speed_curve.h"
#include "game/rewards/spin_layer.h"
#include "game/rewards/spin_reward.h"
#include "platform/date_time.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DoubleSpinner : public engine::SceneSingleton<DoubleSpinner> {
  public:
    static constexpr const char* kSpinCountKey = "SpinCount";
    static constexpr const char* kNewSpinTimeKey = "SpinCountNew";

    // ---- scene settings (these defaults hold when the scene sets nothing) ----
    bool ForceOverwriteSave = false;
    engine::Ref<engine::Text> SpinCounterText;
    std::string SpinCounterDescription = "Spins: {0}";
    engine::Ref<engine::Text> RewardText;
    std::string RewardDescription = "Received reward: {0}";
    engine::Ref<engine::Text> NewSpinText;
    std::string NewSpinDescription = "New spin available afer {0}";
    std::string NewSpinDescriptionFull = "No new spins currently available!";
    engine::Ref<engine::Button> SpinButton;
    engine::Ref<engine::Text> SpinButtonText;
    std::string SpinButtonTextDescription = "Spin inner!";
    std::string SpinButtonTextAd = "Spin outer for ad!";
    engine::Ref<engine::Button> CollectButton;
    engine::Ref<engine::Text> CollectButtonText;
    std::string CollectButtonTextDescription = "Collect {0}!";
    std::vector<SpinLayer> layers;  // inner ring first
    float SpinSpeedSlow = 3;        // idle, degrees per fixed step
    float SpinSpeed = 360;          // full speed, degrees per fixed step
    float SpinTimeMin = 2;
    float SpinTimeMax = 3;
    SpeedCurve SpinSpeedFallCurve = DefaultFallCurve();
    float SpinSpeedFallTime = 1;
    int SpinStartCount = 5;
    int SpinMaxCount = 5;
    float NewSpinAfterSeconds = 14400;

    // ---- events ----
    engine::UiEvent<> onSpinStart;
    engine::UiEvent<> onSpinEnd;  // every ring has stopped
    engine::UiEvent<float> onCollect;

    // The slow-down the wheel is made with: from full speed to a crawl that still reaches the
    // next segment (a curve ending at 0 would never land).
    static SpeedCurve DefaultFallCurve();

    // ---- properties ----
    float Reward() const { return reward_; }
    void SetReward(float value) { reward_ = value; }
    int SpinCount() const { return _spinCount; }
    void SetSpinCount(int value);
    platform::DateTime NewSpinTime() const { return _newSpinTime; }
    void SetNewSpinTime(platform::DateTime value) { _newSpinTime = value; }
    bool WaitingForSpinResult() const { return waitingForSpinResult; }
    void SetWaitingForSpinResult(bool value);
    // A result is shown and not yet collected.
    bool RewardOpen() const { return rewardOpen; }
    RewardSpinType SpinningType() const { return isSpinningType; }

    // ---- buttons ----
    // While a result is shown it asks for the bonus spin; otherwise a normal spin.
    void OnSpinPress();
    void OnCollectPress();

    void InitiateSpin(bool spinInner, bool spinOuter, bool free, RewardSpinType spinType);
    // The bonus spin, paid for by a rewarded video (placement 0); nothing changes unless it is
    // watched to the end.
    void AdSpin();
    void OnAdSpin(bool success);
    bool CanSpin() const;
    bool AnyRingSpinning() const;
    void OnSpinStart();
    // Called by each ring as it lands; the spin ends when the last one has.
    void SpinCheck();
    void OnSpinEnd();
    // Shows the result received (the argument is not used: `Reward` is) and logs it.
    void ShowRewardText(float val);

    // Seconds until the next spin is added; none while the stock is full.
    std::optional<double> SecondsToNextSpin() const;

    // ---- engine callbacks ----
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroying() override;

  private:
    friend class SpinLayer;
    engine::Routine SpinRoutine(int layer, bool ccw);
    engine::Routine StandardSpinRoutine(int layer, bool ccw);
    void SetUpStock();
    void SetUpLayers();
    void RefillStock();
    void Save() const;
    void CaptionSpinButton(const std::string& caption);
    void SetButtonsInteractable(bool interactable);
    // The texts it shows, again in the language just picked.
    void ShowInLanguage();

    float reward_ = 0;
    int _spinCount = 0;
    platform::DateTime _newSpinTime;
    CumulativeReward cumulativeReward;
    RewardSpinType isSpinningType = RewardSpinType::Single;
    bool waitingForSpinResult = false;
    bool rewardOpen = false;
    bool setUp_ = false;
    std::string spinCaption_;  // the spin button's caption, in English
    engine::Connection languageChanged_;
};

// The wheel's clock: the device's local time, and how it shows a wait.
class DoubleSpinnerHelper {
  public:
    static platform::DateTime GetTime();
    // Whole seconds as hours:minutes:seconds, two digits each, with the days and a point in front
    // when a day or more is left ("03:59:59", "1.02:00:00").
    static std::string FormatCountdown(double seconds);
    // "{0}" in the format replaced by the value.
    static std::string Format(const std::string& format, const std::string& value);
    // A result as the player reads it: 200, 1.5.
    static std::string FormatNumber(float value);
};

}  // namespace game
