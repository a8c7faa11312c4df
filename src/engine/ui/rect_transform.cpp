/*
 * Turns anchors, pivot, size delta and anchored position into a local position on the Transform,
 * and takes moves made on the Transform back into the anchored position. The property setters for
 * a rectangle with a parent follow one order: Sync takes in an outside move, the field changes and
 * marks layout, and Write places the Transform. Sizes are worked out from the parent chain on
 * request and not stored. Queries about where the rectangle is first run ApplyPlacementChain, so
 * they see current placements but also write to Transforms.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/draw_item.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform& EnsureRectTransform(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

namespace {

// A parent whose layout group or size fitter reads the sizes of its children.
bool ReadsChildren(const GameObject& object) {
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) return true;
    auto* fitter = object.GetComponent<ContentSizeFitter>();
    return fitter && fitter->enabled();
}

}  // namespace

void RectTransform::Awake() {
    transform().SetListener(this);
    // Takes in a position the Transform was given before this component listened to it.
    Sync();
}
void RectTransform::OnEnable() {
    world().Service<UiSystem>().Register(this);
    MarkLayoutDirty();
}
void RectTransform::OnDisable() {
    world().Service<UiSystem>().Unregister(this);
    // A layout group above arranges one child fewer.
    if (RectTransform* parent = parentRect(); parent && ReadsChildren(parent->gameObject()))
        parent->MarkLayoutDirty();
}
void RectTransform::OnDestroy() {
    // Another listener may have taken this one's place; it must stay attached.
    if (transform().listener() == this) transform().SetListener(nullptr);
}

void RectTransform::OnTransformChanged() {
    // A root's own placement is not the layout's business; neither is a move the layout made.
    if (!writing_ && !isRoot()) MarkLayoutDirty();
}

void RectTransform::OnHierarchyChanged() {
    MarkLayoutDirty();
}

// Marks in two stretches. Parents that read their children need a full layout, so the first loop
// flags them and stops at the first parent that does not; from there up, the second loop just
// leaves a trail to follow down. For a row in a list with a layout group, inside a plain panel on
// a canvas, the list gets needsLayout_, the panel and canvas get childNeedsLayout_, and the canvas
// is queued. The early return relies on a flagged ancestor meaning that its root is queued
// already.
void RectTransform::MarkLayoutDirty() {
    needsLayout_ = true;
    RectTransform* top = this;
    for (RectTransform* p = parentRect(); p && ReadsChildren(p->gameObject()); p = p->parentRect()) {
        p->needsLayout_ = true;
        top = p;
    }
    // The way down from the root; once a rectangle on it is marked, so is the rest of the way.
    for (RectTransform* p = top->parentRect(); p; p = p->parentRect()) {
        if (p->childNeedsLayout_) return;
        p->childNeedsLayout_ = true;
        top = p;
    }
    world().Service<UiSystem>().QueueRoot(*top);
}

// Looks at the direct parent alone: a plain object without a rectangle in between breaks the chain
// and makes the rectangle below it a root.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* outermost = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) outermost = c;
    return outermost;
}

Canvas* RectTransform::drivingCanvas() const {
    if (parentRect()) return nullptr;
    Canvas* c = gameObject().GetComponent<Canvas>();
    return c && c->drivesPlacement() ? c : nullptr;
}

Vec2 RectTransform::size() const {
    if (RectTransform* parent = parentRect()) {
        // A parent 200 wide, anchors at 0.25 and 0.75 and a size delta of -20 give 200 * 0.5 - 20
        // = 80. With both anchors equal the size delta is the size.
        Vec2 span = parent->size();
        return {span.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                span.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    if (Canvas* c = drivingCanvas()) return c->canvasSize();
    return sizeDelta_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect p = parent->rect();
    // The pivot picks the point between the anchors. In a parent 200 wide with a centred pivot,
    // anchors 0 and 1 and an own pivot of 0.25 give -100 + 200 * 0.25 = -50.
    Vec2 anchor{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

// ---- anchored position and the transform ----

Vec2 RectTransform::anchoredPosition() const {
    Vec2 local = transform().localPosition().xy();
    if (isRoot()) return local;
    // Counts an outside move that Sync has not taken in yet, without storing it, so reading the
    // position changes no state.
    if (placed_ && local != lastWritten_) return anchoredPosition_ + (local - lastWritten_);
    return anchoredPosition_;
}

// Must run before a field changes or the Transform is written: Write would overwrite an outside
// move, and a first placement is measured against the anchors as they stand. Running it twice is
// harmless, since the second difference is zero.
void RectTransform::Sync() {
    if (isRoot()) return;
    Vec2 local = transform().localPosition().xy();
    if (placed_) {
        // Moved from where the last placement put it: by that much from the same anchor, even if
        // the parent has been resized since.
        anchoredPosition_ += local - lastWritten_;
    } else if (local != Vec2{}) {
        // A new object sits at its parent's origin; anywhere else it was put there on purpose.
        anchoredPosition_ = local - AnchorReference();
    }
    placed_ = true;
    lastWritten_ = local;
}

void RectTransform::Write() {
    if (isRoot()) return;
    Vec2 position = AnchorReference() + anchoredPosition_;
    Vec3 local = transform().localPosition();
    writing_ = true;
    transform().SetLocalPosition({position, local.z});
    writing_ = false;
    lastWritten_ = position;
    placed_ = true;
}

void RectTransform::ApplyPlacement() {
    Sync();
    Write();
}

// Parents go first, and a root's canvas before them, because sizes below can derive from the
// canvas size and world transforms from the Transforms above.
void RectTransform::ApplyPlacementChain() {
    if (RectTransform* parent = parentRect())
        parent->ApplyPlacementChain();
    else if (Canvas* c = gameObject().GetComponent<Canvas>())
        c->UpdatePlacement();
    ApplyPlacement();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (isRoot()) {
        Vec3 local = transform().localPosition();
        transform().SetLocalPosition({position, local.z});
        return;
    }
    Sync();
    if (anchoredPosition_ != position) {
        anchoredPosition_ = position;
        MarkLayoutDirty();
    }
    // Runs even when the value is unchanged, since the parent's rectangle may have changed since
    // the last write.
    Write();
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

// The size delta and anchored position are kept, so the rectangle itself changes: 100 wide at a
// single anchor becomes 300 wide when stretched across a parent of 200.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    if (anchorMin_ != min || anchorMax_ != max) {
        anchorMin_ = min;
        anchorMax_ = max;
        MarkLayoutDirty();
    }
    Write();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Sync();
    if (pivot_ != pivot) {
        // The anchored position stays and now places another point: moving the pivot from 0.5 to 0
        // at a single anchor shifts a rectangle 100 wide by 50 to the right.
        pivot_ = pivot;
        MarkLayoutDirty();
    }
    Write();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    Sync();
    if (sizeDelta_ != size) {
        sizeDelta_ = size;
        MarkLayoutDirty();
    }
    Write();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    // The anchors' span cancels out, which leaves the distance from the lower anchor to the
    // lower-left corner.
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    Sync();
    // Both fields change together so that the opposite corner stays put. With size delta 100,
    // pivot 0.5 and position 0, moving the offset from -50 to -30 gives size delta 80 and position
    // 10, and the upper offset is still 10 + 40 = 50.
    sizeDelta_ -= change;
    anchoredPosition_ += Vec2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)};
    if (change != Vec2{}) MarkLayoutDirty();
    Write();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    Sync();
    sizeDelta_ += change;
    anchoredPosition_ += Vec2{change.x * pivot_.x, change.y * pivot_.y};
    if (change != Vec2{}) MarkLayoutDirty();
    Write();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    float span = 0;
    if (RectTransform* parent = parentRect()) span = Along(parent->size(), axis);
    // Under a parent 200 wide with anchors 0 and 1, a size of 150 needs a size delta of -50. A
    // root has no span, so its size delta is the size itself.
    float wanted = size - span * (Along(anchorMax_, axis) - Along(anchorMin_, axis));
    if (AlongRef(sizeDelta_, axis) != wanted) {
        AlongRef(sizeDelta_, axis) = wanted;
        MarkLayoutDirty();
    }
    Write();
}

void RectTransform::StretchToParent() {
    Sync();
    // Compared before the fields are overwritten, and after Sync, so that an outside move also
    // counts as a change.
    if (anchorMin_ != Vec2{0, 0} || anchorMax_ != Vec2{1, 1} || sizeDelta_ != Vec2{} ||
        anchoredPosition_ != Vec2{})
        MarkLayoutDirty();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {};
    anchoredPosition_ = {};
    Write();
}

// ---- where the rectangle is ----

void RectTransform::GetWorldCorners(Vec3 corners[4]) {
    ApplyPlacementChain();
    Affine toWorld = transform().localToWorld();
    Rect r = rect();
    corners[0] = toWorld.Apply({r.x, r.y, 0});
    corners[1] = toWorld.Apply({r.x + r.width, r.y, 0});
    corners[2] = toWorld.Apply({r.x + r.width, r.y + r.height, 0});
    corners[3] = toWorld.Apply({r.x, r.y + r.height, 0});
}

Affine RectTransform::localToScreen() {
    ApplyPlacementChain();
    return WorldToScreenFor(canvas(), world()) * transform().localToWorld();
}

Rect RectTransform::screenRect() {
    Affine toScreen = localToScreen();
    Rect r = rect();
    // All four corners are needed because a rotated rectangle's box is larger than the rectangle:
    // a square of 100 turned by 45 degrees spans about 141.
    Vec2 corners[4] = {toScreen.Apply({r.x, r.y, 0}).xy(), toScreen.Apply({r.x + r.width, r.y, 0}).xy(),
                       toScreen.Apply({r.x + r.width, r.y + r.height, 0}).xy(),
                       toScreen.Apply({r.x, r.y + r.height, 0}).xy()};
    return BoundsOf(corners, 4);
}

Rect RectTransform::canvasRect() {
    ApplyPlacementChain();
    RectTransform* top = this;
    if (Canvas* c = canvas())
        top = &c->rectTransform();
    else
        while (RectTransform* up = top->parentRect()) top = up;
    Affine toTop = top->transform().worldToLocal() * transform().localToWorld();
    Rect r = rect();
    Vec2 corners[4] = {toTop.Apply({r.x, r.y, 0}).xy(), toTop.Apply({r.x + r.width, r.y, 0}).xy(),
                       toTop.Apply({r.x + r.width, r.y + r.height, 0}).xy(),
                       toTop.Apply({r.x, r.y + r.height, 0}).xy()};
    Rect box = BoundsOf(corners, 4);
    Rect topRect = top->rect();
    // Moves the origin from the top rectangle's pivot to its lower-left corner: with a centred
    // pivot and a width of 800, an x of -400 becomes 0.
    box.x -= topRect.x;
    box.y -= topRect.y;
    return box;
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screenPoint) {
    return localToScreen().Inverse().Apply({screenPoint, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    // A rectangle scaled to nothing (a button popping in from zero) covers no point.
    Affine toScreen = localToScreen();
    if (!toScreen.IsInvertible()) return false;
    return rect().Contains(toScreen.Inverse().Apply({screenPoint, 0}).xy());
}

}  // namespace engine
