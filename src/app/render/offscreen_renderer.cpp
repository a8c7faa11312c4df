/*
 * Renders a world into a surface in memory and hands the pixels out as an image or a PNG file. The
 * constructor makes the surface, the software renderer and the scene renderer, each resting on the
 * one before; a failure leaves the scene renderer null, which ok() reports, and the reason in
 * error_. Capture and SavePng only read the surface, so Draw has to come first. SaveScreenshot
 * runs that sequence for one picture.
 */
#include "app/render/offscreen_renderer.h"

#include <SDL_image.h>

#include "app/render/advert_overlay.h"
#include "app/render/scene_renderer.h"
#include "app/render/sdl_ptr.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace app {

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    // XRGB: blending onto an alpha channel would leave it short of opaque.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        error_ = std::string("cannot make a picture surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    scene_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it has to go before the surface does.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(engine::World& world) {
    if (!ok()) return;
    // This comes before the scene is drawn, because layout and field size are taken from Screen.
    // The world keeps this size afterwards.
    world.Service<engine::Screen>().SetSize(width_, height_);
    // A null viewport means the whole surface, which is the play field the advert overlay expects.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    scene_->Draw(world);
    if (auto advert = ads_ ? ads_->OnScreen() : std::nullopt)
        AdvertOverlay(renderer_, scene_->texts()).Draw(*advert, width_, height_);
    // SDL may queue draw calls; presenting flushes them into the surface that Capture and SavePng
    // read.
    SDL_RenderPresent(renderer_);
}

art::Image OffscreenRenderer::Capture() const {
    art::Image image(width_, height_);
    // On failure the caller gets the image as constructed, at full size, with no error reported.
    if (!surface_) return image;
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return image;
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < height_; ++y) {
        // Rows are copied one by one because the two pitches may differ; a pixel takes 4 bytes.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<ptrdiff_t>(width_) * 4,
                  image.data() + static_cast<ptrdiff_t>(y) * image.pitch());
    }
    SDL_UnlockSurface(rgba.get());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            art::Rgba8 p = image.At(x, y);
            // The surface has no alpha channel of its own, so opacity is set outright.
            p.a = 255;
            image.Set(x, y, p);
        }
    return image;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool SaveScreenshot(engine::World& world, OffscreenRenderer& renderer, const std::string& path,
                    std::string& error) {
    if (!renderer.ok()) {
        error = renderer.error();
        return false;
    }
    renderer.Draw(world);
    return renderer.SavePng(path, error);
}

}  // namespace app
