#pragma once
// Walks a canvas's tree in drawing order (a parent before its children, siblings in order),
// skipping inactive objects, with what the fading groups and masks on and above each object say.
#include <functional>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class GameObject;

struct UiNodeState {
    float alpha = 1;             // product of the group alphas that apply
    bool blocksRaycasts = true;  // false: nothing here takes the pointer
    bool interactable = true;    // false: buttons and sliders here are off
    bool clipped = false;        // true: only `clip` shows (canvas-world units, axis-aligned)
    Rect clip;
};

void VisitCanvasTree(Canvas& canvas, const std::function<void(GameObject&, const UiNodeState&)>& visit);

// What the fading groups on and above an object say, without walking a whole tree.
UiNodeState GroupStateOf(const GameObject& object);

}  // namespace engine
