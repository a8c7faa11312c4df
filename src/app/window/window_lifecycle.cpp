/*
 * Folds the desktop's window events into three flags that the window's loop reads to decide
 * whether to step a frame and how long to wait after it. The world hears of a change only when the
 * background flag flips, so repeated or overlapping events send one pair of notices.
 */
#include "app/window/window_lifecycle.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace app {

void WindowLifecycle::Handle(WindowEvent event) {
    switch (event) {
        case WindowEvent::Hidden:
        case WindowEvent::Minimized:
            GoToBackground();
            break;
        case WindowEvent::Shown:
        case WindowEvent::Maximized:
        case WindowEvent::Restored:
            ComeBack();
            break;
        case WindowEvent::FocusGained:
            focused_ = true;
            // Clicking a minimised window's icon may focus it before it says it is shown again.
            ComeBack();
            break;
        case WindowEvent::FocusLost:
            focused_ = false;
            break;
        case WindowEvent::CloseRequested:
            // Nothing clears this flag, and both transitions return early once it is set, so later
            // events send no more pause or focus notices.
            closeRequested_ = true;
            break;
    }
}

int WindowLifecycle::framesPerSecond() const {
    int target = world_.application().targetFrameRate;
    // A target of zero or less means no preference and gives 60, so the result is at least 1 and
    // can be divided by. A target of 30 gives 30 focused and 15 unfocused; 10 stays 10 in both.
    int fps = target > 0 ? std::min(target, kFocusedFramesPerSecond) : kFocusedFramesPerSecond;
    return focused_ ? fps : std::min(fps, kUnfocusedFramesPerSecond);
}

void WindowLifecycle::GoToBackground() {
    // Minimized followed by Hidden pauses the game once.
    if (background_ || closeRequested_) return;
    background_ = true;
    // A phone pauses the app first and then takes its focus; the game saves on the first of them.
    world_.SendApplicationPause(true);
    world_.SendApplicationFocus(false);
}

void WindowLifecycle::ComeBack() {
    if (!background_ || closeRequested_) return;
    background_ = false;
    world_.SendApplicationPause(false);
    world_.SendApplicationFocus(true);
}

const char* WindowEventName(WindowEvent event) {
    switch (event) {
        case WindowEvent::Shown:
            return "shown";
        case WindowEvent::Hidden:
            return "hidden";
        case WindowEvent::Minimized:
            return "minimized";
        case WindowEvent::Maximized:
            return "maximized";
        case WindowEvent::Restored:
            return "restored";
        case WindowEvent::FocusGained:
            return "focus gained";
        case WindowEvent::FocusLost:
            return "focus lost";
        case WindowEvent::CloseRequested:
            return "close requested";
    }
    return "?";
}

}  // namespace app
