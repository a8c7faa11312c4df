#pragma once
// The offer to upgrade the car just bought for a video, with its completion view.

namespace scenes {

struct AreaSceneContext;

void BuildUpgradePopup(AreaSceneContext& context);

}  // namespace scenes
