#pragma once
// The size of the play field on screen, in pixels. Screen points have their origin at the
// lower-left corner with y up. The window sets it (after letterboxing); headless runs keep
// the reference portrait size.
#include "engine/core/change_count.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

class Screen : public WorldService {
  public:
    explicit Screen(World&) {}

    static constexpr int kReferenceWidth = 540;
    static constexpr int kReferenceHeight = 960;

    int width() const { return width_; }
    int height() const { return height_; }
    // A new size lays the whole UI out again.
    void SetSize(int width, int height) {
        width = width > 0 ? width : 1;
        height = height > 0 ? height : 1;
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        ChangeCount::Layout();
    }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  private:
    int width_ = kReferenceWidth;
    int height_ = kReferenceHeight;
};

}  // namespace engine
