#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
    return EnsureRectTransform(gameObject());
}

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

}  // namespace engine
