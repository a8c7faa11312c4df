/*
 * Answers what a layout asks about one child: whether it takes part, and how much room it wants
 * along an axis. The sizes come in two layers, first what the object's content offers, then what
 * an enabled LayoutElement sets on top. Enabling or disabling a LayoutElement marks the rectangle
 * for layout, since either can change these answers.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace engine {

void LayoutElement::OnEnable() {
    EnsureRectTransform(gameObject()).MarkLayoutDirty();
}
void LayoutElement::OnDisable() {
    // An object being torn down may have lost its rectangle already; none is made for it then.
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

bool TakesPartInLayout(const RectTransform& rect) {
    const GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy() || object.destroyRequested()) return false;
    auto* element = object.GetComponent<LayoutElement>();
    return !(element && element->enabled() && element->ignoreLayout);
}

LayoutSizes GetLayoutSizes(RectTransform& rect, Axis axis) {
    GameObject& object = rect.gameObject();
    LayoutSizes sizes;
    // An enabled group wins over an image on the same object, so its picture does not add to the
    // size; with the group disabled the image counts again.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
        sizes = group->Measure(rect, axis);
    } else if (auto* image = object.GetComponent<Image>(); image && image->enabled()) {
        if (auto native = image->NativeSize()) sizes.preferred = Along(*native, axis);
    }
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->enabled()) {
        bool across = axis == Axis::Horizontal;
        float min = across ? element->minWidth : element->minHeight;
        float preferred = across ? element->preferredWidth : element->preferredHeight;
        float flexible = across ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // Keeps preferred from falling below min: a minimum of 80 over an image 50 wide gives a
    // preferred width of 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

}  // namespace engine
