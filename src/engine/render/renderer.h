#pragma once
// What every world renderer (sprite, trail, particles) shares: where it sorts when drawn.
#include <string>

#include "engine/core/change_count.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer : public Component {
  public:
    Watched<std::string> sortingLayerName = std::string(SortingLayers::kDefault);
    Watched<int> sortingOrder = 0;  // within the layer, higher is drawn later (on top)
};

}  // namespace engine
