#pragma once
// Clips everything below it to its own rectangle, for drawing and for the pointer (the viewport of
// a scroll list).
#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
