#pragma once
// Everything visible this frame, in drawing order, for the renderer (and for tests).
//
// World items are sorted by sorting layer (the order of SortingLayers), then sorting order, then
// depth (farther, higher z first), then the order they were collected in: world renderers
// before canvases; objects depth first, parent before children, roots in creation order,
// components in order; canvases bottom first, each in tree order. Nothing is culled against a
// camera; the renderer does that. Overlay items follow canvas order, then tree order.
#include "engine/render/draw_item.h"

namespace engine {

class World;

// Sprites, trails, particles and the UI (after the UI layout pass).
DrawList CollectDrawList(World& world);

// Only the world renderers, appended unsorted; `sequence` numbers the items as they are added.
void AppendWorldRenderers(World& world, DrawList& list, int& sequence);

// The drawing order of world items (see above), and of overlay items.
bool DrawsBefore(const DrawItem& a, const DrawItem& b);
bool OverlayDrawsBefore(const DrawItem& a, const DrawItem& b);

}  // namespace engine
