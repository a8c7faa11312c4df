#pragma once
// What the renderer draws each frame: plain items collected from the scene (see draw_list.h).
// An item is a quad `rect` in its own local units, placed by `transform`; the renderer needs
// nothing else from the scene to draw it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_style.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;

enum class DrawKind {
    Sprite,    // a sprite renderer's picture
    Particle,  // one particle of a particle system
    Trail,     // a trail strip: see firstTrailVertex / trailVertexCount
    Image,     // a UI image (empty sprite: a plain quad in the colour)
    Text,      // a UI text set in rect
};

// How a picture fills its quad.
enum class SpriteDrawMode {
    Simple,  // stretched to the quad
    Sliced,  // nine pieces: corners keep their size, edges and middle stretch
    Tiled,   // repeated at its natural size
};

// Edges of a picture, in the picture's own pixels, that a sliced draw keeps unstretched.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SliceBorder&) const = default;
};

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const Component* source = nullptr;  // what made the item; valid until the frame's destruction

    std::string sprite;   // picture by name
    Affine transform;     // local units to world units (world list) or to screen pixels (overlay list)
    Rect rect;            // the quad, in local units
    Rect uv{0, 0, 1, 1};  // the part of the picture drawn into rect, 0..1 from its lower-left corner
    Color color;          // tint and opacity, already multiplied by any fading group
    bool flipX = false;
    bool flipY = false;

    SpriteDrawMode mode = SpriteDrawMode::Simple;
    SliceBorder border;
    float pixelsPerUnit = 100;  // picture pixels per local unit, for slice borders and tile size

    // Drawing order (see draw_list.h). Items of a UI canvas share the canvas's values.
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;  // world z: among equals, farther (higher z) is drawn first
    int sequence = 0;

    // Only the part inside `clip` shows: same space as the transform's output, axis-aligned.
    bool clipped = false;
    Rect clip;

    std::string text;  // DrawKind::Text
    TextStyle textStyle;

    int firstTrailVertex = 0;  // DrawKind::Trail, into DrawList::trailVertices
    int trailVertexCount = 0;

    // Corners of rect through the transform: 0 lower-left, 1 lower-right, 2 upper-right, 3 upper-left.
    Vec2 Corner(int index) const;
    // The axis-aligned box around the four corners.
    Rect Bounds() const;
};

// A point of a trail strip, oldest first; the strip joins consecutive points.
struct TrailVertex {
    Vec3 position;  // world units
    float width = 0;
    Color color;
};

struct DrawList {
    std::vector<DrawItem> world;    // world units, in drawing order; seen through the main camera
    std::vector<DrawItem> overlay;  // screen pixels (origin lower-left, y up), drawn over the world
    std::vector<TrailVertex> trailVertices;
};

// Axis-aligned box of points, and the overlap of two boxes (empty: zero size at a's corner).
Rect BoundsOf(const Vec2* points, int count);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
