/*
 * Passes fixed pacing to the kit, whose setter ignores all three.
 */
#include "game/ads/interstitial_timing_fix.h"

#include "game/ads/plinthkit.h"

namespace game {

void InterstitialTimingFix::Start() {
    Plinthkit::SetInterstitialAdsDisplayConditions(60, 30, 3);
}

}  // namespace game
