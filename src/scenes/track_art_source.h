#pragma once
// The shape of a track for whoever paints it: the closed loop of race points and the track's
// width. The window's renderer paints the track picture from it when the scene loads and fits
// the sprite renderer on the same object to the picture.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace scenes {

class TrackArtSource : public engine::Component {
  public:
    std::vector<engine::Vec2> loop;
    float width = 0.7f;
    std::string sprite = "track";  // the name the painted picture is registered under
    // The paint: asphalt and the two colours of the kerb blocks.
    engine::Color asphalt{75 / 255.0f, 80 / 255.0f, 91 / 255.0f, 1};
    engine::Color kerb{226 / 255.0f, 65 / 255.0f, 61 / 255.0f, 1};
    engine::Color kerbAlt{244 / 255.0f, 244 / 255.0f, 240 / 255.0f, 1};
};

}  // namespace scenes
