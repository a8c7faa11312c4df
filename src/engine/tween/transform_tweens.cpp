/*
 * Builds the ready-made tweens for a transform: moves, scales, turns, shakes, punches and paths.
 * Each function pairs a reader with a writer for one property and hands them to a tween that has
 * the game object as its target. Plain value changes go through Make, shakes and punches through
 * Vibrate with offsets worked out beforehand, while turns and paths build their own tween types.
 * The tweens are added to the manager that TweensOf gives for the transform, and the caller gets a
 * handle.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/value_tween.h"
#include "engine/tween/vibrate_tween.h"

namespace engine {
namespace {

// The lambdas below hold the object raw: a tween calls them only while its target is alive.
template <class V, class Get, class Set>
TweenHandle Make(Transform& t, Get get, Set set, V end, float duration) {
    // The closures keep the object and ask it for its transform on each call, so the reference
    // passed in is not held after this returns.
    GameObject* o = &t.gameObject();
    return DOTo<V>(
        TweensOf(t), o, [o, get] { return get(o->transform()); }, [o, set](V v) { set(o->transform(), v); },
        end, duration);
}

// The offsets are complete when they arrive here. Callers use the same duration to compute them
// and for the tween itself, and the two need to stay equal for the offsets to fit the playing
// time.
TweenHandle Vibrate(Transform& t, VibrateTween::Read read, VibrateTween::Write write,
                    std::vector<Vec3> offsets, float duration, bool proportional = false) {
    return AddTween(TweensOf(t),
                    std::make_unique<VibrateTween>(&t.gameObject(), std::move(read), std::move(write),
                                                   std::move(offsets), duration, proportional));
}

}  // namespace

// Writes all three axes each time, so a single-axis move running on the same object would have its
// axis overwritten by this one, or the reverse, depending on which renders last.
TweenHandle DOMove(Transform& transform, Vec3 end, float duration) {
    return Make<Vec3>(
        transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vec3 v) { t.SetPosition(v); },
        end, duration);
}

// The single-axis moves write only their axis, so an x move and a y move can run side by side.
TweenHandle DOMoveX(Transform& transform, float x, float duration) {
    return Make<float>(
        transform, [](Transform& t) { return t.position().x; },
        [](Transform& t, float v) {
            // The position is read afresh at every write, not kept from the start, so changes made
            // to y and z in the meantime survive.
            Vec3 p = t.position();
            t.SetPosition({v, p.y, p.z});
        },
        x, duration);
}

TweenHandle DOMoveY(Transform& transform, float y, float duration) {
    return Make<float>(
        transform, [](Transform& t) { return t.position().y; },
        [](Transform& t, float v) {
            Vec3 p = t.position();
            t.SetPosition({p.x, v, p.z});
        },
        y, duration);
}

// Both the reader and the writer use the local position, so end has to be given in local terms
// too.
TweenHandle DOLocalMove(Transform& transform, Vec3 end, float duration) {
    return Make<Vec3>(
        transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); }, end, duration);
}

TweenHandle DOLocalMoveX(Transform& transform, float x, float duration) {
    return Make<float>(
        transform, [](Transform& t) { return t.localPosition().x; },
        [](Transform& t, float v) {
            Vec3 p = t.localPosition();
            t.SetLocalPosition({v, p.y, p.z});
        },
        x, duration);
}

TweenHandle DOLocalMoveY(Transform& transform, float y, float duration) {
    return Make<float>(
        transform, [](Transform& t) { return t.localPosition().y; },
        [](Transform& t, float v) {
            Vec3 p = t.localPosition();
            t.SetLocalPosition({p.x, v, p.z});
        },
        y, duration);
}

TweenHandle DOScale(Transform& transform, Vec3 end, float duration) {
    return Make<Vec3>(
        transform, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); }, end, duration);
}

TweenHandle DOScale(Transform& transform, float uniform, float duration) {
    // The z scale is driven to the same value as x and y, so an object with a different z scale
    // does not keep it.
    return DOScale(transform, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle DOScaleX(Transform& transform, float x, float duration) {
    return Make<float>(
        transform, [](Transform& t) { return t.localScale().x; },
        [](Transform& t, float v) {
            // As with the moves, the other two axes are taken from the current scale, which lets
            // DOScaleX and DOScaleY overlap.
            Vec3 s = t.localScale();
            t.SetLocalScale({v, s.y, s.z});
        },
        x, duration);
}

TweenHandle DOScaleY(Transform& transform, float y, float duration) {
    return Make<float>(
        transform, [](Transform& t) { return t.localScale().y; },
        [](Transform& t, float v) {
            Vec3 s = t.localScale();
            t.SetLocalScale({s.x, v, s.z});
        },
        y, duration);
}

// Uses AngleTween instead of Make because an angle can be reached by more than one way round. Only
// RotateMode::Shortest sets the last argument; every other mode passes false.
TweenHandle DORotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
    GameObject* o = &transform.gameObject();
    return AddTween(TweensOf(transform), std::make_unique<AngleTween>(
                                             o, [o] { return o->transform().rotationZ(); },
                                             [o](float v) { o->transform().SetRotationZ(v); }, degrees,
                                             duration, mode == RotateMode::Shortest));
}

// Differs from DORotateZ only in reading and writing the local angle, so degrees is measured in
// that frame.
TweenHandle DOLocalRotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
    GameObject* o = &transform.gameObject();
    return AddTween(TweensOf(transform), std::make_unique<AngleTween>(
                                             o, [o] { return o->transform().localRotationZ(); },
                                             [o](float v) { o->transform().SetLocalRotationZ(v); }, degrees,
                                             duration, mode == RotateMode::Shortest));
}

// ---- shakes and punches ----

namespace {
// These small factories come in pairs, and a tween must get both halves for the same property.
// Reading the world position and writing it back as a local one would displace an object whose
// parent is not at the origin.
VibrateTween::Read ReadPosition(GameObject* o) {
    return [o] { return o->transform().position(); };
}
VibrateTween::Write WritePosition(GameObject* o) {
    return [o](Vec3 v) { o->transform().SetPosition(v); };
}
VibrateTween::Read ReadLocalPosition(GameObject* o) {
    return [o] { return o->transform().localPosition(); };
}
VibrateTween::Write WriteLocalPosition(GameObject* o) {
    return [o](Vec3 v) { o->transform().SetLocalPosition(v); };
}
VibrateTween::Read ReadScale(GameObject* o) {
    return [o] { return o->transform().localScale(); };
}
VibrateTween::Write WriteScale(GameObject* o) {
    return [o](Vec3 v) { o->transform().SetLocalScale(v); };
}
// The angle rides in z, the axis it turns about.
VibrateTween::Read ReadAngle(GameObject* o) {
    return [o] { return Vec3{0, 0, o->transform().localRotationZ()}; };
}
VibrateTween::Write WriteAngle(GameObject* o) {
    // Only z is used, so an offset on x or y would have no effect on the angle.
    return [o](Vec3 v) { o->transform().SetLocalRotationZ(v.z); };
}
}  // namespace

// Shakes the world position, in x and y only since the z strength is 0. The offsets are drawn
// once, at this call, from the shared random generator, so each call also advances that generator
// for its other users.
TweenHandle DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    GameObject* o = &transform.gameObject();
    return Vibrate(
        transform, ReadPosition(o), WritePosition(o),
        ShakeOffsets(duration, {strength, strength, 0}, vibrato, randomness, fadeOut, Random::Shared()),
        duration);
}

// Passes true for proportional, which the position and rotation shakes leave at false. The z
// strength is 0 here as well, so the shake asks for no change in depth scale.
TweenHandle DOShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    GameObject* o = &transform.gameObject();
    return Vibrate(
        transform, ReadScale(o), WriteScale(o),
        ShakeOffsets(duration, {strength, strength, 0}, vibrato, randomness, fadeOut, Random::Shared()),
        duration, true);
}

// The strength goes into z alone, matching the slot that ReadAngle fills and WriteAngle reads; the
// angle shaken is the local one.
TweenHandle DOShakeRotation(Transform& transform, float duration, float degrees, int vibrato,
                            float randomness, bool fadeOut) {
    GameObject* o = &transform.gameObject();
    return Vibrate(transform, ReadAngle(o), WriteAngle(o),
                   ShakeOffsets(duration, {0, 0, degrees}, vibrato, randomness, fadeOut, Random::Shared()),
                   duration);
}

// Works on the local position, unlike DOShakePosition, so punch is an offset in local terms. No
// random generator is involved, and punch may have a z part.
TweenHandle DOPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    GameObject* o = &transform.gameObject();
    return Vibrate(transform, ReadLocalPosition(o), WriteLocalPosition(o),
                   PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

// Proportional like DOShakeScale, but all three axes of punch are passed on, z included.
TweenHandle DOPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    GameObject* o = &transform.gameObject();
    return Vibrate(transform, ReadScale(o), WriteScale(o), PunchOffsets(punch, duration, vibrato, elasticity),
                   duration, true);
}

// A single angle is packed into the z of a vector so that punches of position, scale and rotation
// can share PunchOffsets.
TweenHandle DOPunchRotation(Transform& transform, float degrees, float duration, int vibrato,
                            float elasticity) {
    GameObject* o = &transform.gameObject();
    return Vibrate(transform, ReadAngle(o), WriteAngle(o),
                   PunchOffsets({0, 0, degrees}, duration, vibrato, elasticity), duration);
}

// ---- path ----

TweenHandle DOPath(Transform& transform, std::span<const Vec3> points, float duration, PathOptions options) {
    // The target's position is not read here but when the tween starts, so a path that begins
    // later sets out from wherever the object is by then. With no points, the path is that single
    // start position and the object is held there.
    GameObject* o = &transform.gameObject();
    std::vector<Vec2> planar;
    planar.reserve(points.size());
    // Only x and y are kept: a point (3, 4, 9) becomes (3, 4), and the 9 has no influence on the
    // movement.
    for (Vec3 p : points) planar.push_back(p.xy());
    // The rotation writer is handed over in every case; PathTween calls it only when
    // options.orientToPath is set. Position and rotation are both written in world terms, so the
    // facing angle agrees with the curve's direction.
    auto path = std::make_unique<PathTween>(
        o, [o] { return o->transform().position(); }, [o](Vec3 v) { o->transform().SetPosition(v); },
        [o](float degrees) { o->transform().SetRotationZ(degrees); }, std::move(planar), duration, options);
    return AddTween(TweensOf(transform), std::move(path));
}

}  // namespace engine
