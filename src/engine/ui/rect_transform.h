#pragma once
// The layout rectangle every UI object carries. Its anchors are fractions of the parent's
// rectangle; the pivot is the point of its own rectangle that `anchoredPosition` places, relative
// to the anchor point; `sizeDelta` is what the rectangle adds to the anchors' span.
//
// The object's Transform stays the truth for rotation and scale, and its local position is the
// pivot's place in the parent's units (the parent's pivot is the origin), written from the
// anchored position whenever that or the parent's rectangle changes. A move of the Transform made
// elsewhere (a tween, a re-parent that keeps the world place) is taken over as a new anchored
// position. A rectangle with no rectangle above it is a root: its Transform places it directly,
// unless it is a canvas, which places itself on the screen.
//
// The layout pass (ui_system.h) visits only rectangles marked as needing it: a rectangle marks
// itself when one of its properties changes, its Transform is moved, it comes or goes, or its
// children change; and it marks the parents whose layout group or size fitter reads it.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Canvas;
class GameObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

constexpr float& AlongRef(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
constexpr float Along(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

class RectTransform : public Component, public TransformListener {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);

    // The lower-left and upper-right corners relative to their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners with no offsets: the rectangle fills its parent.
    void StretchToParent();

    // The rectangle in its own local units, around the pivot.
    Rect rect() const;
    Vec2 size() const;

    RectTransform* parentRect() const;
    bool isRoot() const { return parentRect() == nullptr; }
    // The outermost canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;

    // Where the rectangle is. These bring the placements of the parent chain up to date first.
    // The box around the rectangle in canvas units, from the canvas's lower-left corner (outside a
    // canvas: in the root's units, from the root's lower-left corner).
    Rect canvasRect();
    // The box around the rectangle in screen pixels.
    Rect screenRect();
    // Corners through the world transform (screen pixels on an overlay canvas): lower-left, lower-right,
    // upper-right, upper-left.
    void GetWorldCorners(Vec3 corners[4]);
    Affine localToScreen();
    bool ContainsScreenPoint(Vec2 screenPoint);
    // The screen point in this rectangle's local units.
    Vec2 ScreenToLocalPoint(Vec2 screenPoint);

    // Writes the Transform's local position from the anchored position (the layout pass does this).
    void ApplyPlacement();
    // The same for every rectangle from the root down to this one.
    void ApplyPlacementChain();

    // Asks the next layout pass to lay this rectangle and everything below it out again, with the
    // parents whose layout reads it.
    void MarkLayoutDirty();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override;

  private:
    friend class UiSystem;

    Vec2 AnchorReference() const;
    void Sync();
    void Write();
    Canvas* drivingCanvas() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 lastWritten_{};
    bool placed_ = false;
    bool writing_ = false;  // its own placement moves the Transform: not a move from elsewhere

    // Layout bookkeeping (see ui_system.h).
    bool needsLayout_ = false;       // this rectangle and all below it
    bool childNeedsLayout_ = false;  // something below it
    std::uint64_t registration_ = 0;
};

// The object's RectTransform, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace engine
