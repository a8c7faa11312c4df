#pragma once
// What the desktop's window events mean to the game. A phone app is either in front or in the
// background; a desktop window can also be merely unfocused, which here keeps the game playing at
// a lower frame rate. Minimising or hiding the window sends the game to the background, with the
// notices a phone sends (pause, then focus loss), and no game frames run until it comes back.
namespace engine {
class World;
}

namespace app {

enum class WindowEvent {
    Shown,
    Hidden,
    Minimized,
    Maximized,
    Restored,
    FocusGained,
    FocusLost,
    CloseRequested,
};

class WindowLifecycle {
  public:
    static constexpr int kFocusedFramesPerSecond = 60;
    static constexpr int kUnfocusedFramesPerSecond = 15;

    explicit WindowLifecycle(engine::World& world) : world_(world) {}

    void Handle(WindowEvent event);

    bool inBackground() const { return background_; }
    bool focused() const { return focused_; }
    bool closeRequested() const { return closeRequested_; }
    // Game frames run only while the window is on screen.
    bool stepsFrames() const { return !background_ && !closeRequested_; }
    // The frame cap: the game's own target (at most 60) while focused, 15 while merely unfocused.
    int framesPerSecond() const;

  private:
    void GoToBackground();
    void ComeBack();

    engine::World& world_;
    bool background_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
};

const char* WindowEventName(WindowEvent event);

}  // namespace app
