#pragma once
// Anti-aliased scan conversion: how much of each pixel a path covers, as the exact area of the
// pixel square inside the outline (signed-area accumulation per scanline, nonzero-style: windings
// add and the coverage is clamped to 1). Also the blur behind soft shadows and glows.
#include <vector>

#include "app/art/geometry.h"

namespace app::art {

// Coverage 0..1 over a rectangle of pixels (x, y) .. (x + width, y + height) of a canvas.
struct CoverageMask {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<float> alpha;  // row-major, width × height

    bool empty() const { return width <= 0 || height <= 0; }
    // Coverage of canvas pixel (px, py); 0 outside the rectangle.
    float At(int px, int py) const;
};

// The coverage of `path` on a canvas of canvasWidth × canvasHeight, limited to the path's bounds
// grown by `pad` pixels (room for a blur) and to the canvas.
CoverageMask RasterizeCoverage(const Path& path, int canvasWidth, int canvasHeight, int pad = 0);

// Blurs the mask in place with three box passes (close to a Gaussian); `softness` is roughly the
// width in pixels over which a hard edge fades out.
void BlurCoverage(CoverageMask& mask, float softness);
// Pixels of padding a blur of `softness` needs on each side.
int BlurReach(float softness);

}  // namespace app::art
