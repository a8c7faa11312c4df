#include "engine/ui/content_size_fitter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    EnsureRectTransform(gameObject()).MarkLayoutDirty();
}
void ContentSizeFitter::OnDisable() {
    // An object being torn down may have lost its rectangle already; none is made for it then.
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

void ContentSizeFitter::Fit(RectTransform& self) {
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        LayoutSizes sizes = GetLayoutSizes(self, axis);
        float wanted = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
        if (Along(self.size(), axis) != wanted) self.SetSizeWithCurrentAnchors(axis, wanted);
    }
}

}  // namespace engine
