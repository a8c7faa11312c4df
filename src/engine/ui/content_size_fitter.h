#pragma once
// Sizes its own rectangle to what its content needs (a scroll list's content growing with its
// rows), along either axis, before the rectangle is placed in the layout pass.
#include "engine/core/change_count.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
  public:
    LayoutField<FitMode> horizontalFit = FitMode::Unconstrained;
    LayoutField<FitMode> verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& self);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
