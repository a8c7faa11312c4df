#pragma once
// A value between a minimum and a maximum, shown by stretching a fill rectangle (and moving a
// handle) across the slider; dragged by the pointer when interactable. The value is always kept
// within the range, and on whole numbers when asked.
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or the rounding re-fits the value (and reports it when it changes).
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    // Reports a change through onValueChanged.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    UiEvent<float> onValueChanged;

    // Puts the fill and the handle where the value says (the layout pass does this each frame).
    void UpdateVisuals();

    void OnEnable() override { UpdateVisuals(); }

  protected:
    void Pressed(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;

  private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 screenPoint);
    bool horizontal() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    }
    bool reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
