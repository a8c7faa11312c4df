#pragma once
// Fills chosen pools on its first frame, so the first laps and merges make no new objects.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace game {

class PoolPreloader : public engine::Component {
  public:
    std::vector<engine::TemplateRef> objectsToPreload;
    std::vector<int> objectPreloadCounts;  // one per template, same order

    void Start() override;
};

}  // namespace game
