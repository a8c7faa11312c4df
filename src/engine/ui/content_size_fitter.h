#pragma once
// Sizes its own rectangle to what its content needs (a scroll list's content growing with its
// rows), along either axis, before the rectangle is placed in the layout pass.
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& self);
};

}  // namespace engine
