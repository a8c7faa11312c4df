/*
 * Paints antialiased shapes, strokes, shadows and images onto a float canvas of premultiplied
 * pixels, and converts it to straight 8-bit alpha at the end. Fills and shadows turn a path into a
 * coverage mask, strokes derive theirs from a distance field, and Composite blends the mask with
 * the paint through the top of the clip stack. ShadeAlong and DrawImage work out a colour per
 * pixel and go through Blend instead. Each drawing call lands on top of the earlier ones, so call
 * order is stacking order, and a clip applies until it is popped.
 */
#include "app/art/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/art/row_bands.h"

namespace app::art {
namespace {

// A half-open pixel rectangle: x1 and y1 are the first column and row outside it. Clamping can
// leave the end before the start, which counts as empty.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Rounds outwards and adds 1 because the end is exclusive: x from 2.3 to 5.2 grown by 1.5 gives 0
// to 8, so columns 0 to 7. Clamping to `limit` keeps later array indices valid.
Region RegionAround(Point a, Point b, float grow, const Region& limit) {
    Region r;
    r.x0 = std::max(limit.x0, static_cast<int>(std::floor(std::min(a.x, b.x) - grow)));
    r.y0 = std::max(limit.y0, static_cast<int>(std::floor(std::min(a.y, b.y) - grow)));
    r.x1 = std::min(limit.x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + grow)) + 1);
    r.y1 = std::min(limit.y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + grow)) + 1);
    return r;
}

// The x-range of row `py` within `radius` of segment a-b (the union of the end discs and the band
// between them); false when the row misses it.
bool CapsuleRowSpan(Point a, Point b, float radius, float py, float& lo, float& hi) {
    // Starts as an inverted range, so the first real value replaces both ends and a row that meets
    // nothing fails the final test.
    lo = 1e30f;
    hi = -1e30f;
    for (Point e : {a, b}) {
        float dy = py - e.y;
        if (dy * dy <= radius * radius) {
            float w = std::sqrt(radius * radius - dy * dy);
            lo = std::min(lo, e.x - w);
            hi = std::max(hi, e.x + w);
        }
    }
    Point d = b - a;
    float len = d.Length();
    if (len > 1e-6f) {
        Point u = d / len;
        // Band: |cross(u, p - a)| <= radius and 0 <= dot(u, p - a) <= len, both linear in x.
        float bandLo = -1e30f, bandHi = 1e30f;
        auto clampLinear = [&](float slope, float offset, float from, float to) {
            // from <= slope * x + offset <= to
            if (std::fabs(slope) < 1e-9f) {
                // A slope of zero means x plays no part: the whole row satisfies the condition or
                // none of it does. For a horizontal segment the cross product is just `ry`, so a
                // row 3 pixels away with radius 2 empties the band.
                if (offset < from || offset > to) bandLo = 1e30f;
                return;
            }
            float x0 = (from - offset) / slope, x1 = (to - offset) / slope;
            // A negative slope swaps the two solutions, hence the min and max.
            bandLo = std::max(bandLo, std::min(x0, x1));
            bandHi = std::min(bandHi, std::max(x0, x1));
        };
        float ry = py - a.y;
        clampLinear(-u.y, u.x * ry + u.y * a.x, -radius, radius);  // cross(u, p - a)
        clampLinear(u.x, u.y * ry - u.x * a.x, 0, len);            // dot(u, p - a)
        if (bandLo <= bandHi) {
            // Joining the parts by their outer ends is exact, since a row crosses a convex capsule
            // in one unbroken stretch.
            lo = std::min(lo, bandLo);
            hi = std::max(hi, bandHi);
        }
    }
    return lo <= hi;
}

// The nearest point of every segment of a line, pixel by pixel over a region: squared distance,
// segment index and position along the segment.
struct NearestField {
    // The arrays hold one entry per pixel of this region, row by row. `segment` and `t` are filled
    // only on request, and `segment` is -1 where nothing was near enough.
    Region region;
    std::vector<float> distance2;
    std::vector<int> segment;
    std::vector<float> t;
};

// Visits the segments one by one and lowers the stored distance of the pixels near each, so the
// cost follows the length of the line rather than the canvas area. The extra pixel added to
// `reach` leaves room for the antialiased edge.
NearestField NearestToLine(const Polyline& line, bool closed, float reach, int canvasWidth, int canvasHeight,
                           bool keepSegments) {
    NearestField field;
    if (line.empty()) return field;
    Bounds b;
    for (Point p : line) b.Include(p);
    Region canvas{0, 0, canvasWidth, canvasHeight};
    field.region = RegionAround({b.minX, b.minY}, {b.maxX, b.maxY}, reach + 1, canvas);
    if (field.region.empty()) return field;
    const size_t count = static_cast<size_t>(field.region.width()) * field.region.height();
    // Pixels no segment gets near keep this cap. For a half width of 3 it means distance 4, which
    // EdgeCoverage turns into 0.
    const float far = (reach + 1) * (reach + 1);
    field.distance2.assign(count, far);
    if (keepSegments) {
        field.segment.assign(count, -1);
        field.t.assign(count, 0);
    }
    const size_t n = line.size();
    // A single point becomes one segment from itself to itself, which strokes as a round dot. A
    // closed line has one more segment, from the last point back to the first.
    const size_t segments = n == 1 ? 1 : (closed ? n : n - 1);
    // Each band of rows takes the segments in the same order, so ties go the same way.
    InRowBands(field.region.y0, field.region.y1, RowBandWorkers(count), [&](int fromY, int toY) {
        for (size_t s = 0; s < segments; ++s) {
            Point a = line[s], c = line[(s + 1) % n];
            Region r = RegionAround(a, c, reach + 1, field.region);
            // Cutting to the band's own rows keeps workers on separate rows from writing the same
            // entries.
            r.y0 = std::max(r.y0, fromY);
            r.y1 = std::min(r.y1, toY);
            if (r.empty()) continue;
            Point d = c - a;
            float len2 = Point::Dot(d, d);
            // Zero for a segment without length, which makes `t` 0 and measures the distance to
            // its start point.
            float inv = len2 > 1e-12f ? 1 / len2 : 0;
            const float grow = reach + 1;
            for (int y = r.y0; y < r.y1; ++y) {
                float py = static_cast<float>(y) + 0.5f;
                // Only the slice of this row within `grow` of the segment can change (a capsule is convex).
                float lo, hi;
                if (!CapsuleRowSpan(a, c, grow, py, lo, hi)) continue;
                // Pixel centres lie at x + 0.5, so the span is shifted by half a pixel before it
                // is rounded outwards.
                int x0 = std::max(r.x0, static_cast<int>(std::floor(lo - 0.5f)));
                int x1 = std::min(r.x1, static_cast<int>(std::ceil(hi - 0.5f)) + 1);
                size_t rowBase = static_cast<size_t>(y - field.region.y0) * field.region.width();
                for (int x = x0; x < x1; ++x) {
                    float px = static_cast<float>(x) + 0.5f;
                    // The clamp holds the nearest point between the segment's ends, which is what
                    // rounds off caps and joints.
                    float t = std::clamp(((px - a.x) * d.x + (py - a.y) * d.y) * inv, 0.0f, 1.0f);
                    float ex = px - (a.x + d.x * t), ey = py - (a.y + d.y * t);
                    float dist2 = ex * ex + ey * ey;
                    size_t i = rowBase + static_cast<size_t>(x - field.region.x0);
                    // Strictly less, so on a tie the earlier segment keeps the pixel.
                    if (dist2 < field.distance2[i]) {
                        field.distance2[i] = dist2;
                        if (keepSegments) {
                            field.segment[i] = static_cast<int>(s);
                            field.t[i] = t;
                        }
                    }
                }
            }
        }
    });
    return field;
}

}  // namespace

// A ramp one pixel wide, centred on the edge: with a half width of 3, distance 2.5 gives 1, 3
// gives 0.5 and 3.5 gives 0.
float EdgeCoverage(float halfWidth, float distance) {
    return engine::Clamp01(halfWidth - distance + 0.5f);
}

Painter::Painter(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

// Overwrites every pixel and takes no notice of the clip.
void Painter::Clear(Color color) {
    Premul p = Premultiply(color);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = p.r;
        pixels_[i + 1] = p.g;
        pixels_[i + 2] = p.b;
        pixels_[i + 3] = p.a;
    }
}

float Painter::ClipAt(int x, int y) const {
    // The top entry is enough, because PushClip has already multiplied the outer clips into it.
    return clips_.empty() ? 1 : clips_.back().At(x, y);
}

// Source-over for premultiplied colours: at half coverage an opaque colour adds half of itself and
// keeps half of what was there. The position is not checked, so callers must stay inside the
// canvas.
void Painter::Blend(int x, int y, Premul c, float coverage) {
    float k = coverage * ClipAt(x, y);
    if (k <= 0) return;
    float* d = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    float keep = 1 - c.a * k;
    d[0] = c.r * k + d[0] * keep;
    d[1] = c.g * k + d[1] * keep;
    d[2] = c.b * k + d[2] * keep;
    d[3] = c.a * k + d[3] * keep;
}

void Painter::Composite(const CoverageMask& mask, const Paint& paint, float opacity) {
    if (mask.empty() || opacity <= 0) return;
    const bool solid = paint.IsSolid();
    const Premul flat = paint.At(0, 0);
    // Only the part inside the current clip's rectangle can show.
    int lx0 = 0, ly0 = 0, lx1 = mask.width, ly1 = mask.height;
    const CoverageMask* clip = clips_.empty() ? nullptr : &clips_.back();
    if (clip) {
        // Clip limits are converted to mask coordinates: a clip starting at x = 20 over a mask
        // starting at x = 15 begins at column 5.
        lx0 = std::max(0, clip->x - mask.x);
        ly0 = std::max(0, clip->y - mask.y);
        lx1 = std::min(mask.width, clip->x + clip->width - mask.x);
        ly1 = std::min(mask.height, clip->y + clip->height - mask.y);
    }
    for (int ly = ly0; ly < ly1; ++ly) {
        int y = mask.y + ly;
        const float* row = &mask.alpha[static_cast<size_t>(ly) * mask.width];
        for (int lx = lx0; lx < lx1; ++lx) {
            float coverage = row[lx] * opacity;
            // Leaves out empty pixels before the costlier clip lookup and gradient evaluation.
            if (coverage <= 1e-5f) continue;
            int x = mask.x + lx;
            if (clip) coverage *= clip->At(x, y);
            if (coverage <= 1e-5f) continue;
            Premul c = solid ? flat : paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float* dst = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
            float keep = 1 - c.a * coverage;
            dst[0] = c.r * coverage + dst[0] * keep;
            dst[1] = c.g * coverage + dst[1] * keep;
            dst[2] = c.b * coverage + dst[2] * keep;
            dst[3] = c.a * coverage + dst[3] * keep;
        }
    }
}

void Painter::Fill(const Path& path, const Paint& paint, float opacity) {
    Composite(RasterizeCoverage(path, width_, height_), paint, opacity);
}

// Coverage comes from the distance to the nearest segment, so a translucent line that crosses
// itself does not darken at the crossing, as it would if its segments were blended one by one.
void Painter::Stroke(const Polyline& line, bool closed, float width, const Paint& paint, float opacity) {
    const float half = width / 2;
    if (line.empty() || half <= 0) return;
    NearestField field = NearestToLine(line, closed, half, width_, height_, false);
    if (field.region.empty()) return;
    CoverageMask mask;
    mask.x = field.region.x0;
    mask.y = field.region.y0;
    mask.width = field.region.width();
    mask.height = field.region.height();
    mask.alpha.resize(field.distance2.size());
    for (size_t i = 0; i < field.distance2.size(); ++i)
        mask.alpha[i] = EdgeCoverage(half, std::sqrt(field.distance2[i]));
    Composite(mask, paint, opacity);
}

void Painter::StrokePath(const Path& path, float width, const Paint& paint, float opacity) {
    // Contours are composited one after another, so translucent strokes of two contours do add up
    // where they overlap.
    for (const Polyline& contour : path.contours()) Stroke(contour, true, width, paint, opacity);
}

// Calls `shade` for each pixel within `reach`, with the distance along the line and the signed
// distance from it. Bands of rows may run at the same time, so `shade` must not change shared
// state.
void Painter::ShadeAlong(const Polyline& line, bool closed, float reach,
                         const std::function<Color(float, float)>& shade) {
    if (line.size() < 2 || reach <= 0) return;
    NearestField field = NearestToLine(line, closed, reach, width_, height_, true);
    if (field.region.empty()) return;
    const size_t n = line.size();
    // Running lengths: segments of 10 and 5 give 0, 10, 15. The last entry includes the closing
    // segment, which matters only for closed lines.
    std::vector<float> startOf(n + 1, 0);
    for (size_t s = 0; s < n; ++s) startOf[s + 1] = startOf[s] + (line[(s + 1) % n] - line[s]).Length();
    const float reach2 = reach * reach;
    const size_t count = field.distance2.size();
    InRowBands(field.region.y0, field.region.y1, RowBandWorkers(count), [&](int fromY, int toY) {
        for (int y = fromY; y < toY; ++y) {
            for (int x = field.region.x0; x < field.region.x1; ++x) {
                size_t i =
                    static_cast<size_t>(y - field.region.y0) * field.region.width() + (x - field.region.x0);
                int s = field.segment[i];
                // The field extends a pixel beyond `reach`, so those pixels are dropped here.
                if (s < 0 || field.distance2[i] > reach2) continue;
                Point a = line[s], b = line[(s + 1) % n];
                float segLength = startOf[s + 1] - startOf[s];
                float along = startOf[s] + field.t[i] * segLength;
                Point d = b - a;
                float side =
                    d.x * (static_cast<float>(y) + 0.5f - a.y) - d.y * (static_cast<float>(x) + 0.5f - a.x);
                // Positive lies to the right of the direction of travel, as y grows downwards; for
                // a line heading right that is below it.
                float across = std::sqrt(field.distance2[i]) * (side < 0 ? -1.0f : 1.0f);
                Color c = shade(along, across);
                if (c.a <= 0) continue;
                Blend(x, y, Premultiply(Color{c.r, c.g, c.b, 1}), engine::Clamp01(c.a));
            }
        }
    });
}

void Painter::SoftFill(const Path& path, float softness, const Paint& paint, float opacity) {
    // The mask needs a margin beyond the path for the blur to spread into.
    CoverageMask mask = RasterizeCoverage(path, width_, height_, BlurReach(softness));
    BlurCoverage(mask, softness);
    Composite(mask, paint, opacity);
}

void Painter::DropShadow(const Path& path, float dx, float dy, float softness, Color color) {
    // The shadow is painted under the whole shape too, so the object itself has to be drawn
    // afterwards.
    SoftFill(path.Translated(dx, dy), softness, Paint(color));
}

void Painter::InnerShadow(const Path& path, float dx, float dy, float softness, Color color) {
    CoverageMask inside = RasterizeCoverage(path, width_, height_);
    if (inside.empty()) return;
    CoverageMask moved = RasterizeCoverage(path.Translated(dx, dy), width_, height_, BlurReach(softness));
    BlurCoverage(moved, softness);
    for (int ly = 0; ly < inside.height; ++ly) {
        for (int lx = 0; lx < inside.width; ++lx) {
            int x = inside.x + lx, y = inside.y + ly;
            // Keeps the shadow where the shape is not covered by its blurred, shifted copy: a
            // positive `dy` moves the copy down and darkens the inside of the top edge.
            inside.alpha[static_cast<size_t>(ly) * inside.width + lx] *= 1 - moved.At(x, y);
        }
    }
    Composite(inside, Paint(color), 1);
}

void Painter::DrawImage(const Image& image, float x, float y, float scale, float opacity) {
    if (image.empty() || scale <= 0 || opacity <= 0) return;
    // Premultiplied before mixing, so the colour of transparent neighbours does not bleed in.
    // Texels outside the image read as transparent, which softens its border.
    auto texel = [&](int tx, int ty) {
        Rgba8 p = image.At(tx, ty);
        float a = static_cast<float>(p.a) / 255.0f;
        return Premul{static_cast<float>(p.r) / 255.0f * a, static_cast<float>(p.g) / 255.0f * a,
                      static_cast<float>(p.b) / 255.0f * a, a};
    };
    int x0 = std::max(0, static_cast<int>(std::floor(x)));
    int y0 = std::max(0, static_cast<int>(std::floor(y)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(x + static_cast<float>(image.width()) * scale)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(y + static_cast<float>(image.height()) * scale)));
    for (int py = y0; py < y1; ++py) {
        // Maps pixel centre to texel centre. At scale 2 and y = 0, row 0 gives 0.5 / 2 - 0.5 =
        // -0.25, so `ty` is -1 and `fy` 0.75. Negative values are why floor is used rather than a
        // plain cast.
        float sy = (static_cast<float>(py) + 0.5f - y) / scale - 0.5f;
        int ty = static_cast<int>(std::floor(sy));
        float fy = sy - static_cast<float>(ty);
        for (int px = x0; px < x1; ++px) {
            float sx = (static_cast<float>(px) + 0.5f - x) / scale - 0.5f;
            int tx = static_cast<int>(std::floor(sx));
            float fx = sx - static_cast<float>(tx);
            Premul a = texel(tx, ty), b = texel(tx + 1, ty), c = texel(tx, ty + 1), d = texel(tx + 1, ty + 1);
            auto mix = [&](float p, float q, float r, float s) {
                return (p * (1 - fx) + q * fx) * (1 - fy) + (r * (1 - fx) + s * fx) * fy;
            };
            Premul m{mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                     mix(a.a, b.a, c.a, d.a)};
            if (m.a <= 0) continue;
            Blend(px, py, m, opacity);
        }
    }
}

void Painter::PushClip(const Path& path) {
    CoverageMask mask = RasterizeCoverage(path, width_, height_);
    if (!clips_.empty()) {
        const CoverageMask& outer = clips_.back();
        for (int ly = 0; ly < mask.height; ++ly)
            for (int lx = 0; lx < mask.width; ++lx)
                mask.alpha[static_cast<size_t>(ly) * mask.width + lx] *= outer.At(mask.x + lx, mask.y + ly);
    }
    // Pushed even when the mask is empty, so each push still has its pop.
    clips_.push_back(std::move(mask));
}

void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

Image Painter::ToImage() const {
    Image image(width_, height_);
    std::uint8_t* out = image.data();
    auto byte = [](float v) { return static_cast<std::uint8_t>(engine::Clamp01(v) * 255.0f + 0.5f); };
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        float a = engine::Clamp01(pixels_[i + 3]);
        std::uint8_t alpha = byte(a);
        // Alpha that rounds to 0 clears the whole pixel, which also keeps the divisions below from
        // dividing by zero.
        if (alpha == 0) {
            out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
            continue;
        }
        // Undoes the premultiplication: 0.25 at alpha 0.5 becomes 0.5, stored as 128.
        out[i] = byte(pixels_[i] / a);
        out[i + 1] = byte(pixels_[i + 1] / a);
        out[i + 2] = byte(pixels_[i + 2] / a);
        out[i + 3] = alpha;
    }
    return image;
}

}  // namespace app::art
