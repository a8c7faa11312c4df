/*
 * Carries alpha, pointer blocking, interactability and clip down a canvas tree, and works out the
 * group part for a single object by climbing instead. Parents are visited before children and
 * siblings in order, which drawing and hit testing both rely on to agree about what is on top. The
 * state is passed down by value, so what one branch adds does not reach its siblings.
 */
#include "engine/ui/ui_traversal.h"

#include "engine/render/draw_item.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

UiNodeState Apply(UiNodeState state, GameObject& object) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // The group values start afresh but the clip is kept, so masks above still cut off a group
        // that ignores its parents.
        if (group->ignoreParentGroups) state = UiNodeState{1, true, true, state.clipped, state.clip};
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            Vec3 corners[4];
            rt->GetWorldCorners(corners);
            Vec2 flat[4] = {corners[0].xy(), corners[1].xy(), corners[2].xy(), corners[3].xy()};
            // The clip is an upright box around the mask's corners: a 10 by 10 mask turned by 45
            // degrees clips to a box about 14.1 wide. Nested masks leave the part they share.
            Rect box = BoundsOf(flat, 4);
            state.clip = state.clipped ? Intersect(state.clip, box) : box;
            state.clipped = true;
        }
    }
    return state;
}

void Visit(GameObject& object, UiNodeState state,
           const std::function<void(GameObject&, const UiNodeState&)>& visit) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    state = Apply(state, object);
    visit(object, state);
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) Visit(child->gameObject(), state, visit);
}

}  // namespace

void VisitCanvasTree(Canvas& canvas, const std::function<void(GameObject&, const UiNodeState&)>& visit) {
    Visit(canvas.gameObject(), UiNodeState{}, visit);
}

UiNodeState GroupStateOf(const GameObject& object) {
    UiNodeState state;
    // Products and logical ands do not depend on order, so they can be gathered from the object
    // upwards. Masks are not looked at, and the clip keeps its default.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            state.interactable = state.interactable && group->interactable;
            // The ignoring group's own values are already counted; those of the objects above it
            // are left out.
            if (group->ignoreParentGroups) return state;
        }
    }
    return state;
}

}  // namespace engine
