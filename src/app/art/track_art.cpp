#include "app/art/track_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/art/painter.h"

namespace app::art {
namespace {

// Straight-alpha "top over bottom".
Color Over(Color top, Color bottom) {
    float a = top.a + bottom.a * (1 - top.a);
    if (a <= 1e-6f) return {0, 0, 0, 0};
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// A repeat length that fits the loop a whole number of times, so the pattern meets itself at the
// start without a seam.
float FittedPeriod(float total, float wanted) {
    if (wanted <= 0 || total <= 0) return wanted;
    float count = std::max(1.0f, std::round(total / wanted));
    return total / count;
}

// Fine grain of the asphalt, fixed to the track so it never shimmers between runs.
float Grain(float along, float across) {
    auto cell = [](float v) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(v * 0.7f)));
    };
    std::uint32_t h = (cell(along) * 73856093u) ^ (cell(across) * 19349663u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.0f - 0.5f;
}

// Opacity of a band [from, to] at position x with one-pixel soft ends.
float Band(float x, float from, float to) {
    return engine::Clamp01(std::min(x - from, to - x) + 0.5f);
}

}  // namespace

Polyline TrackCentreLine(const std::vector<Point>& loopPoints, int samplesPerSegment) {
    return CatmullRom(loopPoints, true, samplesPerSegment);
}

TrackImage PaintTrack(const std::vector<Point>& loopPoints, float pixelsPerUnit, const TrackStyle& style) {
    TrackImage out;
    if (loopPoints.size() < 3 || pixelsPerUnit <= 0) return out;
    out.pixelsPerUnit = pixelsPerUnit;
    Polyline centre = TrackCentreLine(loopPoints, std::max(2, style.samplesPerSegment));
    const float margin = style.width / 2 + style.shadowWidth + 2 / pixelsPerUnit;
    Bounds b;
    for (Point p : centre) b.Include(p);
    out.originX = b.minX - margin;
    out.originY = b.maxY + margin;
    int width = static_cast<int>(std::ceil((b.maxX - b.minX + 2 * margin) * pixelsPerUnit));
    int height = static_cast<int>(std::ceil((b.maxY - b.minY + 2 * margin) * pixelsPerUnit));

    Polyline pixels;
    pixels.reserve(centre.size());
    for (Point p : centre)
        pixels.push_back({(p.x - out.originX) * pixelsPerUnit, (out.originY - p.y) * pixelsPerUnit});

    const float ppu = pixelsPerUnit;
    const float half = style.width / 2 * ppu;
    const float kerb = style.kerbWidth * ppu;
    const float shadow = style.shadowWidth * ppu;
    const float lineHalf = std::max(0.6f, style.lineWidth / 2 * ppu);
    const float total = PolylineLength(pixels, true);
    const float kerbPeriod = FittedPeriod(total, 2 * style.kerbLength * ppu);
    const float dashPeriod = FittedPeriod(total, (style.dashLength + style.dashGap) * ppu);
    const float dashOn = dashPeriod * style.dashLength / (style.dashLength + style.dashGap);

    Painter painter(width, height);
    painter.ShadeAlong(pixels, true, half + shadow, [&](float along, float across) {
        float d = std::fabs(across);
        // Shadow on the grass, strongest at the kerb.
        float fade = engine::Clamp01(1 - (d - half) / shadow);
        Color result{0.05f, 0.08f, 0.04f, 0.35f * fade * fade};
        // Asphalt: a touch lighter along the racing line, with grain.
        float worn = 1 - d / half;
        Color road = Scaled(style.asphalt, 0.92f + 0.14f * worn + 0.06f * Grain(along, across));
        // Kerbs: blocks alternating along the track, a thin shade where they meet the asphalt.
        // A quarter-block offset keeps block boundaries off the loop's first point, where every
        // pixel round the outside of the corner shares one `along`.
        float phase = std::fmod(along + kerbPeriod * 0.25f, kerbPeriod) / kerbPeriod;
        float toRed = std::min(phase, 1 - phase) * kerbPeriod;  // distance to the nearest red/white boundary
        float halfPhase = std::fabs(phase - 0.5f) * kerbPeriod;
        float blockEdge = std::min(toRed, halfPhase);
        Color block = phase < 0.5f ? style.kerbRed : style.kerbWhite;
        Color other = phase < 0.5f ? style.kerbWhite : style.kerbRed;
        float sharp = engine::Clamp01(blockEdge + 0.5f);
        Color kerbColour = Color::Lerp(other, block, sharp);
        float inKerb = Band(d, half - kerb, half + 1e6f);
        Color surface = Color::Lerp(road, kerbColour, inKerb);
        if (inKerb < 1 && d > half - kerb - 1.5f) surface = Scaled(surface, 0.85f);
        // Dashed centre line.
        float dashPos = std::fmod(along + dashPeriod * 0.25f, dashPeriod);
        float dash = Band(d, -lineHalf, lineHalf) * Band(dashPos, 0, dashOn);
        surface = Over(Color{style.line.r, style.line.g, style.line.b, style.line.a * dash}, surface);
        surface.a = EdgeCoverage(half, d);
        return Over(surface, result);
    });
    out.image = painter.ToImage();
    return out;
}

}  // namespace app::art
