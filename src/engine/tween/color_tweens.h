#pragma once
// Colour and fade tweens for anything that has a colour (`Color color() const` and
// `void SetColor(Color)`: sprites, images, texts) or an opacity (`float alpha() const` and
// `void SetAlpha(float)`: fading groups). The target must be a Component (or GameObject) of a
// world; the tween dies with it. A fade changes only the alpha and re-reads the rest of the colour
// each step, so a colour tween and a fade can run on the same target side by side.
#include <concepts>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/value_tween.h"

namespace engine {

template <class T>
concept HasColor = requires(T& t, const T& c, Color color) {
    { c.color() } -> std::convertible_to<Color>;
    t.SetColor(color);
};

template <class T>
concept HasAlpha = requires(T& t, const T& c, float alpha) {
    { c.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(alpha);
};

template <HasColor T>
TweenHandle DOColor(T& target, Color end, float duration) {
    static_assert(std::is_base_of_v<Object, T>, "a colour tween's target must be an engine Object");
    T* t = &target;
    return DOTo<Color>(
        TweensOf(target), t, [t] { return t->color(); }, [t](Color c) { t->SetColor(c); }, end, duration);
}

// Prefers the target's own opacity when it has one, else the alpha of its colour.
template <class T>
requires HasAlpha<T> || HasColor<T> TweenHandle DOFade(T& target, float endAlpha, float duration) {
    static_assert(std::is_base_of_v<Object, T>, "a fade's target must be an engine Object");
    T* t = &target;
    if constexpr (HasAlpha<T>) {
        return DOTo<float>(
            TweensOf(target), t, [t] { return t->alpha(); }, [t](float a) { t->SetAlpha(a); }, endAlpha,
            duration);
    } else {
        return DOTo<float>(
            TweensOf(target), t, [t] { return t->color().a; },
            [t](float a) { t->SetColor(t->color().WithAlpha(a)); }, endAlpha, duration);
    }
}

}  // namespace engine
