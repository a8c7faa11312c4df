#pragma once
// The area manager as the second start-up scene holds it: the manager with the list of areas, the
// area row (one button per area, each with its badge) and the loading screen, all kept across scene
// loads.
#include <string>
#include <vector>

#include "scenes/area_data.h"

namespace engine {
class World;
}

namespace scenes {

// The name of area button N, as the protocol finds it.
std::string AreaButtonName(int area);

void BuildLevelManager(engine::World& world, const std::vector<AreaData>& areas);

}  // namespace scenes
