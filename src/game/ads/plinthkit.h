#pragma once
// The publisher's advertising kit as the game sees it. Rewarded videos, interstitials and the
// availability question go to the SDK manager; an interstitial plays through the same path as a
// rewarded video and its completion runs only when that answers yes. The rest of the kit is inert
// here and gives fixed answers: no one is in a test cohort unless a tester switched it on, no
// banner shows, no consent question is ever answered.
#include <functional>
#include <string>

namespace game {

class Plinthkit {
  public:
    static void ShowRewardedVideo(int position, std::function<void(bool)> onComplete);
    static void ShowInterstitial(int position, std::function<void()> onComplete);
    static bool IsRewardedVideoAvailable();

    // No one is in a test cohort, unless its cohort has been switched on (cohorts.h).
    static bool IsPlayerPartOfCohort(const std::string& cohortToCheck);
    static void ShowBanner(std::function<void(float)> /*onBannerDisplayed*/) {}
    static void SetInterstitialAdsDisplayConditions(int /*delayInSecondsBeforeFirstInterstitialAd*/,
                                                    int /*delayInSecondsBetweenInterstitialAds*/,
                                                    int /*maxGamesBetweenInterstitialAds*/) {}
    static void RequestGdprApplicability(std::function<void(bool)> /*callback*/) {}
    static void ShowGDPRSettings(std::function<void()> /*onSettingsClosed*/) {}
    // The milestone goes to the device's analytics ("Level5", "Level10").
    static void TrackAttributionEvent(const std::string& eventName);
};

}  // namespace game
