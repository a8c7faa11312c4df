#pragma once
// The world's UI bookkeeping: the enabled rectangles and canvases, and the layout pass. For each
// rectangle tree the pass fits sizes, writes placements from the anchors down, lets layout groups
// arrange their children, updates sliders, button tints and scroll limits.
//
// The pass runs in the frame's render stage (and whenever the UI is drawn or hit-tested outside a
// frame), but does only what changed: it walks down from the roots of trees where a rectangle was
// marked (see RectTransform::MarkLayoutDirty), lays out each marked rectangle with everything below
// it, and leaves the rest of the UI alone; with nothing marked it does nothing. A change to a plain
// field the layout reads (ChangeCount::layout) makes the next pass lay out the whole UI. The
// result is the same as laying out the whole UI every frame, which `SetAlwaysLayOutEverything`
// does (for the test that compares the two).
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

    // Lays out what changed since the last pass.
    void Layout();
    // Lays out every active rectangle tree, changed or not.
    void LayoutEverything();
    void SetAlwaysLayOutEverything(bool always) { alwaysEverything_ = always; }

    // Rectangles laid out by the passes so far, to see that an unchanged frame does no work.
    std::int64_t rectanglesLaidOut() const { return laidOut_; }

    // A tree with a marked rectangle (RectTransform::MarkLayoutDirty calls this with its root).
    void QueueRoot(RectTransform& root);

  private:
    void LayoutTree(RectTransform& node, bool whole);
    void PlaceScreenCanvases();

    World& world_;
    std::vector<Ref<RectTransform>> rects_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<RectTransform>> queuedRoots_;
    std::uint64_t canvasSerials_ = 0;
    std::uint64_t registrations_ = 0;
    std::uint64_t layoutCountSeen_ = 0;
    bool everythingPending_ = true;
    bool alwaysEverything_ = false;
    std::int64_t laidOut_ = 0;
    Connection renderStage_;
};

}  // namespace engine
