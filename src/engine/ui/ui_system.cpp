/*
 * Keeps the lists of rectangles and canvases and brings the layout up to date on demand. Layout
 * chooses between a whole pass, taken the first time or when the layout change count has moved,
 * and a partial one over the queued roots. Both end in LayoutTree, which clears a node's marks,
 * places it, arranges its children and then goes down into them. The lists hold Refs, so entries
 * whose object is gone read as null and are skipped or dropped.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/change_count.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world), layoutCountSeen_(ChangeCount::layout) {
    renderStage_ = world_.stage(Stage::Render).Subscribe([this] { Layout(); });
}

void UiSystem::Register(RectTransform* rect) {
    std::erase_if(rects_, [](const Ref<RectTransform>& r) { return !r; });
    // Registering a rectangle that is already listed changes nothing, so it keeps its place and
    // its number.
    if (std::find(rects_.begin(), rects_.end(), rect) == rects_.end()) {
        rects_.emplace_back(rect);
        // Numbers grow in the same order as rects_, which lets a partial pass sort its queued
        // roots into the order of a whole pass.
        rect->registration_ = ++registrations_;
    }
}

void UiSystem::Unregister(RectTransform* rect) {
    std::erase_if(rects_, [rect](const Ref<RectTransform>& r) { return !r || r.get() == rect; });
}

void UiSystem::Register(Canvas* canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get();
            c && c->isActiveAndEnabled() && !c->destroyRequested() && c->isRootCanvas())
            roots.push_back(c);
    // Stable, so canvases with equal keys stay in the order they were registered.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->drawKey() < b->drawKey(); });
    return roots;
}

void UiSystem::QueueRoot(RectTransform& root) {
    if (std::find(queuedRoots_.begin(), queuedRoots_.end(), &root) == queuedRoots_.end())
        queuedRoots_.emplace_back(&root);
}

void UiSystem::Layout() {
    if (alwaysEverything_ || everythingPending_ || ChangeCount::layout != layoutCountSeen_) {
        LayoutEverything();
        return;
    }
    // Screen-space canvases follow the screen and the camera, which move without telling the UI.
    PlaceScreenCanvases();
    if (queuedRoots_.empty()) return;
    // Taken out of the member before any work, so roots queued by the layout itself wait for the
    // next pass and do not alter the list being walked.
    std::vector<Ref<RectTransform>> roots = std::move(queuedRoots_);
    queuedRoots_.clear();
    // Trees in the order the whole pass takes them: the order their roots were switched on.
    std::erase_if(roots, [](const Ref<RectTransform>& r) { return !r; });
    // The comparison dereferences both Refs, so the empty ones must be gone by now.
    std::sort(roots.begin(), roots.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        return a->registration_ < b->registration_;
    });
    // Each root is checked again at its turn, because laying out one tree may have disabled or
    // destroyed another.
    for (const Ref<RectTransform>& ref : roots)
        if (RectTransform* rt = ref.get(); rt && rt->isRoot() && rt->isActiveAndEnabled())
            LayoutTree(*rt, false);
}

void UiSystem::LayoutEverything() {
    // The three requests are settled before the trees are laid out. A change made during the pass
    // then counts as new and asks for another; settled afterwards, it would be lost.
    everythingPending_ = false;
    layoutCountSeen_ = ChangeCount::layout;
    queuedRoots_.clear();
    std::vector<RectTransform*> roots;
    for (const Ref<RectTransform>& ref : rects_)
        if (RectTransform* rt = ref.get(); rt && rt->isRoot() && rt->isActiveAndEnabled())
            roots.push_back(rt);
    // Held as Refs: a slider's or a scroll list's listener may destroy or disable parts of the UI.
    std::vector<Ref<RectTransform>> held(roots.begin(), roots.end());
    for (const Ref<RectTransform>& ref : held)
        if (RectTransform* rt = ref.get()) LayoutTree(*rt, true);
}

void UiSystem::PlaceScreenCanvases() {
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (!canvas || !canvas->drivesPlacement() || !canvas->isActiveAndEnabled() ||
            canvas->destroyRequested())
            continue;
        RectTransform& rt = canvas->rectTransform();
        if (rt.isRoot() && rt.isActiveAndEnabled()) canvas->UpdatePlacement();
    }
}

// `whole`: lay out this rectangle and all below it; otherwise only the marked parts below it.
void UiSystem::LayoutTree(RectTransform& node, bool whole) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.destroyRequested()) return;
    // A marked node takes everything below it along, since the places of its children depend on
    // its rectangle.
    whole = whole || node.needsLayout_;
    // Cleared first: what the steps below change marks itself again for the next pass.
    node.needsLayout_ = false;
    node.childNeedsLayout_ = false;
    if (whole) {
        ++laidOut_;
        if (node.isRoot())
            if (Canvas* canvas = object.GetComponent<Canvas>()) canvas->UpdatePlacement();
        // The order matters: the size is fitted before the placement is written, and the group
        // arranges children once this rectangle is in place.
        if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
            fitter->Fit(node);
        node.ApplyPlacement();
        if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange(node);
        // Done before going down, so a fill or handle below this node is placed with its new
        // anchors in the same pass.
        for (Slider* slider : object.GetComponents<Slider>()) slider->UpdateVisuals();
        for (Selectable* selectable : object.GetComponents<Selectable>()) selectable->RefreshTint();
    }

    // Held in a list of its own, so adding or moving children during the loop does not disturb it.
    std::vector<Transform*> children = object.transform().children();
    // In a partial pass, nodes with just childNeedsLayout_ set are passed through without being
    // laid out themselves. With a single marked grandchild, work starts at that grandchild and
    // covers all below it.
    for (Transform* child : children)
        if (auto* rect = child->gameObject().GetComponent<RectTransform>();
            rect && (whole || rect->needsLayout_ || rect->childNeedsLayout_))
            LayoutTree(*rect, whole);

    // Comes after the children, whose layout can change the content's size. It also runs when this
    // node was merely passed through.
    if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
        scroll->ClampContent();
}

}  // namespace engine
