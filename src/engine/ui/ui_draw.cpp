/*
 * Turns the enabled graphics of each root canvas into draw items. The tree walk supplies the group
 * alpha and the mask in force at each object, Describe fills in what is particular to the graphic,
 * and the tint and alpha are applied last. The sequence number, shared with the caller, grows with
 * each item kept and so records drawing order for a later sort. Rectangles and transforms are read
 * as they stand, so layout has to come first.
 */
#include "engine/ui/ui_draw.h"

#include "engine/render/draw_item.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_traversal.h"

namespace engine {
namespace {

constexpr Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

bool HidesWorldRenderers(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() &&
           canvas->effectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
}

void LayoutUi(World& world) {
    world.Service<UiSystem>().Layout();
}

void AppendUiDrawItems(World& world, DrawList& list, int& sequence) {
    UiSystem& ui = world.Service<UiSystem>();
    SortingLayers& layers = world.Service<SortingLayers>();
    for (Canvas* canvas : ui.RootCanvases()) {
        bool overlay = canvas->effectiveRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
        std::vector<DrawItem>& out = overlay ? list.overlay : list.world;
        int layer = overlay ? 0 : layers.Resolve(canvas->sortingLayerName);
        float depth = overlay ? 0 : canvas->transform().position().z;
        VisitCanvasTree(*canvas, [&](GameObject& object, const UiNodeState& state) {
            // Leaves out this object but not its children: a group below that ignores its parents
            // starts again from alpha 1 and can still be drawn.
            if (state.alpha <= 0) return;
            auto* rt = object.GetComponent<RectTransform>();
            if (!rt) return;
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->enabled()) continue;
                DrawItem item;
                item.source = graphic;
                item.transform = object.transform().localToWorld();
                item.rect = rt->rect();
                item.sortingLayer = layer;
                item.sortingOrder = canvas->sortingOrder;
                item.depth = depth;
                item.clipped = state.clipped;
                item.clip = state.clip;
                if (!graphic->Describe(item)) continue;
                // Comes after Describe, which sets the item's colour. An alpha of 0.8 with a tint
                // alpha of 0.5 and a group alpha of 0.5 ends as 0.2; at 0 the item is dropped
                // before it takes a number.
                item.color = Multiply(item.color, graphic->stateTint());
                item.color.a *= state.alpha;
                if (item.color.a <= 0) continue;
                item.sequence = sequence++;
                out.push_back(std::move(item));
            }
        });
    }
}

}  // namespace engine
