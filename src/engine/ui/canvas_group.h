#pragma once
// Fades and locks a whole branch of the UI: the alpha multiplies the opacity of everything below,
// `interactable` false switches off every button and slider below, and with `blocksRaycasts` false
// (or at alpha 0) nothing below takes the pointer. Groups above count too, up to one that ignores
// its parents.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

  private:
    float alpha_ = 1;
};

}  // namespace engine
