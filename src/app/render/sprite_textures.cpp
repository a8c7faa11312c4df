/*
 * Turns pictures into SDL textures and keeps one entry per name. The pixels come from three
 * places, tried in order when a name is first asked for: images waiting in memory, a background
 * painting still in progress, and painting on the spot through the cache. Whichever serves, the
 * result is stored in pictures_ and later calls return that entry. owned_ lists the textures to
 * destroy, while several names may share the placeholder's texture.
 */
#include "app/render/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/art/image.h"
#include "app/art/sprite_catalogue.h"
#include "app/art/sprite_painting.h"
#include "app/render/sdl_ptr.h"
#include "engine/core/log.h"
#include "engine/render/sprite_catalog.h"

namespace app {
namespace {

art::Image WhiteSquare() {
    art::Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) image.Set(x, y, {255, 255, 255, 255});
    return image;
}

// A disc with a one-pixel soft rim, so small particles stay round when scaled down.
art::Image SoftDisc(int size) {
    art::Image image(size, size);
    float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            // Distance is measured from the pixel's centre. For size 64 the radius is 32: the
            // pixel at x 0, y 31 lies about 31.5 from the middle, so its coverage is 0.496 and its
            // alpha 126, while a corner pixel gets 0.
            float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))});
        }
    return image;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    // The placeholder goes first because Upload falls back to it when a texture cannot be made.
    placeholder_ = Upload(art::PlaceholderImage());
    white_ = Upload(WhiteSquare());
    dot_ = Upload(SoftDisc(64));
}

SpriteTextures::~SpriteTextures() {
    // SDL destroys a renderer's textures along with it, so this object must go before its renderer
    // does.
    for (SDL_Texture* texture : owned_) SDL_DestroyTexture(texture);
}

Picture SpriteTextures::Upload(const art::Image& image) {
    Picture picture{nullptr, image.width(), image.height()};
    if (image.empty()) return picture;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width(), image.height());
    if (!texture) {
        engine::Log::Error(std::string("carmerge: cannot make a texture: ") + SDL_GetError());
        // The shared placeholder is not added to owned_ again, so the destructor destroys it once.
        return placeholder_;
    }
    SDL_UpdateTexture(texture, nullptr, image.data(), image.pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The art is painted at about twice its size on screen: smooth filtering keeps it clean.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    owned_.push_back(texture);
    picture.texture = texture;
    return picture;
}

bool SpriteTextures::Has(const std::string& name) const {
    return pictures_.count(name) > 0 || waiting_.count(name) > 0 || (painting_ && painting_->Has(name));
}

void SpriteTextures::PaintAll() {
    if (painting_) {  // what the background has finished is kept; the rest is painted at once
        for (auto& [name, image] : painting_->TakeFinished()) waiting_.emplace(name, std::move(image));
        // Has also asks painting_, so it must be gone before the loop below, or unfinished
        // pictures would count as present and be left out of the list.
        painting_.reset();
    }
    std::vector<std::string> missing;
    for (const art::SpriteInfo& info : art::SpriteCatalogue())
        if (!Has(info.name)) missing.push_back(info.name);
    Adopt(missing, art::PaintSprites(missing, cache_));
}

void SpriteTextures::Adopt(const std::vector<std::string>& names, std::vector<art::Image> images) {
    // A name already held keeps its picture, and the new image is dropped.
    for (size_t i = 0; i < names.size() && i < images.size(); ++i)
        if (!Has(names[i])) waiting_.emplace(names[i], std::move(images[i]));
}

void SpriteTextures::Adopt(std::unique_ptr<art::SpritePainting> painting) {
    painting_ = std::move(painting);
}

// The reference points into the map: adding other names leaves it valid, but Put on the same name
// erases the entry behind it.
const Picture& SpriteTextures::Get(const std::string& name) {
    auto found = pictures_.find(name);
    if (found != pictures_.end()) return found->second;
    if (auto at = waiting_.find(name); at != waiting_.end()) {
        Picture picture = Upload(at->second);
        waiting_.erase(at);
        return pictures_[name] = picture;
    }
    if (std::optional<art::Image> image = painting_ ? painting_->Take(name) : std::nullopt) {
        Picture picture = Upload(*image);
        if (picture.texture) return pictures_[name] = picture;
    }
    // PaintSprite warns about an unknown name; the placeholder is kept under it so that is once.
    Picture picture = art::FindSprite(name) ? Upload(art::PaintSpriteCached(name, cache_)) : Picture{};
    // An unknown name and an empty painted image both arrive here without a texture; only the
    // unknown name is logged here.
    if (!picture.texture) {
        if (!art::FindSprite(name))
            engine::Log::Warning("No painted sprite named \"" + name + "\"; showing the placeholder");
        picture = placeholder_;
    }
    return pictures_[name] = picture;
}

void SpriteTextures::Put(const std::string& name, const art::Image& image) {
    waiting_.erase(name);
    if (painting_) painting_->Take(name);  // replaced before it was ever drawn
    auto found = pictures_.find(name);
    if (found != pictures_.end()) {
        SDL_Texture* old = found->second.texture;
        auto owned = std::find(owned_.begin(), owned_.end(), old);
        // Other names may show the placeholder too, so its texture has to survive the replacement.
        if (old && owned != owned_.end() && old != placeholder_.texture) {
            SDL_DestroyTexture(old);
            owned_.erase(owned);
        }
        pictures_.erase(found);
    }
    if (image.empty()) return;
    Picture picture = Upload(image);
    if (picture.texture) pictures_[name] = picture;
}

void RegisterArtSizes(engine::World& world) {
    engine::SpriteCatalog& catalog = world.Service<engine::SpriteCatalog>();
    for (const art::SpriteInfo& info : art::SpriteCatalogue())
        catalog.Register(info.name, {static_cast<float>(info.width), static_cast<float>(info.height)});
}

}  // namespace app
