#pragma once
// Numbers the game lends the challenges by name, for goals worked out when a challenge is drawn
// and for the conditions under which it may be drawn. Each kind is a component of the game scene
// that registers under its name when it starts and withdraws when it is destroyed, so a value can
// only be read while its component is in the loaded scene.
#include <string>

#include "engine/scene/component.h"

namespace game {

class ChallengeCustomValue : public engine::Component {
  public:
    // The name the configuration uses (the kind's class name).
    virtual std::string Name() const = 0;
    virtual float GetValue() const = 0;

    void RegisterToManager();
    void Start() override { RegisterToManager(); }
    void OnDestroy() override;
};

// The highest car level the player has unlocked, counted from 0 as the game does.
class HighestUnlockedCar : public ChallengeCustomValue {
  public:
    std::string Name() const override { return "HighestUnlockedCar"; }
    float GetValue() const override;
};

}  // namespace game
