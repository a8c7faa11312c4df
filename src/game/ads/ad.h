#pragma once
// The scene's advertising component, what the rest of the game asks for videos. It keeps the
// two-second pause after an accepted rewarded request (a request inside it is refused at once),
// keeps asking for a banner every 15 s while none shows, and shows no interstitial or banner in
// test mode.
#include <functional>

#include "engine/scene/scene_singleton.h"

namespace game {

class Ad : public engine::SceneSingleton<Ad, engine::InstancePolicy::Overwrite> {
  public:
    static constexpr float kBannerRetrySeconds = 15;

    float BannerSize = 0;  // above 0 while a banner shows
    bool cooldownFinished = true;
    float cooldownTime = 2.0f;

    // `onComplete` (may be empty) hears whether the video was watched to the end: on a later frame,
    // or at once with false when refused within the pause.
    void ShowRewardAd(int position, std::function<void(bool)> onComplete);
    void ShowRewardAd(int position);
    void ShowInterstitialAd(int position, std::function<void()> onComplete);
    void ShowBannerAd();
    bool RewardAdIsAvailable() const;
    void CooldownFinished() { cooldownFinished = true; }

    void OnBannerShown(float size);
    void OnInterstitialShown();
    void OnRewardAdShown(bool b);

    void Start() override;

  private:
    bool TakeCooldown();
    engine::Routine BannerRoutine();
};

// What callers ask before offering a video: is there an `Ad` and does it have a video ready?
inline bool RewardedVideoAvailable() {
    return Ad::Instance && Ad::Instance->RewardAdIsAvailable();
}

}  // namespace game
