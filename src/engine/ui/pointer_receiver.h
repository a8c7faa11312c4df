#pragma once
// Marks a UI component that takes the pointer. A hit on a plain picture inside such an object
// (a button's icon, a row of a scroll list) goes to the nearest object above it that carries one;
// a hit with none above stays on the picture, which still keeps the pointer from the world.
namespace engine {

class PointerReceiver {
  public:
    virtual ~PointerReceiver() = default;
};

}  // namespace engine
