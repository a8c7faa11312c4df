/*
 * Swings the object's scale to 1.1 and back without end, a quarter of a second each way.
 */
#include "game/ui/notification_icon_animation.h"

#include "engine/tween/transform_tweens.h"

namespace game {

void NotificationIconAnimation::Start() {
    pulse_ = engine::DOScale(transform(), 1.1f, 0.25f)
                 .SetEase(engine::Ease::InOutQuad)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
