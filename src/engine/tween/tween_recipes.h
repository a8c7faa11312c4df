#pragma once
// Ready-made recipes for TweenAnimation: each builds its tween on the animation's object when the
// component wakes (and again if the tween was killed). For anything else, a recipe is any
// function from the object to a tween handle.
//   go->AddComponent<TweenAnimation>("Unlock", recipe::ScaleTo(Vec3::One(), 0.25f, {.ease = Ease::OutBack}));
#include <optional>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_handle.h"

namespace engine::recipe {

struct Options {
    std::optional<Ease> ease;  // unset: the kind's own default
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool from = false;  // play from the end value to the object's own (the object jumps there at once)
    bool ignoreTimeScale = false;
};

TweenHandle Configure(TweenHandle tween, const Options& options);

TweenRecipe MoveTo(Vec3 end, float duration, Options options = {});
TweenRecipe LocalMoveTo(Vec3 end, float duration, Options options = {});
TweenRecipe ScaleTo(Vec3 end, float duration, Options options = {});
TweenRecipe LocalRotateTo(float degrees, float duration, Options options = {});
TweenRecipe PunchPosition(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                          Options options = {});
TweenRecipe PunchScale(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                       Options options = {});
TweenRecipe PunchRotation(float degrees, float duration, int vibrato = 10, float elasticity = 1,
                          Options options = {});
TweenRecipe ShakePosition(float duration, float strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true, Options options = {});
TweenRecipe ShakeScale(float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true, Options options = {});
TweenRecipe ShakeRotation(float duration, float degrees, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true, Options options = {});

// On the object's component of type T (a sprite, an image, a text, a fading group).
template <HasColor T>
TweenRecipe ColorTo(Color end, float duration, Options options = {}) {
    return [=](GameObject& object) {
        T* target = object.GetComponent<T>();
        if (!target) {
            Log::Warning("Colour animation on '" + object.name() + "' found nothing to colour");
            return TweenHandle();
        }
        return Configure(DOColor(*target, end, duration), options);
    };
}

template <class T>
requires HasAlpha<T> || HasColor<T> TweenRecipe FadeTo(float alpha, float duration, Options options = {}) {
    return [=](GameObject& object) {
        T* target = object.GetComponent<T>();
        if (!target) {
            Log::Warning("Fade animation on '" + object.name() + "' found nothing to fade");
            return TweenHandle();
        }
        return Configure(DOFade(*target, alpha, duration), options);
    };
}

}  // namespace engine::recipe
