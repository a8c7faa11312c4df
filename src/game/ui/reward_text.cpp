/*
 * Restarts the animations below the object on enabling and, on disabling, puts the first child
 * back if there is one.
 */
#include "game/ui/reward_text.h"

#include "engine/scene/game_object.h"
#include "engine/tween/animation_by_id.h"

namespace game {

void RewardText::OnEnable() {
    engine::DORestartInChildren(gameObject());
}

void RewardText::OnDisable() {
    if (transform().childCount() > 0) transform().GetChild(0)->SetLocalPosition(firstChildRest);
}

}  // namespace game
