#pragma once
// The world's UI bookkeeping: the enabled rectangles and canvases, and the layout pass. The pass
// runs in the frame's render stage (and again whenever the UI is drawn or hit-tested outside a
// frame); for each active rectangle tree it fits sizes, writes placements from the anchors down,
// lets layout groups arrange their children, updates sliders, button tints and scroll limits.
#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

class Canvas;
class RectTransform;

class UiSystem : public WorldService {
  public:
    // Pointer travel, in pixels, after which a press on a button in a scroll list becomes a scroll.
    static constexpr float kDragThreshold = 10;

    explicit UiSystem(World& world);

    void Register(RectTransform* rect);
    void Unregister(RectTransform* rect);
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    std::uint64_t NextCanvasSerial() { return ++canvasSerials_; }

    // Enabled root canvases on active objects, bottom first.
    std::vector<Canvas*> RootCanvases();

    void Layout();
    void LayoutTree(RectTransform& root);

  private:
    World& world_;
    std::vector<Ref<RectTransform>> rects_;
    std::vector<Ref<Canvas>> canvases_;
    std::uint64_t canvasSerials_ = 0;
    Connection renderStage_;
};

}  // namespace engine
