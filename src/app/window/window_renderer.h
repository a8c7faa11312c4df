#pragma once
// The SDL renderer the game's window draws with. OpenGL where a graphics card provides it. Where
// the only OpenGL is a software rasteriser (a virtual X server, a machine without a graphics
// card), SDL's own software renderer instead: it opens in well under a millisecond where OpenGL
// takes a good hundred, draws the busy field for half the processor time, and its pictures are the
// screenshots' own. A renderer named in SDL_RENDER_DRIVER is taken as it is.
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace app {

// True for the names OpenGL's software rasterisers give as GL_RENDERER (Mesa's llvmpipe,
// softpipe and swrast).
bool IsSoftwareRasterizer(std::string_view glRenderer);

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;  // null when none opened; `description` then says why
    std::string description;           // which renderer, and why, for the log
};

WindowRenderer CreateWindowRenderer(SDL_Window* window);

}  // namespace app
