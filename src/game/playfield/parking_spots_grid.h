#pragma once
// The layout of the parking rows: the grid grows a row at a time, and every unlock pops all the
// spots in again, smaller in full rows.
#include <vector>

#include "engine/scene/scene_singleton.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class ParkingSpotsGrid : public engine::SceneSingleton<ParkingSpotsGrid> {
  public:
    // Spots of a full row are drawn at this size; spots of a row still filling up at 1.
    static constexpr float kFullRowScale = 0.75f;

    std::vector<engine::Ref<engine::GameObject>> parkingSpotRows;  // each holds three spots first
    engine::Ref<engine::RectTransform> rectTransform;

    void CheckVerticalTileCount();
    void CheckHorizontalTileCount();
    int GetActiveChildCountRow(int row) const;

    void OnAwake() override;
};

}  // namespace game
