/*
 * Keeps a number inside a range, shows it through anchors, and turns a pointer position back into
 * the number. Changes of the value go through Set, which constrains it, stops if nothing changed,
 * and otherwise updates the visuals and notifies. A press or drag runs through SetFromPointer and
 * SetNormalizedValue into the same Set, so pointer input obeys the same range and rounding as a
 * call from code.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer_event.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetMinValue(float min) {
    min_ = min;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    Set(value_, true);
    // Needed even when the value stays the same, because its place in the range moves: 5 of 0 to
    // 10 sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Constrain(float value) const {
    // The ends may be given in either order. NaN is replaced first, since clamp would let it
    // through.
    float low = std::min(min_, max_), high = std::max(min_, max_);
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    if (wholeNumbers_) {
        // Halves go to the even neighbour; a range without a whole number inside keeps its nearest end.
        value = std::nearbyint(value);
        // Rounding can step outside the range. In 0.4 to 3, the value 0.4 rounds to 0 and is
        // raised to 1; in 0.2 to 0.4 there is no whole number, so 0.3 ends as 0.2.
        if (value < low) value = std::ceil(low) <= high ? std::ceil(low) : low;
        if (value > high) value = std::floor(high) >= low ? std::floor(high) : high;
    }
    return value;
}

void Slider::Set(float value, bool notify) {
    float constrained = Constrain(value);
    // A listener that sets the same value again stops here instead of notifying without end.
    if (constrained == value_) return;
    value_ = constrained;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(this, value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    // Holds for a reversed range too: 8 between a minimum of 10 and a maximum of 0 gives -2 / -10
    // = 0.2.
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(min_, max_, Clamp01(normalized)));
}

void Slider::UpdateVisuals() {
    float at = reversed() ? 1 - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 min{0, 0}, max{1, 1};
        // One edge of the fill moves and the other three stay at the parent's edges. RightToLeft
        // at 0.3 gives at = 0.7, so the fill spans 0.7 to 1.
        float& end = horizontal() ? (reversed() ? min.x : max.x) : (reversed() ? min.y : max.y);
        end = at;
        if (fill->anchorMin() != min || fill->anchorMax() != max) fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        // Starts from the present anchors so that those across the slider are kept.
        Vec2 min = handle->anchorMin(), max = handle->anchorMax();
        Axis axis = horizontal() ? Axis::Horizontal : Axis::Vertical;
        AlongRef(min, axis) = at;
        AlongRef(max, axis) = at;
        if (handle->anchorMin() != min || handle->anchorMax() != max) handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    // The area the fill or the handle moves in; the slider's own rectangle when it has neither.
    RectTransform* area = nullptr;
    if (RectTransform* moving = handleRect ? handleRect.get() : fillRect.get()) area = moving->parentRect();
    if (!area) area = &EnsureRectTransform(gameObject());
    Rect r = area->rect();
    Vec2 local = area->ScreenToLocalPoint(screenPoint);
    float t = horizontal() ? (r.width != 0 ? (local.x - r.x) / r.width : 0)
                           : (r.height != 0 ? (local.y - r.y) / r.height : 0);
    t = Clamp01(t);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::Pressed(const PointerEvent& event) {
    SetFromPointer(event.screenPosition);
}
void Slider::Dragged(const PointerEvent& event) {
    SetFromPointer(event.screenPosition);
}

}  // namespace engine
