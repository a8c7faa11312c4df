/*
 * Copies between the object and the editable fields, in the direction canModify picks. The applied
 * copies hold the value last moved either way, which is how an edit is told from a mirrored value.
 * localPosition is refreshed in both modes, so editing it has no effect.
 */
#include "game/debug/debug_node.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// Applies `field` when it was edited since it was last applied.
template <class Apply>
void ApplyEdited(const engine::Vec3& field, engine::Vec3& applied, Apply apply) {
    // Compared with the last applied value, not the object's present one, so movement from
    // elsewhere is not overwritten every frame.
    if (field == applied) return;
    apply(field);
    applied = field;
}

}  // namespace

void DebugNode::Update() {
    engine::Transform& t = transform();
    localPosition = t.localPosition();
    engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
    if (canModify) {
        ApplyEdited(position, appliedPosition_, [&](engine::Vec3 v) { t.SetPosition(v); });
        ApplyEdited(rotation, appliedRotation_, [&](engine::Vec3 v) { t.SetRotationZ(v.z); });
        ApplyEdited(localRotation, appliedLocalRotation_, [&](engine::Vec3 v) { t.SetLocalRotationZ(v.z); });
        if (rect) {
            ApplyEdited(anchoredPosition, appliedAnchored_, [&](engine::Vec3 v) {
                rect->SetAnchoredPosition({v.x, v.y});
            });
            ApplyEdited(anchoredPosition3D, appliedAnchored3D_, [&](engine::Vec3 v) {
                rect->SetAnchoredPosition({v.x, v.y});
                // Read after the anchored position is set, so its x and y are kept and only z is
                // replaced.
                engine::Vec3 local = t.localPosition();
                t.SetLocalPosition({local.x, local.y, v.z});
            });
        }
        return;
    }
    // Field and applied copy are set together, so switching canModify on moves nothing until a
    // field is edited.
    position = appliedPosition_ = t.position();
    rotation = appliedRotation_ = {0, 0, t.rotationZ()};
    localRotation = appliedLocalRotation_ = {0, 0, t.localRotationZ()};
    if (rect) {
        engine::Vec2 a = rect->anchoredPosition();
        anchoredPosition = appliedAnchored_ = {a.x, a.y, 0};
        anchoredPosition3D = appliedAnchored3D_ = {a.x, a.y, t.localPosition().z};
    }
}

}  // namespace game
