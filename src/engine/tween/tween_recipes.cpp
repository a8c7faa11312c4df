/*
 * Wraps the DO helpers as recipes, functions that build a tween when given an object. Each lambda
 * copies its arguments, so one recipe can run many times and on different objects, long after the
 * caller's values are gone. Every result passes through Configure, which applies the shared
 * Options in an order that matters.
 */
#include "engine/tween/tween_recipes.h"

#include "engine/tween/transform_tweens.h"

namespace engine::recipe {

TweenHandle Configure(TweenHandle tween, const Options& options) {
    // Only the ease is optional; the settings below are always written, so the defaults in Options
    // replace whatever the helper had set for them.
    if (options.ease) tween.SetEase(*options.ease);
    tween.SetDelay(options.delay)
        .SetLoops(options.loops, options.loopType)
        .SetIgnoreTimeScale(options.ignoreTimeScale);
    // Relative before From, which reads the start values at once.
    tween.SetRelative(options.relative);
    // From starts the tween now, so its values are fixed here even with a delay. A ValueTween at 4
    // with end 10 and relative set plays from 14 back to 4; had From come first, it would play
    // from 10.
    if (options.from) tween.From();
    return tween;
}

TweenRecipe MoveTo(Vec3 end, float duration, Options options) {
    return [=](GameObject& o) { return Configure(DOMove(o.transform(), end, duration), options); };
}
TweenRecipe LocalMoveTo(Vec3 end, float duration, Options options) {
    return [=](GameObject& o) { return Configure(DOLocalMove(o.transform(), end, duration), options); };
}
TweenRecipe ScaleTo(Vec3 end, float duration, Options options) {
    return [=](GameObject& o) { return Configure(DOScale(o.transform(), end, duration), options); };
}
TweenRecipe LocalRotateTo(float degrees, float duration, Options options) {
    return
        [=](GameObject& o) { return Configure(DOLocalRotateZ(o.transform(), degrees, duration), options); };
}
TweenRecipe PunchPosition(Vec3 punch, float duration, int vibrato, float elasticity, Options options) {
    return [=](GameObject& o) {
        return Configure(DOPunchPosition(o.transform(), punch, duration, vibrato, elasticity), options);
    };
}
TweenRecipe PunchScale(Vec3 punch, float duration, int vibrato, float elasticity, Options options) {
    return [=](GameObject& o) {
        return Configure(DOPunchScale(o.transform(), punch, duration, vibrato, elasticity), options);
    };
}
// Degrees first, duration second: ShakeRotation takes them the other way round, and since both are
// floats a swap still compiles.
TweenRecipe PunchRotation(float degrees, float duration, int vibrato, float elasticity, Options options) {
    return [=](GameObject& o) {
        return Configure(DOPunchRotation(o.transform(), degrees, duration, vibrato, elasticity), options);
    };
}
TweenRecipe ShakePosition(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                          Options options) {
    return [=](GameObject& o) {
        return Configure(DOShakePosition(o.transform(), duration, strength, vibrato, randomness, fadeOut),
                         options);
    };
}
TweenRecipe ShakeScale(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                       Options options) {
    return [=](GameObject& o) {
        return Configure(DOShakeScale(o.transform(), duration, strength, vibrato, randomness, fadeOut),
                         options);
    };
}
TweenRecipe ShakeRotation(float duration, float degrees, int vibrato, float randomness, bool fadeOut,
                          Options options) {
    return [=](GameObject& o) {
        return Configure(DOShakeRotation(o.transform(), duration, degrees, vibrato, randomness, fadeOut),
                         options);
    };
}

}  // namespace engine::recipe
