#pragma once
// The game in a desktop window: a resizable portrait window with the play field letterboxed in
// it, the mouse as the player's finger, a frame cap, F11 for fullscreen, and the window's place
// remembered in the preferences. Each pass of the loop handles the desktop's events, then steps
// one game frame (drawn in the frame's render stage) and shows it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/render/letterbox.h"
#include "app/window/advert_screen.h"
#include "app/window/window_lifecycle.h"
#include "engine/core/signal.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class World;
}
namespace platform {
class Preferences;
}

namespace app {

class SceneRenderer;

struct WindowOptions {
    std::string title = "carmerge";
    int width = 540, height = 960;  // before the remembered size, and fitted to the display
    bool capFrameRate = true;       // off only for tests that run the loop flat out
    bool paintAllSprites = true;    // paint the whole catalogue from the start, in the background
    platform::Preferences* preferences = nullptr;  // where the window's place is kept; null: nowhere
    platform::DemoAdNetwork* adverts = nullptr;    // whose adverts cover the game while they show
    // When the game started, for the log line that says how long the first frame took.
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

#ifdef CARMERGE_DEVELOPMENT_BUILD
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif

// Preference keys of the window's remembered place (in window points).
inline constexpr const char* kWindowXKey = "Window.X";
inline constexpr const char* kWindowYKey = "Window.Y";
inline constexpr const char* kWindowWidthKey = "Window.Width";
inline constexpr const char* kWindowHeightKey = "Window.Height";
// 1 while the window is fullscreen, so it comes back that way; the size above stays the windowed one.
inline constexpr const char* kWindowFullscreenKey = "Window.Fullscreen";

class GameWindow {
  public:
    static constexpr int kMinimumWidth = 180, kMinimumHeight = 320;

    // Needs SDL's video subsystem; `ok()` says whether the window and its renderer opened.
    GameWindow(engine::World& world, const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return window_ && renderer_ && scene_; }
    const std::string& error() const { return error_; }

    // One pass of the loop. False once the window has been closed (after `onClose`) or the game
    // has asked to quit.
    bool RunOnce();
    void Run();

    // Puts a window event into SDL's queue, as the desktop would.
    void PostWindowEvent(WindowEvent event);
    // The same for the left mouse button going down or up at a window point.
    void PostMouseButton(int x, int y, bool pressed);
    // And for the mouse wheel turned by `notches` (positive away from the player) at a window point.
    void PostMouseWheel(int x, int y, float notches);
    void ToggleFullscreen();

    // Called once when the player closes the window, before the loop ends.
    std::function<void()> onClose;
    // Development builds: the key that puts the test panel into the scene (F9).
    std::function<void()> onTestPanelKey;

    const WindowLifecycle& lifecycle() const { return lifecycle_; }
    Letterbox letterbox() const { return letterbox_; }
    std::int64_t framesStepped() const { return framesStepped_; }
    // Frames actually drawn and shown: fewer than stepped while nothing on screen changes.
    std::int64_t framesShown() const { return framesShown_; }
    bool fullscreen() const;

  private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    // What a key means to the game (the keyboard service) and, in development builds, the test keys.
    void PressKey(int sdlKey);
    void UpdateLetterbox();
    engine::Vec2 MouseToField(int x, int y) const;
    bool InField(engine::Vec2 point) const;
    void ReleasePointer();
    void DrawFrame();
    void RememberPlace();
    void PlaceFromPreferences(int& x, int& y, int& width, int& height) const;
    void WaitForFrameCap(std::uint64_t frameStart);

    engine::World& world_;
    WindowOptions options_;
    WindowLifecycle lifecycle_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    AdvertScreen adverts_;
    std::string error_;
    bool ownsVideo_ = false;

    Letterbox letterbox_;
    float pixelsPerPoint_ = 1;  // renderer pixels per window point (more than 1 on a high-density screen)
    bool pointerHeld_ = false;
    engine::Vec2 lastPointer_;
    std::uint64_t lastFrameCounter_ = 0;
    std::int64_t framesStepped_ = 0;
    std::int64_t framesShown_ = 0;
    bool redrawNeeded_ = true;
    bool fullscreenWanted_ = false;               // asked for, whatever the desktop has done about it yet
    int windowedWidth_ = 0, windowedHeight_ = 0;  // to go back to from fullscreen
    bool presentPending_ = false;
    bool closed_ = false;
    bool screenSaverOff_ = false;
    engine::Connection renderStage_;
};

}  // namespace app
