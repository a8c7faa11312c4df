#pragma once
// The rewarded video that pays for the reward wheel's bonus spin (placement 0).
#include <functional>

namespace game {

inline constexpr int kBonusSpinPlacement = 0;

bool BonusVideoAvailable();
// The answer comes later, never inside the call: true when the video was watched to the end.
void ShowBonusVideo(std::function<void(bool)> onComplete);

}  // namespace game
