#pragma once
// Fades and locks a whole branch of the UI: the alpha multiplies the opacity of everything below,
// `interactable` false switches off every button and slider below, and with `blocksRaycasts` false
// (or at alpha 0) nothing below takes the pointer. Groups above count too, up to one that ignores
// its parents.
#include "engine/core/change_count.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) {
        alpha = Clamp01(alpha);
        if (alpha == alpha_) return;
        alpha_ = alpha;
        ChangeCount::Visible();
    }

    // The tints of the buttons below follow these.
    LayoutField<bool> interactable = true;
    LayoutField<bool> blocksRaycasts = true;
    LayoutField<bool> ignoreParentGroups = false;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float alpha_ = 1;
};

}  // namespace engine
