#include "app/window/game_window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "app/art/art_cache.h"
#include "app/art/sprite_catalogue.h"
#include "app/art/sprite_painting.h"
#include "app/render/scene_renderer.h"
#include "app/render/sdl_ptr.h"
#include "app/render/sprite_textures.h"
#include "app/window/window_renderer.h"
#include "engine/core/log.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/wheel_scroll.h"
#include "platform/preferences.h"

namespace app {
namespace {

// Room for the title bar and the desktop's panels when the default size is fitted to a display.
constexpr int kDesktopMargin = 64;

SDL_WindowEventID ToSdl(WindowEvent event) {
    switch (event) {
        case WindowEvent::Shown:
            return SDL_WINDOWEVENT_SHOWN;
        case WindowEvent::Hidden:
            return SDL_WINDOWEVENT_HIDDEN;
        case WindowEvent::Minimized:
            return SDL_WINDOWEVENT_MINIMIZED;
        case WindowEvent::Maximized:
            return SDL_WINDOWEVENT_MAXIMIZED;
        case WindowEvent::Restored:
            return SDL_WINDOWEVENT_RESTORED;
        case WindowEvent::FocusGained:
            return SDL_WINDOWEVENT_FOCUS_GAINED;
        case WindowEvent::FocusLost:
            return SDL_WINDOWEVENT_FOCUS_LOST;
        case WindowEvent::CloseRequested:
            return SDL_WINDOWEVENT_CLOSE;
    }
    return SDL_WINDOWEVENT_NONE;
}

bool FromSdl(Uint8 id, WindowEvent& out) {
    switch (id) {
        case SDL_WINDOWEVENT_SHOWN:
            out = WindowEvent::Shown;
            return true;
        case SDL_WINDOWEVENT_HIDDEN:
            out = WindowEvent::Hidden;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            out = WindowEvent::Minimized;
            return true;
        case SDL_WINDOWEVENT_MAXIMIZED:
            out = WindowEvent::Maximized;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            out = WindowEvent::Restored;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out = WindowEvent::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out = WindowEvent::FocusLost;
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            out = WindowEvent::CloseRequested;
            return true;
        default:
            return false;
    }
}

// The display's usable area, or none when SDL cannot say.
bool UsableBounds(int display, SDL_Rect& out) {
    return SDL_GetDisplayUsableBounds(display, &out) == 0;
}

bool OnSomeDisplay(int x, int y, int width, int height) {
    // At least a good part of the window (its title bar area) must be on a display.
    SDL_Rect window{x, y, width, std::min(height, 64)};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, overlap;
        if (UsableBounds(i, bounds) && SDL_IntersectRect(&window, &bounds, &overlap) && overlap.w >= 64 &&
            overlap.h >= 16)
            return true;
    }
    return false;
}

}  // namespace

GameWindow::GameWindow(engine::World& world, const WindowOptions& options)
    : world_(world), options_(options), lifecycle_(world), adverts_(options.adverts) {
    // The art is taken from the cache (or painted) on worker threads while SDL opens the window and
    // its renderer, and on while the first frames are drawn; a frame waits only for what it shows.
    std::unique_ptr<art::SpritePainting> painting;
    if (options.paintAllSprites)
        painting = std::make_unique<art::SpritePainting>(art::SpriteNames(),
                                                         art::ArtCache(art::ArtCache::DefaultRoot()));
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("cannot open a window: ") + SDL_GetError();
            return;
        }
        ownsVideo_ = true;
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int width = std::max(options.width, kMinimumWidth), height = std::max(options.height, kMinimumHeight);
    PlaceFromPreferences(x, y, width, height);
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (options.preferences && options.preferences->GetInt(kWindowFullscreenKey) == 1) ToggleFullscreen();
    WindowRenderer chosen = CreateWindowRenderer(window_);
    renderer_ = chosen.renderer;
    if (!renderer_) {
        error_ = "cannot draw in the window: " + chosen.description;
        return;
    }
    engine::Log::Info("carmerge: drawing with " + chosen.description);
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    if (painting) scene_->textures().Adopt(std::move(painting));
    // Shown only now: making an OpenGL renderer may remake the window, which would otherwise
    // flicker it hidden and shown again and send the game to the background and back.
    SDL_ShowWindow(window_);
    UpdateLetterbox();
    renderStage_ = world_.stage(engine::Stage::Render).Subscribe([this] { DrawFrame(); });
    lastFrameCounter_ = SDL_GetPerformanceCounter();
}

GameWindow::~GameWindow() {
    renderStage_.Disconnect();
    if (screenSaverOff_) SDL_EnableScreenSaver();
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::PlaceFromPreferences(int& x, int& y, int& width, int& height) const {
    SDL_Rect usable;
    bool knowsDisplay = UsableBounds(0, usable);
    // The default size shrinks to fit a small display, keeping the field's shape.
    if (knowsDisplay && usable.h > kMinimumHeight && height > usable.h - kDesktopMargin) {
        height = std::max(kMinimumHeight, usable.h - kDesktopMargin);
        width = std::max(kMinimumWidth, height * kFieldAspectWidth / kFieldAspectHeight);
    }
    platform::Preferences* prefs = options_.preferences;
    if (!prefs || !prefs->HasKey(kWindowWidthKey) || !prefs->HasKey(kWindowHeightKey)) return;
    int w = prefs->GetInt(kWindowWidthKey), h = prefs->GetInt(kWindowHeightKey);
    constexpr int kLargest = 16384;
    if (w >= kMinimumWidth && h >= kMinimumHeight && w <= kLargest && h <= kLargest) {
        width = w;
        height = h;
    }
    // A size kept on a larger monitor, too large for this one, shrinks to fit it in its own shape
    // and opens in the middle: at the old size the buy button and the shop would lie below the
    // screen's edge. A size that fits stays as the player left it.
    if (knowsDisplay && (width > usable.w || height > usable.h) && usable.w >= kMinimumWidth &&
        usable.h - kDesktopMargin >= kMinimumHeight) {
        double fit = std::min(static_cast<double>(usable.w) / width,
                              static_cast<double>(usable.h - kDesktopMargin) / height);
        width = std::max(kMinimumWidth, static_cast<int>(width * fit));
        height = std::max(kMinimumHeight, static_cast<int>(height * fit));
        return;
    }
    if (prefs->HasKey(kWindowXKey) && prefs->HasKey(kWindowYKey)) {
        int px = prefs->GetInt(kWindowXKey), py = prefs->GetInt(kWindowYKey);
        // A display that has gone since the last run must not leave the window out of sight.
        if (OnSomeDisplay(px, py, width, height)) {
            x = px;
            y = py;
        }
    }
}

void GameWindow::RememberPlace() {
    platform::Preferences* prefs = options_.preferences;
    if (!prefs || !window_ || fullscreenWanted_) return;
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED |
                 SDL_WINDOW_MAXIMIZED | SDL_WINDOW_HIDDEN))
        return;  // only the ordinary window's place is worth coming back to
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // X11 window managers place a new window's frame where asked but report where its inside is:
    // keeping the inside's place would move the window down by its title bar on every run.
    const char* driver = SDL_GetCurrentVideoDriver();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (driver && std::string_view(driver) == "x11" &&
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        x -= left;
        y -= top;
    }
    if (w < kMinimumWidth || h < kMinimumHeight) return;
    auto set = [prefs](const char* key, int value) {
        if (!prefs->HasKey(key) || prefs->GetInt(key) != value) prefs->SetInt(key, value);
    };
    set(kWindowXKey, x);
    set(kWindowYKey, y);
    set(kWindowWidthKey, w);
    set(kWindowHeightKey, h);
}

bool GameWindow::fullscreen() const {
    return window_ &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void GameWindow::ToggleFullscreen() {
    if (!window_) return;
    bool leaving = fullscreenWanted_ || fullscreen();
    // The windowed place is kept before the switch; the desktop's answers to it (moves and resizes
    // to the whole screen) arrive later and must not overwrite it.
    if (!leaving) {
        RememberPlace();
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    }
    fullscreenWanted_ = !leaving;
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log::Warning(std::string("carmerge: cannot switch fullscreen: ") + SDL_GetError());
        fullscreenWanted_ = fullscreen();
    } else if (leaving && windowedWidth_ >= kMinimumWidth && windowedHeight_ >= kMinimumHeight) {
        // Not every desktop gives the old size back by itself (the place it does).
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    }
    if (platform::Preferences* prefs = options_.preferences;
        prefs && prefs->GetInt(kWindowFullscreenKey) != (fullscreenWanted_ ? 1 : 0))
        prefs->SetInt(kWindowFullscreenKey, fullscreenWanted_ ? 1 : 0);
    UpdateLetterbox();
    redrawNeeded_ = true;
}

void GameWindow::UpdateLetterbox() {
    int outW = 1, outH = 1, winW = 1, winH = 1;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    pixelsPerPoint_ = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1;
    letterbox_ = FitField(outW, outH);
    world_.Service<engine::Screen>().SetSize(letterbox_.width, letterbox_.height);
}

engine::Vec2 GameWindow::MouseToField(int x, int y) const {
    engine::Vec2 pixel{(static_cast<float>(x) + 0.5f) * pixelsPerPoint_,
                       (static_cast<float>(y) + 0.5f) * pixelsPerPoint_};
    return letterbox_.WindowToField(pixel);
}

bool GameWindow::InField(engine::Vec2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(letterbox_.width) &&
           point.y < static_cast<float>(letterbox_.height);
}

void GameWindow::ReleasePointer() {
    if (!pointerHeld_) return;
    pointerHeld_ = false;
    world_.Service<engine::PointerInput>().Release(lastPointer_);
}

void GameWindow::PostWindowEvent(WindowEvent event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.window.event = static_cast<Uint8>(ToSdl(event));
    SDL_PushEvent(&e);
}

void GameWindow::PostMouseButton(int x, int y, bool pressed) {
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void GameWindow::PostMouseWheel(int x, int y, float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    SDL_PushEvent(&e);
}

void GameWindow::HandleWindowEvent(const SDL_Event& event) {
    if (event.window.windowID != SDL_GetWindowID(window_)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateLetterbox();
            RememberPlace();
            redrawNeeded_ = true;
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            redrawNeeded_ = true;  // the desktop lost what the window showed
            return;
        case SDL_WINDOWEVENT_MOVED:
            RememberPlace();
            return;
        case SDL_WINDOWEVENT_LEAVE:
            // Without a mouse capture the release may happen outside, where the window never hears it.
            if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MOUSE_CAPTURE)) ReleasePointer();
            return;
        default:
            break;
    }
    WindowEvent mapped;
    if (!FromSdl(event.window.event, mapped)) return;
    if (mapped == WindowEvent::FocusLost || mapped == WindowEvent::Minimized ||
        mapped == WindowEvent::Hidden || mapped == WindowEvent::CloseRequested)
        ReleasePointer();
    if (mapped == WindowEvent::CloseRequested) RememberPlace();
    bool wasBackground = lifecycle_.inBackground();
    lifecycle_.Handle(mapped);
    // Time in the background is not a long frame: the game hears of it through the pause notices.
    if (wasBackground && !lifecycle_.inBackground()) {
        lastFrameCounter_ = SDL_GetPerformanceCounter();
        redrawNeeded_ = true;
    }
}

void GameWindow::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RememberPlace();
            lifecycle_.Handle(WindowEvent::CloseRequested);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_RENDER_TARGETS_RESET:
            redrawNeeded_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            engine::Log::Warning(
                "carmerge: the graphics device was reset; pictures may be missing until restart");
            redrawNeeded_ = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                ToggleFullscreen();
            else if (event.key.keysym.sym == SDLK_ESCAPE && (fullscreenWanted_ || fullscreen()))
                ToggleFullscreen();
            if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE) PressKey(event.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            world_.Service<engine::Keyboard>().Type(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || lifecycle_.inBackground()) break;
            {
                engine::Vec2 point = MouseToField(event.button.x, event.button.y);
                // A press on the bars beside the field touches nothing.
                if (!InField(point)) break;
                if (adverts_.TakePress(point, letterbox_)) break;
                pointerHeld_ = true;
                lastPointer_ = point;
                world_.Service<engine::PointerInput>().Press(point);
            }
            break;
        case SDL_MOUSEMOTION:
            if (!pointerHeld_) break;
            lastPointer_ = MouseToField(event.motion.x, event.motion.y);
            world_.Service<engine::PointerInput>().MoveTo(lastPointer_);
            break;
        case SDL_MOUSEWHEEL:
            if (lifecycle_.inBackground() || adverts_.Showing()) break;
            {
                engine::Vec2 point = MouseToField(event.wheel.mouseX, event.wheel.mouseY);
                if (!InField(point)) break;
                // Precise amounts, so a touchpad's small steps scroll smoothly too.
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                engine::ScrollWheelAt(world_, point,
                                      {flip * event.wheel.preciseX, flip * event.wheel.preciseY});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pointerHeld_) break;
            lastPointer_ = MouseToField(event.button.x, event.button.y);
            ReleasePointer();
            break;
        default:
            break;
    }
}

void GameWindow::PressKey(int sdlKey) {
    engine::Keyboard& keyboard = world_.Service<engine::Keyboard>();
    switch (sdlKey) {
        case SDLK_SPACE:
            keyboard.Press(engine::Key::Space);
            break;
        case SDLK_BACKSPACE:
            keyboard.Press(engine::Key::Backspace);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            keyboard.Press(engine::Key::Enter);
            break;
        case SDLK_ESCAPE:
            keyboard.Press(engine::Key::Escape);
            break;
        case SDLK_F9:
            keyboard.Press(engine::Key::F9);
            if (kDevelopmentBuild && onTestPanelKey) onTestPanelKey();
            break;
        default:
            break;
    }
}

void GameWindow::DrawFrame() {
    // An idle game whose picture has not changed is not drawn again: the window keeps showing it.
    if (adverts_.Changed()) redrawNeeded_ = true;
    if (!scene_->Prepare(world_, redrawNeeded_)) return;
    redrawNeeded_ = false;
    presentPending_ = true;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars beside the field
    SDL_Rect field{letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height};
    SDL_RenderSetViewport(renderer_, &field);
    scene_->DrawPrepared();
    adverts_.Draw(renderer_, scene_->texts(), letterbox_);
}

void GameWindow::WaitForFrameCap(std::uint64_t frameStart) {
    if (!options_.capFrameRate) return;
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double budget = 1.0 / lifecycle_.framesPerSecond();
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
}

bool GameWindow::RunOnce() {
    if (!ok() || closed_) return false;
    std::uint64_t frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);

    if (lifecycle_.closeRequested()) {
        closed_ = true;
        if (onClose) onClose();
        return false;
    }
    if (world_.application().quitRequested) return false;

    if (!lifecycle_.stepsFrames()) {
        // In the background: no game frames, just wait for the desktop to say something.
        if (options_.capFrameRate) SDL_WaitEventTimeout(nullptr, 100);
        return true;
    }
    bool keepAwake = world_.application().screenNeverSleeps;
    if (keepAwake != screenSaverOff_) {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        screenSaverOff_ = keepAwake;
    }
    std::uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - lastFrameCounter_) /
                                  static_cast<double>(SDL_GetPerformanceFrequency()));
    lastFrameCounter_ = now;
    UpdateLetterbox();
    // A finger on the game when an advert comes up is lifted: the advert takes every press.
    if (pointerHeld_ && adverts_.Showing()) ReleasePointer();
    // Real time passes in; the world clamps a stalled frame to its maximum frame time.
    world_.Step(dt);
    ++framesStepped_;
    if (presentPending_) {
        SDL_RenderPresent(renderer_);
        presentPending_ = false;
        if (++framesShown_ == 1) {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                            options_.startedAt);
            engine::Log::Info("carmerge: first frame shown " + std::to_string(ms.count()) +
                              " ms after start");
        }
    }
    WaitForFrameCap(frameStart);
    return !world_.application().quitRequested;
}

void GameWindow::Run() {
    while (RunOnce()) {
    }
}

}  // namespace app
