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
};

}  // namespace scenes
