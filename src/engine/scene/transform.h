#pragma once
// Placement of an object in the 2D world: local position, rotation about z (degrees) and scale,
// relative to an optional parent. World placement is derived through the parents on demand.
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Told when a transform's local placement or its place in the tree changes (a UI rectangle lays
// itself out again only then).
class TransformListener {
  public:
    virtual void OnTransformChanged() = 0;  // local position, rotation or scale
    virtual void OnHierarchyChanged() = 0;  // a new parent, or children come, go or change order

  protected:
    ~TransformListener() = default;
};

// A 2D affine map (rotation, scale, translation) plus a z offset and z scale.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // | a c | applied to (x, y)
    float tx = 0, ty = 0;              // | b d |
    float tz = 0, sz = 1;

    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vec3 ApplyVector(Vec3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z}; }
    // A map with zero scale has no inverse; Inverse then sends every point to the origin, so
    // callers that test containment ask IsInvertible first.
    bool IsInvertible() const { return std::abs(a * d - b * c) > 1e-12f; }
    Affine Inverse() const;
    Affine operator*(const Affine& o) const;
    static Affine Compose(Vec3 position, float rotationZ, Vec3 scale);
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // Setting a different value counts as a visible change (see change_count.h).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (p != localPosition_) {
            localPosition_ = p;
            Changed();
        }
    }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) {
        if (degrees != localRotationZ_) {
            localRotationZ_ = degrees;
            Changed();
        }
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (s != localScale_) {
            localScale_ = s;
            Changed();
        }
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vec3 lossyScale() const;

    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().Apply(world); }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    // Hierarchy. With keepWorld the object stays where it is on screen; otherwise its local
    // placement is kept and it moves with the new parent.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    // One listener at most (the object's RectTransform); null for none.
    void SetListener(TransformListener* listener) { listener_ = listener; }
    TransformListener* listener() const { return listener_; }

  private:
    friend class World;
    void DetachFromParent();
    void Changed();
    void HierarchyChanged();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    TransformListener* listener_ = nullptr;
};

}  // namespace engine
