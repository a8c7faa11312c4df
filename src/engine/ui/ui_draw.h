#pragma once
// The UI's part of the frame's draw list: every root canvas, after the layout pass. Overlay
// canvases go to the overlay list in screen pixels; camera and world-space canvases go to the
// world list in world units, each with its canvas's sorting layer and order and in tree order.
namespace engine {

struct DrawList;
class GameObject;
class World;

// The layout pass, which the items below rely on.
void LayoutUi(World& world);
// Appends the items of every root canvas (after LayoutUi), unsorted.
void AppendUiDrawItems(World& world, DrawList& list, int& sequence);

// An overlay canvas: world renderers below it are not drawn (they would sit at pixel coordinates).
bool HidesWorldRenderers(const GameObject& object);

}  // namespace engine
