#pragma once
// Keys pressed on a keyboard, for the few things a desktop build does with them (test switches).
// The window reports a press before the frame runs; components see it with GetKeyDown during that
// frame's updates, and it is forgotten after them.
#include <set>

#include "engine/core/signal.h"
#include "engine/scene/world.h"

namespace engine {

enum class Key { Space, F9 };

class Keyboard : public WorldService {
  public:
    explicit Keyboard(World& world);

    void Press(Key key) { down_.insert(key); }
    bool GetKeyDown(Key key) const { return down_.count(key) != 0; }

  private:
    std::set<Key> down_;
    Connection frameEnd_;
};

}  // namespace engine
