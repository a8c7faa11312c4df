/*
 * Offers DOFloat for components and game objects, filling in DOTo<float> with the tween manager of
 * the owner's world.
 */
#include "engine/tween/value_tween.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

// The owner doubles as the target, so lookups by target find the tween under this exact object.
TweenHandle DOFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration) {
    return DOTo<float>(TweensOf(owner), &owner, std::move(get), std::move(set), end, duration);
}
TweenHandle DOFloat(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration) {
    return DOTo<float>(TweensOf(owner), &owner, std::move(get), std::move(set), end, duration);
}

}  // namespace engine
