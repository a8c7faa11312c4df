#pragma once
// The painted pictures as textures of one SDL renderer, by sprite name. Pictures come from the
// art catalogue (all at start-up with PaintAll, or each on first use), taken from the cache of
// painted pictures or painted and kept there; a name the catalogue does not know shows the
// placeholder, and pictures made at run time (the track) are added under their own names. A
// picture at hand, or still being painted in the background, becomes a texture when it is first
// drawn, so the first frame waits only for the pictures it shows.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/art/art_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class World;
}
namespace app::art {
class SpritePainting;
}

namespace app {

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class SpriteTextures {
  public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Paints every catalogue picture that has no texture yet (several at once).
    void PaintAll();
    // Takes pictures painted elsewhere (`images[i]` is the picture of `names[i]`).
    void Adopt(const std::vector<std::string>& names, std::vector<art::Image> images);
    // Takes pictures still being painted in the background, each from there when first drawn.
    void Adopt(std::unique_ptr<art::SpritePainting> painting);
    const art::ArtCache& cache() const { return cache_; }
    // The picture of a name, painted now if need be; never null.
    const Picture& Get(const std::string& name);
    // Adds or replaces a picture under a name. An empty image removes it.
    void Put(const std::string& name, const art::Image& image);
    bool Has(const std::string& name) const;

    // A white square for plain quads, and a soft white disc for particles without a picture.
    const Picture& White() const { return white_; }
    const Picture& Dot() const { return dot_; }

  private:
    Picture Upload(const art::Image& image);

    SDL_Renderer* renderer_;
    art::ArtCache cache_{art::ArtCache::DefaultRoot()};
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, art::Image> waiting_;  // at hand, not yet drawn
    std::unique_ptr<art::SpritePainting> painting_;        // still being painted, not yet drawn
    std::vector<SDL_Texture*> owned_;
    Picture placeholder_, white_, dot_;
};

// Tells the world's sprite catalog the pixel size of every catalogue picture, so images that keep
// their aspect or take their natural size lay out the same with or without a window.
void RegisterArtSizes(engine::World& world);

}  // namespace app
