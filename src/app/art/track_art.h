#pragma once
// The race track, painted from the scene's race points: asphalt along a smooth closed Catmull-Rom
// curve through the points (the same kind of curve the cars' lap path follows), red and white
// kerbs on both edges, a dashed centre line and a soft shadow on the grass. Start and finish lines
// are separate pictures ("start_line", "finish_line") placed by the scene.
#include <vector>

#include "app/art/color.h"
#include "app/art/geometry.h"
#include "app/art/image.h"

namespace app::art {

struct TrackStyle {
    float width = 1.0f;       // kerb to kerb, world units
    float kerbWidth = 0.11f;  // each kerb, inside the width
    float kerbLength = 0.3f;  // one red or white block along the track
    float lineWidth = 0.04f;  // centre line
    float dashLength = 0.3f, dashGap = 0.25f;
    float shadowWidth = 0.12f;  // beyond the kerbs
    int samplesPerSegment = 24;
    Color asphalt = Hex(0x4B505B);
    Color kerbRed = Hex(0xE2413D);
    Color kerbWhite = Hex(0xF4F4F0);
    Color line = Hex(0xF4F1E6, 0.85f);
};

struct TrackImage {
    Image image;
    // World position of the image's top-left corner. The image's y runs down while the world's runs
    // up: world (x, y) is pixel ((x - originX) * pixelsPerUnit, (originY - y) * pixelsPerUnit).
    float originX = 0, originY = 0;
    float pixelsPerUnit = 1;
};

// Fewer than three race points (or a non-positive scale) give an empty image at the origin.
TrackImage PaintTrack(const std::vector<Point>& loopPoints, float pixelsPerUnit,
                      const TrackStyle& style = {});

// The smooth closed centre line through the race points, in world units.
Polyline TrackCentreLine(const std::vector<Point>& loopPoints, int samplesPerSegment);

}  // namespace app::art
