#pragma once
// A small raster painter: anti-aliased fills of outlines, thick lines with round joins and caps,
// gradients, soft shadows and glows, inner shadows, clipping and drawing one image onto another,
// all composited source-over. It paints into a premultiplied floating-point canvas and hands the
// result out as a straight-alpha `Image`. Pure C++: no SDL, so every stroke is unit-testable.
#include <functional>
#include <vector>

#include "app/art/color.h"
#include "app/art/coverage.h"
#include "app/art/geometry.h"
#include "app/art/image.h"
#include "app/art/paint.h"

namespace app::art {

class Painter {
  public:
    Painter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Every pixel becomes `color` (not composited).
    void Clear(Color color);
    void Fill(const Path& path, const Paint& paint, float opacity = 1);
    // A line `width` pixels thick with round joins and caps; `closed` joins the last point to the
    // first. A single point paints a dot.
    void Stroke(const Polyline& line, bool closed, float width, const Paint& paint, float opacity = 1);
    // Strokes every contour of the path as a closed line.
    void StrokePath(const Path& path, float width, const Paint& paint, float opacity = 1);
    // Paints every pixel within `reach` of the line with the colour `shade` gives for the nearest
    // point of the line: `along` is the distance from the line's start to that point, `across` the
    // signed distance from the line (negative on the left when walking along it). The colour's
    // alpha is the pixel's opacity, so `shade` draws its own soft edges (see `EdgeCoverage`).
    // On a large picture `shade` is called from several threads at once, so it must only read.
    void ShadeAlong(const Polyline& line, bool closed, float reach,
                    const std::function<Color(float along, float across)>& shade);
    // A fill whose edge fades over about `softness` pixels: glows, smoke, soft highlights.
    void SoftFill(const Path& path, float softness, const Paint& paint, float opacity = 1);
    // The shape's blurred silhouette, moved by (dx, dy), in `color`: paint before the shape.
    void DropShadow(const Path& path, float dx, float dy, float softness, Color color);
    // Darkens the inside of the shape along the edges facing away from (dx, dy), as if it were
    // pressed in: wells, bar tracks, sockets.
    void InnerShadow(const Path& path, float dx, float dy, float softness, Color color);
    // Source-over of an image with its top-left corner at (x, y), scaled (bilinear) and faded.
    void DrawImage(const Image& image, float x, float y, float scale = 1, float opacity = 1);

    // Until the matching PopClip, painting only shows inside the path (and inside earlier clips).
    void PushClip(const Path& path);
    void PopClip();

    Image ToImage() const;

  private:
    // Composites `paint` through per-pixel coverage over the mask's rectangle.
    void Composite(const CoverageMask& mask, const Paint& paint, float opacity);
    void Blend(int x, int y, Premul color, float coverage);
    float ClipAt(int x, int y) const;

    int width_, height_;
    std::vector<float> pixels_;  // premultiplied RGBA
    // Each clip is already intersected with the one before; 0 outside its rectangle.
    std::vector<CoverageMask> clips_;
};

// Keeps a clip for the scope it lives in.
class ClipScope {
  public:
    ClipScope(Painter& painter, const Path& path) : painter_(painter) { painter_.PushClip(path); }
    ~ClipScope() { painter_.PopClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

  private:
    Painter& painter_;
};

// Opacity of a pixel at `distance` from the centre of a band `halfWidth` wide: 1 inside, 0
// outside, a one-pixel ramp across the edge.
float EdgeCoverage(float halfWidth, float distance);

}  // namespace app::art
