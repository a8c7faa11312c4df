#pragma once
// A tween of one value, read and written through a getter and a setter: positions, scales,
// angles, colours or any float of any object. The start value is read when the tween first
// renders (after its delay), so a tween made now and delayed starts from wherever the value is then.
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_factory.h"

namespace engine {

namespace tween_values {
inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
inline Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// How far apart two values are, for speed-based tweens; -1 where a speed means nothing.
inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Vec2::Distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b);
}
inline float Distance(Color, Color) {
    return -1;
}
}  // namespace tween_values

template <class V>
class ValueTween : public Tween {
  public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    ValueTween(Object* target, Getter get, Setter set, V end, float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), endInput_(end) {}

    void From() override { BeginFrom(FromMode::EndValue, V{}); }
    // Play from `value` to the end value; the target jumps to `value` at once.
    void FromValue(V value) { BeginFrom(FromMode::GivenValue, value); }

    V startValue() const { return start_; }
    V endValue() const { return end_; }

  protected:
    // The end actually aimed at when going from `from` towards `to` (angles take the short way).
    virtual V Resolve(V /*from*/, V to) const { return to; }

    void Startup() override {
        V current = get_();
        V target = relative() ? tween_values::Add(current, endInput_) : endInput_;
        switch (from_) {
            case FromMode::None:
                start_ = current;
                end_ = Resolve(start_, target);
                break;
            case FromMode::EndValue:
                start_ = target;
                end_ = Resolve(start_, current);
                break;
            case FromMode::GivenValue:
                start_ = fromValue_;
                end_ = Resolve(start_, target);
                break;
        }
    }
    void Apply(float share) override { set_(tween_values::Mix(start_, end_, share)); }
    float SpeedBasedDistance() const override { return tween_values::Distance(start_, end_); }

  private:
    enum class FromMode { None, EndValue, GivenValue };

    void BeginFrom(FromMode mode, V value) {
        if (started()) {
            Log::Warning("From() must come before the tween's first step; ignored");
            return;
        }
        from_ = mode;
        fromValue_ = value;
        EnsureStarted();
        JumpTo(0, 0);
    }

    Getter get_;
    Setter set_;
    V endInput_;
    V start_{};
    V end_{};
    FromMode from_ = FromMode::None;
    V fromValue_{};
};

// An angle in degrees; unless told to keep the exact change, it turns the short way round.
class AngleTween : public ValueTween<float> {
  public:
    AngleTween(Object* target, Getter get, Setter set, float end, float duration, bool shortest)
        : ValueTween(target, std::move(get), std::move(set), end, duration), shortest_(shortest) {}

  protected:
    float Resolve(float from, float to) const override {
        if (!shortest_ || relative()) return to;
        return from + std::remainder(to - from, 360.0f);
    }

  private:
    bool shortest_;
};

// Any value through a getter and a setter, bound to `target` (may be null) and stepped by `tweens`.
template <class V>
TweenHandle DOTo(TweenManager& tweens, Object* target, std::function<V()> get, std::function<void(V)> set,
                 V end, float duration) {
    return AddTween(tweens,
                    std::make_unique<ValueTween<V>>(target, std::move(get), std::move(set), end, duration));
}

// A float of something `owner` holds (a trail's length, another tween's time scale); the tween
// dies with the owner.
TweenHandle DOFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);
TweenHandle DOFloat(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);

}  // namespace engine
