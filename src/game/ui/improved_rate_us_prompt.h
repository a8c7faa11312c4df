#pragma once
// The panel that asks the player to rate the game in the store (rate, later, never). Asked for by
// the upgrade offer (`Request()`); whether it shows follows its counters in the preferences: at
// once on a fresh install, then only after `tryCount` declined requests re-arm it. Once the player
// has rated (with a connection) or chosen never, it is gone for good.
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ImprovedRateUsPrompt : public engine::SceneSingleton<ImprovedRateUsPrompt> {
  public:
    static constexpr const char* kShownKey = "RateUs_Shown";
    static constexpr const char* kEnabledKey = "rateUsEnabled";
    static constexpr const char* kCanRequestKey = "RateUs_CanRequest";
    static constexpr const char* kTryCountKey = "RateUs_TryCount";
    static constexpr const char* kFeedbackSendKey = "RateUs_FeedbackSend";
    static constexpr const char* kShowRateUs = "ShowRateUs";
    static constexpr const char* kRateUsThankYou = "RateUsThankYou";
    static constexpr const char* kRatedThanks = "THANK YOU FOR RATING US!";
    static constexpr const char* kTimeThanks = "THANK YOU FOR YOUR TIME!";
    static constexpr const char* kDefaultStorePage = "market://details?id=io.carmerge.game";

    // ---- scene settings and wiring ----
    bool clearRateUsPreferences = false;  // test switch: forget the counters; the space key asks
    int tryCount = 3;
    std::string storePageUrl = kDefaultStorePage;
    engine::Ref<engine::GameObject> panel;  // the panel with the three buttons
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Text> thankYouText;

    // ---- state ----
    bool canRequest = true;
    bool isActive = false;

    // What the upgrade offer calls: asks the scene's prompt, if it has one that is not gone.
    static void Request();
    void RequestRateUs();

    void PressedRateUs();
    void PressedLater();
    void PressedNever();

    void ShowRateUsPrompt();
    void HideRateUsPrompt();
    void ShowThankYou(const std::string& msg);

    // Gone for good (rated or never) or switched off: it does not count as there.
    bool Gone() const;

    void Update() override;

  protected:
    void OnAwake() override;
    void OnDestroying() override;

  private:
    void GoForGood();
    void SetOpen(bool open);
    bool counted_ = false;  // counted among the open screens
};

}  // namespace game
