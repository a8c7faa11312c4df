/*
 * Swells the indicator to 1.1 scale and back while enabled, killing the old tween first so that
 * two never overlap.
 */
#include "game/core/hypermode_indicator.h"

#include "engine/tween/transform_tweens.h"

namespace game {

void HypermodeIndicator::OnEnable() {
    buttonAnim.Kill();
    buttonAnim = engine::DOScale(transform(), 1.1f, 0.25f)
                     .SetEase(engine::Ease::InOutQuad)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void HypermodeIndicator::OnDisable() {
    buttonAnim.Kill();
}

}  // namespace game
