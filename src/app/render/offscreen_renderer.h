#pragma once
// Pictures of a world without a display: SDL's software renderer drawing into a plain XRGB8888
// surface (no video or audio subsystem is needed). Screenshots and picture tests go through it,
// so the same frame always gives the same pixels.
#include <memory>
#include <string>

#include "app/art/image.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class World;
}
namespace platform {
class DemoAdNetwork;
}

namespace app {

class SceneRenderer;

class OffscreenRenderer {
  public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return scene_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SceneRenderer& scene() { return *scene_; }

    // Draws the world as it is now; its Screen becomes this picture's size. An advert of `ads`
    // on screen covers it, as in the window.
    void Draw(engine::World& world);
    void ShowAdvertsOf(platform::DemoAdNetwork* ads) { ads_ = ads; }
    // The last drawn picture, opaque RGBA8.
    art::Image Capture() const;
    // Writes the last drawn picture as PNG; false with the reason in `error`.
    bool SavePng(const std::string& path, std::string& error) const;

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    platform::DemoAdNetwork* ads_ = nullptr;
    std::string error_;
};

// Renders the world's current frame at the reference portrait size and writes it to a PNG file.
bool SaveScreenshot(engine::World& world, OffscreenRenderer& renderer, const std::string& path,
                    std::string& error);

}  // namespace app
