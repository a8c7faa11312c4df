#pragma once
// What every popup of an area does as it opens and closes, so each controller keeps only its own
// content: it counts itself among the open screens (the game controller's `UIIsOpen`) and in the
// list of open popups, comes in front of the popups already open, puts the foldout menu away while
// it covers the screen, and plays its animation forward to open and backwards to close, hiding
// its panel once the close has played out (the panel takes no press meanwhile). Opening an open
// popup or closing a closed one changes nothing, so the count stays true whatever the buttons do.
#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

// Draws the canvas that `panel` is on over every popup opened before: what a popup does as it opens,
// and what a prompt that may show over an open popup does as it shows.
void ComeInFront(engine::GameObject& panel);

class PopupPresence {
  public:
    PopupPresence() = default;
    PopupPresence(const PopupPresence&) = delete;
    PopupPresence& operator=(const PopupPresence&) = delete;
    // A popup that goes with its scene while open leaves the list of open popups too.
    ~PopupPresence();

    // `owner` is the controller (its class name is what the list of open popups shows), `panel`
    // what shows while open, `animationId` the id of the open and close animations of the panel
    // and what is on it; the panel's own animation hides it when it has played back.
    void Bind(engine::Component& owner, std::string className, engine::GameObject* panel,
              std::string animationId);

    // False (and nothing done) when already open.
    bool Open();
    // False (and nothing done) when not open.
    bool Close();
    bool IsOpen() const { return open_; }
    // Closed at once, with no animation and nothing counted: how a popup waits until it is needed.
    void HideNow();

    // Runs once the panel has been hidden after a close.
    std::function<void()> onHidden;

  private:
    void Hidden();
    void SetBlocksPointer(bool blocks);

    std::string className_;
    engine::Ref<engine::GameObject> panel_;
    std::string animationId_;
    bool animated_ = false;  // the panel has its animation, whose rewind hides it
    bool open_ = false;
};

}  // namespace game
