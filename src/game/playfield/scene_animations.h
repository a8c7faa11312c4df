#pragma once
// The animations a scene object carries without naming them (a spot's hover highlight, the sell
// button, the recall button): every TweenAnimation on the object itself, whatever its id.
#include "engine/scene/game_object.h"
#include "engine/tween/tween_animation.h"

namespace game {

inline void PlayAnimationsForward(engine::GameObject* object) {
    if (!object) return;
    for (engine::TweenAnimation* animation : object->GetComponents<engine::TweenAnimation>())
        if (animation->awake()) animation->DOPlayForward();
}

inline void PlayAnimationsBackwards(engine::GameObject* object) {
    if (!object) return;
    for (engine::TweenAnimation* animation : object->GetComponents<engine::TweenAnimation>())
        if (animation->awake()) animation->DOPlayBackwards();
}

inline void RestartAnimations(engine::GameObject* object) {
    if (!object) return;
    for (engine::TweenAnimation* animation : object->GetComponents<engine::TweenAnimation>())
        if (animation->awake()) animation->DORestart();
}

inline bool HasAnimation(const engine::GameObject* object) {
    return object && object->GetComponent<engine::TweenAnimation>() != nullptr;
}

}  // namespace game
