#include "engine/ui/canvas_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The buttons below take their tints again.
void CanvasGroup::OnEnable() {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->MarkLayoutDirty();
}
void CanvasGroup::OnDisable() {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->MarkLayoutDirty();
}

}  // namespace engine
