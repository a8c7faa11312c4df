#pragma once
// The boosts paid for by rewarded videos, and the pacing of the adverts between screens:
// - the speed-up ("hypermode"): for a while every racing car laps twice as fast with long trails;
//   started by a video, extended by another or by a reward, resumed from the save;
// - the earnings doubler of the earnings popup;
// - the free car of the shop, once every `freeCarCooldown` seconds of play;
// - the videos of the upgrade offer, the card flip and the free-buy popup;
// - interstitials, kept away for 30 s after a watched video and for a frame after another advert.
// One source file per concern: tq_ad_controller.cpp (every frame, pacing), _speed_up, _videos.
#include <functional>
#include <string>

#include "engine/scene/scene_singleton.h"
#include "game/core/value.h"

namespace game {

class TQ_AdController : public engine::SceneSingleton<TQ_AdController> {
  public:
    static constexpr float kExtensionSeconds = 150;    // a watched extension adds this much
    static constexpr float kMaxSpeedUpSeconds = 300;   // and never beyond this
    static constexpr float kWatchedVideoSeconds = 30;  // no interstitial this long after a video

    bool justShownAd = false;
    float shopInterstitialCooldown = 0;
    bool canShowShopInterstitial = true;
    float currShopInterstitialCooldown = 0;
    bool doublerSuccess = false;
    bool doubledEarnings = false;
    Value earnings;
    int hypermodeDuration = 60;
    float _currHypermodeDuration = 0;
    bool hypermodeFinished = false;
    bool canUseHypermode = true;
    bool hypermodeSuccess = false;
    float freeCarCooldown = 900;
    int carLevel = 0;
    float currFreeCarCooldown = 300;
    bool canGetFreeCar = false;
    bool freeCarSuccess = false;
    bool upgradeCarSuccess = false;
    float watchedVideoCooldown = kWatchedVideoSeconds;
    float currWatchedVideoCooldown = 0;
    bool justWatchedVideo = false;
    float adCooldown = 0.02f;
    float currAdCooldown = 0;
    bool debugHypermode = false;
    std::function<void()> callbackFunction;
    // Clear as a scene starts, so a speed-up resumed from the save keeps its time and plays no
    // effects; set by every speed-up video request.
    bool withHypermodeAnimation = false;

    // ---- properties ----
    bool JustShownAd() const { return justShownAd; }
    void SetJustShownAd(bool value) { justShownAd = value; }
    bool DoubledEarnings() const { return doubledEarnings; }
    void SetDoubledEarnings(bool value) { doubledEarnings = value; }
    bool CanUseHyperMode() const { return canUseHypermode; }
    float currHypermodeDuration() const { return _currHypermodeDuration; }
    void SetCurrHypermodeDuration(float value) { _currHypermodeDuration = value; }
    float CurrFreeCarCooldown() const { return currFreeCarCooldown; }
    void SetCurrFreeCarCooldown(float value) { currFreeCarCooldown = value; }
    bool CanGetFreeCar() const { return canGetFreeCar; }
    void SetCanGetFreeCar(bool value);
    // Seconds of play until the next free car (0 while one may be had).
    float FreeCarSecondsLeft() const;

    // ---- the speed-up ----
    // The two that return a bool answer the outcome of the previous request of their kind.
    bool ShowHypermodeVideo(std::function<void()> function);
    void ShowHypermodeExtensionVideo(std::function<void(bool)> onComplete);
    void CompletedHypermodeVideo(bool success);
    void ExtendHypermode(float duration);
    void GrantHypermode(float duration);
    // "m:ss", as the remaining-time display shows it.
    static std::string TimeLeftText(float secondsLeft);

    // ---- the other videos ----
    bool ShowDoublerVideo(int position, Value earnings, std::function<void()> function);
    void ShowFreeCarVideo(int carLevel, std::function<void()> function);
    void ShowUpgradeCarVideo(std::function<void()> function);
    void ShowFanpaiVideo(std::function<void(bool)> callback);
    void ShowFreeBuyVideo(std::function<void(bool)> callback);

    // ---- interstitials ----
    void ShowInterstitial(int position);
    void ShowShopInterstitial();

    // What the game controller and the cars ask, with or without a controller in the scene.
    static bool SpeedUpCanStart() { return !Instance || Instance->CanUseHyperMode(); }
    static float SpeedUpSecondsLeft() { return Instance ? Instance->currHypermodeDuration() : 0; }

    void Start() override;
    void Update() override;

  private:
    void TurnHypermodeOn();
    void TurnHypermodeOff();
    void UpdateHypermodeCountdown(float dt);
    void HypermodeStartEffects();
    void SetSpeedUpButtonClickable(bool clickable);
    // A rewarded request through the scene's `Ad`; with none in the scene it is refused at once.
    void RequestRewarded(int position, std::function<void(bool)> completion);
    void CompletedDoublerVideo(bool success);
    void CompletedFreeCarVideo(bool success);
    void CompletedUpgradeCarVideo(bool success);
    // The pause flags a request set, cleared when its video was not watched.
    void ClearPauseFlags();
};

}  // namespace game
