#include "app/window/window_renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>

#include <array>
#include <cstdlib>

namespace app {
namespace {

// Why OpenGL cannot reach a graphics card from here, or empty when it may. Asking the X server
// which extensions it has costs one round trip; loading OpenGL to find out costs a good hundred
// milliseconds. Without DRI3, DRI2 or NVIDIA's own extension, OpenGL can only rasterise on the
// processor.
std::string NoGraphicsCard(SDL_Window* window) {
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        forced && *forced && std::string_view(forced) != "0")
        return "LIBGL_ALWAYS_SOFTWARE is set";
#if defined(SDL_VIDEO_DRIVER_X11) && defined(CARMERGE_HAVE_X11)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display)
        return {};
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(wm.info.x11.display, extension, &opcode, &event, &error)) return {};
    }
    return "the X server offers no direct rendering";
#else
    (void)window;
    return {};
#endif
}

// The software renderer drawing straight into the window. Left to itself SDL would first open
// OpenGL to judge whether to put the window's pixels through it.
SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // SDL_FRAMEBUFFER_ACCELERATION still wins
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// GL_RENDERER of an OpenGL renderer (its context is current), else empty.
std::string OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl")
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

}  // namespace

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 3> kNames = {"llvmpipe", "softpipe", "Software Rasterizer"};
    for (std::string_view name : kNames)
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

WindowRenderer CreateWindowRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool chosen = asked && *asked;
    std::string reason = chosen ? std::string("SDL_RENDER_DRIVER is ") + asked : NoGraphicsCard(window);
    SDL_Renderer* renderer = nullptr;
    if (chosen ? SDL_strcasecmp(asked, "software") == 0 : !reason.empty()) {
        renderer = SoftwareRenderer(window);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        std::string gl = renderer ? OpenGlRendererName(renderer) : "";
        if (!chosen && IsSoftwareRasterizer(gl)) {
            // Found out the slow way; the software renderer still draws for less.
            SDL_DestroyRenderer(renderer);
            renderer = SoftwareRenderer(window);
            reason = "OpenGL here is " + gl;
        } else if (!gl.empty()) {
            reason = gl;
        }
        if (!renderer) renderer = SoftwareRenderer(window);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);  // whatever SDL can give
    if (!renderer) return {nullptr, SDL_GetError()};
    std::string description = "SDL's " + NameOf(renderer) + " renderer";
    if (!reason.empty()) description += " (" + reason + ")";
    return {renderer, description};
}

}  // namespace app
