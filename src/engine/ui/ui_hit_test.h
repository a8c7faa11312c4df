#pragma once
// Which UI object a screen point reaches on a canvas: the topmost graphic under the point that is
// a raycast target, on an active object, not hidden from the pointer by a fading group (blocks
// raycasts off, or alpha 0) and inside any mask; then the nearest object from it upwards that
// takes the pointer (see PointerReceiver).
#include "engine/core/math.h"

namespace engine {

class Canvas;
class GameObject;

GameObject* HitTestCanvas(Canvas& canvas, Vec2 screenPoint);

// The graphic hit itself, before it is passed up to a pointer receiver.
GameObject* TopmostGraphicAt(Canvas& canvas, Vec2 screenPoint);

// `hit` or the nearest object above it (up to `top`) with an enabled PointerReceiver; `hit` when none.
GameObject* PointerTargetFor(GameObject& hit, const GameObject& top);

}  // namespace engine
