/*
 * Moves pictures between `Image` objects and PNG files by way of SDL surfaces. Saving wraps the
 * image's own memory in a surface, while loading converts the decoded picture to one pixel layout
 * and copies it row by row into a new image. Both functions log a failure and report it through
 * their result, and free each surface they made before returning.
 */
#include "app/art/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"

namespace app::art {

bool SavePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        engine::Log::Error("Cannot save an empty image to " + path);
        return false;
    }
    // The surface borrows the pixels; RGBA32 names the byte order R, G, B, A on any machine.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                           image.height(), 32, image.pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Log::Error(std::string("Cannot wrap the image for saving: ") + SDL_GetError());
        return false;
    }
    int result = IMG_SavePNG(surface, path.c_str());
    // Frees only the wrapper, as the pixels still belong to `image`. Doing it before the result is
    // checked covers success and failure alike.
    SDL_FreeSurface(surface);
    if (result != 0) {
        engine::Log::Error("Cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

Image LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        engine::Log::Error("Cannot load " + path + ": " + SDL_GetError());
        return {};
    }
    // A PNG may decode to a palette or to three bytes per pixel; the copy below counts on exactly
    // four, in R, G, B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        engine::Log::Error("Cannot read the pixels of " + path + ": " + SDL_GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so rows are stepped by `pitch` but only `w * 4` bytes of
        // each are copied.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<size_t>(rgba->w) * 4,
                  image.data() + static_cast<size_t>(y) * image.pitch());
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace app::art
