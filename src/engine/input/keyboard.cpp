#include "engine/input/keyboard.h"

namespace engine {

Keyboard::Keyboard(World& world) {
    // The render stage comes after every update of the frame.
    frameEnd_ = world.stage(Stage::Render).Subscribe([this] { down_.clear(); });
}

}  // namespace engine
