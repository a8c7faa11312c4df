/*
 * Guards the advertising kit on behalf of the scene. Rewarded requests must first win the pause in
 * TakeCooldown and then go to Plinthkit; interstitials skip that pause but stop in test mode. A
 * coroutine begun by Start asks for banners while BannerSize is not above 0.
 */
#include "game/ads/ad.h"

#include <utility>

#include "engine/core/log.h"
#include "game/ads/plinthkit.h"
#include "game/debug/brisko_test.h"

namespace game {

// Only an accepted request starts the pause: with cooldownTime 2, one at 0 s passes, and one at
// 1.5 s fails without lengthening the wait.
bool Ad::TakeCooldown() {
    if (!cooldownFinished) return false;
    cooldownFinished = false;
    Invoke("CooldownFinished", cooldownTime, [this] { CooldownFinished(); });
    return true;
}

void Ad::ShowRewardAd(int position, std::function<void(bool)> onComplete) {
    if (!TakeCooldown()) {
        if (onComplete) onComplete(false);
        return;
    }
    Plinthkit::ShowRewardedVideo(position, std::move(onComplete));
}

void Ad::ShowRewardAd(int position) {
    if (!TakeCooldown()) return;
    // The answer comes later, so the lambda checks its ref before touching the component.
    engine::Ref<Ad> self(this);
    Plinthkit::ShowRewardedVideo(position, [self](bool b) {
        if (self) self->OnRewardAdShown(b);
    });
}

void Ad::ShowInterstitialAd(int position, std::function<void()> onComplete) {
    if (BriskoTest::Present()) return;
    Plinthkit::ShowInterstitial(position, std::move(onComplete));
}

void Ad::ShowBannerAd() {
    engine::Ref<Ad> self(this);
    Plinthkit::ShowBanner([self](float size) {
        if (self) self->OnBannerShown(size);
    });
}

bool Ad::RewardAdIsAvailable() const {
    return Plinthkit::IsRewardedVideoAvailable();
}

void Ad::OnBannerShown(float /*size*/) {
    BannerSize = 50;
    engine::Log::Info("[Ads] Showing banner ad! Returned value: 50");
}

void Ad::OnInterstitialShown() {
    engine::Log::Info("[Ads] Showing interstitial ad!");
}

void Ad::OnRewardAdShown(bool b) {
    engine::Log::Info(std::string("[Ads] Showing rewarded ad! Returned value: ") + (b ? "True" : "False"));
}

void Ad::Start() {
    if (!BriskoTest::Present()) StartCoroutine(BannerRoutine());
}

engine::Routine Ad::BannerRoutine() {
    for (;;) {
        if (BannerSize <= 0) ShowBannerAd();
        co_await engine::Seconds(kBannerRetrySeconds);
    }
}

}  // namespace game
