#pragma once
// Paints the race track of a scene when the renderer first meets it: every TrackArtSource whose
// picture this renderer does not have yet gets one, painted from its race points, registered
// under the source's sprite name, and its sprite renderer is fitted to the picture (sprite, size
// and the object placed at the picture's top-left corner).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class World;
}
namespace scenes {
class TrackArtSource;
}

namespace app {

class SpriteTextures;

class TrackPainter {
  public:
    // Picture pixels per world unit: twice what the main camera shows on the reference screen,
    // like the rest of the art.
    static float PixelsPerUnit(engine::World& world);

    // Returns how many tracks it painted.
    int Update(engine::World& world, SpriteTextures& textures);

  private:
    struct Painted {
        std::vector<engine::Vec2> loop;
        float width = 0;
        engine::Color asphalt, kerb, kerbAlt;
        float pixelsPerUnit = 0;
        engine::Vec2 origin, worldSize;
        bool failed = false;  // too few race points: warned once, nothing to draw
    };
    void Fit(scenes::TrackArtSource& source, const Painted& painted);

    std::unordered_map<std::string, Painted> painted_;
};

}  // namespace app
