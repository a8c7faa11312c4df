#include "game/rewards/bonus_video.h"

#include "engine/core/log.h"
#include "game/ads/advertising.h"

namespace game {

bool BonusVideoAvailable() {
    return RewardedVideoAvailable();
}

void ShowBonusVideo(std::function<void(bool)> onComplete) {
    // Until the advertising bridge can show a video, none is ever watched.
    engine::Log::Warning("Spinner: no rewarded video can be shown yet");
    if (onComplete) onComplete(false);
}

}  // namespace game
