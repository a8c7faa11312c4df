#pragma once
// The pixel size of each picture, by name, as the art provides it. The model needs it only where
// a picture's own proportions matter (an image keeping its aspect, an image's natural size);
// everything else is sized in world or canvas units.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

class SpriteCatalog : public WorldService {
  public:
    explicit SpriteCatalog(World&) {}

    // A size that is not positive in both directions is ignored.
    void Register(const std::string& name, Vec2 pixelSize);
    std::optional<Vec2> PixelSize(const std::string& name) const;
    bool Contains(const std::string& name) const { return sizes_.count(name) > 0; }

  private:
    std::unordered_map<std::string, Vec2> sizes_;
};

}  // namespace engine
