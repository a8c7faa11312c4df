/*
 * Derives world placement from local values by walking up the parents, and keeps the parent and
 * child links consistent. World setters convert into the parent's space and end in the local
 * setters, which report a change only when the value differs. Tree edits update both sides of a
 * link, tell the listeners and then let the game object refresh its scene and active state.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/change_count.h"
#include "engine/scene/game_object.h"

namespace engine {

// Scale is applied first, then rotation, then translation. With 90 degrees and scale (2, 1), a =
// 0, b = 2, c = -1 and d = 0 up to rounding, so the point (1, 0) lands at (0, 2) plus the
// position.
Affine Affine::Compose(Vec3 position, float rotationZ, Vec3 scale) {
    float radians = rotationZ * kDegToRad;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y,
            position.x,   position.y,   position.z,    scale.z};
}

// The right operand applies first: (m * o).Apply(p) equals m.Apply(o.Apply(p)).
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, sz * o.tz + tz,    sz * o.sz};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (det == 0) det = 1e-12f;  // a zero scale collapses the map; keep the result finite
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    float isz = sz == 0 ? 0 : 1 / sz;
    // The offset is sent through the inverted matrix and negated. Scale 2 with tx = 10 gives ia =
    // 0.5 and an offset of -5, so 14 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz * isz, isz};
}

// Only this transform's own listener hears of it; children are not told, although their world
// placement moves too.
void Transform::Changed() {
    ChangeCount::Visible();
    if (listener_) listener_->OnTransformChanged();
}

void Transform::HierarchyChanged() {
    ChangeCount::Visible();
    if (listener_) listener_->OnHierarchyChanged();
}

Affine Transform::localToWorld() const {
    Affine local = Affine::Compose(localPosition_, localRotationZ_, localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->worldToLocal().Apply(world) : world);
}

float Transform::rotationZ() const {
    return parent_ ? parent_->rotationZ() + localRotationZ_ : localRotationZ_;
}

void Transform::SetRotationZ(float worldDegrees) {
    SetLocalRotationZ(parent_ ? worldDegrees - parent_->rotationZ() : worldDegrees);
}

// Multiplies the scales axis by axis and leaves rotation out, so under a rotated parent with
// uneven scale it is only an approximation.
Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
    // World values have to be read while the old parent is still linked.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->HierarchyChanged();
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of
        // 0 the world value is kept, to avoid dividing by zero.
        auto divide = [](float v, float by) { return by == 0 ? v : v / by; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    HierarchyChanged();
    // Last, because it can run OnEnable or OnDisable, which should see the final links and
    // placement.
    gameObject_->OnParentChanged();
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    Transform* old = std::exchange(parent_, nullptr);
    old->HierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Checked after the removal, so size() is the slot past the last remaining sibling. With three
    // siblings two remain, and -1, 2 or 7 all put this one at the end.
    if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, this);
    parent_->HierarchyChanged();
}

// Each step takes the first child with a matching name and never goes back to try a later one of
// the same name. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace engine
