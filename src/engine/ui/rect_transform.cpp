#include "engine/ui/rect_transform.h"

#include "engine/render/draw_item.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform& EnsureRectTransform(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    Sync();
}
void RectTransform::OnEnable() {
    world().Service<UiSystem>().Register(this);
}
void RectTransform::OnDisable() {
    world().Service<UiSystem>().Unregister(this);
}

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
    Vec2 anchor{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

// ---- anchored position and the transform ----

Vec2 RectTransform::anchoredPosition() const {
    Vec2 local = transform().localPosition().xy();
    if (isRoot()) return local;
    if (placed_ && local != lastWritten_) return anchoredPosition_ + (local - lastWritten_);
    return anchoredPosition_;
}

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
    transform().SetLocalPosition({position, local.z});
    lastWritten_ = position;
    placed_ = true;
}

void RectTransform::ApplyPlacement() {
    Sync();
    Write();
}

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
    anchoredPosition_ = position;
    Write();
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Write();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Sync();
    pivot_ = pivot;
    Write();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    Sync();
    sizeDelta_ = size;
    Write();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    Sync();
    sizeDelta_ -= change;
    anchoredPosition_ += Vec2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)};
    Write();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    Sync();
    sizeDelta_ += change;
    anchoredPosition_ += Vec2{change.x * pivot_.x, change.y * pivot_.y};
    Write();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    float span = 0;
    if (RectTransform* parent = parentRect()) span = Along(parent->size(), axis);
    AlongRef(sizeDelta_, axis) = size - span * (Along(anchorMax_, axis) - Along(anchorMin_, axis));
    Write();
}

void RectTransform::StretchToParent() {
    Sync();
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
