#pragma once
// The kinds of reward a challenge or a main reward pays, by name. Each kind is a component of the
// game scene that registers when it starts and withdraws when it is destroyed, so a reward can
// only be paid while its component is in the loaded scene.
#include <string>

#include "engine/scene/component.h"

namespace game {

class RewardCustomValue : public engine::Component {
  public:
    // Shown next to rewards of this kind.
    std::string rewardIcon;

    // The name the configuration uses (the kind's class name).
    virtual std::string Name() const = 0;
    virtual void GrantReward(double amount) = 0;

    void RegisterToManager();
    void Start() override { RegisterToManager(); }
    void OnDestroy() override;
};

// Straight into the balance.
class CurrencyReward : public RewardCustomValue {
  public:
    std::string Name() const override { return "CurrencyReward"; }
    void GrantReward(double amount) override;
};

// The speed-up, for that many more seconds (or started for that long).
class FreeHypermodeReward : public RewardCustomValue {
  public:
    std::string Name() const override { return "FreeHypermodeReward"; }
    void GrantReward(double amount) override;
};

// Crates dropped onto free spots at once, through the area's random rewards; none in an area
// without them.
class MassCrateDropReward : public RewardCustomValue {
  public:
    std::string Name() const override { return "MassCrateDropReward"; }
    void GrantReward(double amount) override;
    // Whole crates only: 2.9 drops 2.
    static int CratesFor(double amount);
};

}  // namespace game
