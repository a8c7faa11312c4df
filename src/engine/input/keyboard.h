#pragma once
// Keys pressed on a keyboard, for the few things a desktop build does with them (test switches and
// the input fields of the test panel). The window reports a press before the frame runs;
// components see it with GetKeyDown during that frame's updates, and it is forgotten after them.
// Typed text goes to the input field that has the focus, if any.
#include <set>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

class InputField;

enum class Key { Space, F9, Backspace, Enter, Escape };

class Keyboard : public WorldService {
  public:
    explicit Keyboard(World& world);

    void Press(Key key);
    bool GetKeyDown(Key key) const { return down_.count(key) != 0; }
    // Text typed (UTF-8), for the focused field.
    void Type(const std::string& text);

    InputField* focused() const { return focused_.get(); }
    // Moves the focus; the field that had it ends its edit.
    void Focus(InputField* field);
    // A field going away lets go of the focus without ending an edit.
    void Drop(const InputField* field);

  private:
    std::set<Key> down_;
    Ref<InputField> focused_;
    Connection frameEnd_;
};

}  // namespace engine
