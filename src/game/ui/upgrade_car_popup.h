#pragma once
// After every fifth counted purchase (once car level index 5 is unlocked and a video is ready),
// offers to raise the car just bought by one level for a rewarded video. A watched video shows
// the completion view; the offer closes two seconds later (closing the shop too) and the car is
// upgraded a second after that. Closing the offer now and then asks for a rating: on the first
// closing and on every fifth after it.
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"
#include "game/ui/popup_presence.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class Car;

class UpgradeCarPopup : public engine::SceneSingleton<UpgradeCarPopup> {
  public:
    static constexpr const char* kAnimationId = "Unlock";
    static constexpr float kCloseAfterUpgradeSeconds = 2;
    static constexpr float kUpgradeAfterSeconds = 3;
    static constexpr float kCompletionSoundDelay = 1.1f;

    engine::Ref<engine::GameObject> bgAnim;  // the panel, with the "Unlock" animation
    engine::Ref<engine::Image> currentCar, upgradedCar;
    engine::Ref<engine::GameObject> rewardVidBtn;
    engine::Ref<engine::Image> currentUpgradeCar, currentUpgradedCar;
    engine::Ref<engine::GameObject> upgrade, upgradeComplete;
    engine::Ref<engine::ParticleSystem> upgradeCompleteParticles;
    int prevPurchased = 0;
    bool watchedAd = false;
    int upgradesShown = 0;
    engine::Ref<Car> carToUpgrade;
    bool closed = true;
    engine::Ref<engine::GameObject> closeButton;  // bound to HideUpgradeCar

    int UpgradesShown() const { return upgradesShown; }
    void SetUpgradesShown(int value) { upgradesShown = value; }

    void ShowUpgradeCar(const std::string& sprite);
    void HideUpgradeCar();
    void WatchAdToUpgrade();
    void CompletedAd();
    void HighlightUpgradedCar();

    bool IsOpen() const { return presence_.IsOpen(); }
    // Whether the closing after `upgradesShown` earlier closings asks for a rating.
    static bool AsksForRating(int upgradesShown) { return upgradesShown % 5 == 0; }

    void OnAwake() override;

  private:
    PopupPresence presence_;
};

}  // namespace game
