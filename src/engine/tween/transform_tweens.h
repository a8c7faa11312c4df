#pragma once
// Tweens of an object's placement: move, scale, rotate about z, shake, punch and follow a path.
// Each is bound to the transform's GameObject and dies with it; each starts from the value the
// transform has when the tween first renders (after its delay).
#include <span>

#include "engine/core/math.h"
#include "engine/tween/path_options.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Transform;

TweenHandle DOMove(Transform& transform, Vec3 end, float duration);
TweenHandle DOMoveX(Transform& transform, float x, float duration);
TweenHandle DOMoveY(Transform& transform, float y, float duration);
TweenHandle DOLocalMove(Transform& transform, Vec3 end, float duration);
TweenHandle DOLocalMoveX(Transform& transform, float x, float duration);
TweenHandle DOLocalMoveY(Transform& transform, float y, float duration);

// Local scale.
TweenHandle DOScale(Transform& transform, Vec3 end, float duration);
TweenHandle DOScale(Transform& transform, float uniform, float duration);
TweenHandle DOScaleX(Transform& transform, float x, float duration);
TweenHandle DOScaleY(Transform& transform, float y, float duration);

enum class RotateMode {
    Shortest,  // turns the short way round to the end angle
    Exact,     // turns by exactly end − start degrees, even past a full turn
};
TweenHandle DORotateZ(Transform& transform, float degrees, float duration,
                      RotateMode mode = RotateMode::Shortest);
TweenHandle DOLocalRotateZ(Transform& transform, float degrees, float duration,
                           RotateMode mode = RotateMode::Shortest);

// World position in x/y; see ShakeOffsets (vibrate_tween.h) for vibrato and randomness. A shake or
// punch of the scale is a share of the object's own scale (0.2: a fifth bigger), so it looks the
// same on a sprite at scale 1 and on a world canvas at scale 0.01.
TweenHandle DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& transform, float duration, float degrees = 90, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
// Local position, local scale and local rotation: a push that springs back.
TweenHandle DOPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DOPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenHandle DOPunchRotation(Transform& transform, float degrees, float duration, int vibrato = 10,
                            float elasticity = 1);

// World position along a Catmull-Rom curve from where the object is through `points` (their z is
// ignored; the object keeps its own), at constant speed (its ease starts as Linear).
TweenHandle DOPath(Transform& transform, std::span<const Vec3> points, float duration,
                   PathOptions options = {});

}  // namespace engine
