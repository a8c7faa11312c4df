#include "app/art/coverage.h"

#include <algorithm>
#include <cmath>

namespace app::art {
namespace {

// Per-row accumulation cells: a cell receives the change in covered area it causes for itself and
// every pixel to its right, so a running sum along the row gives each pixel's coverage. Two spare
// cells per row take contributions at and just past the right edge.
class Accumulator {
  public:
    Accumulator(int width, int height)
        : width_(width),
          height_(height),
          stride_(width + 2),
          cells_(static_cast<size_t>(stride_) * height, 0.0f) {}

    // An edge in mask coordinates; parts left of the mask still count (they cover whole rows to
    // their right), parts right of it or above/below it do not.
    void AddEdge(Point a, Point b) {
        if (a.y == b.y) return;
        const float w = static_cast<float>(width_);
        // Split where the edge crosses x = 0 and x = width, then clamp each piece into [0, width].
        float cuts[4] = {0, 1, 1, 1};
        int count = 1;
        float dx = b.x - a.x;
        if (dx != 0) {
            for (float edgeX : {0.0f, w}) {
                float t = (edgeX - a.x) / dx;
                if (t > 0 && t < 1) cuts[count++] = t;
            }
        }
        cuts[count++] = 1;
        std::sort(cuts, cuts + count);
        for (int i = 0; i + 1 < count; ++i) {
            float t0 = cuts[i], t1 = cuts[i + 1];
            if (t1 <= t0) continue;
            Point p{a.x + dx * t0, a.y + (b.y - a.y) * t0}, q{a.x + dx * t1, a.y + (b.y - a.y) * t1};
            p.x = std::clamp(p.x, 0.0f, w);
            q.x = std::clamp(q.x, 0.0f, w);
            AddClampedEdge(p, q);
        }
    }

    void Resolve(std::vector<float>& out) const {
        out.assign(static_cast<size_t>(width_) * height_, 0.0f);
        for (int y = 0; y < height_; ++y) {
            const float* row = &cells_[static_cast<size_t>(y) * stride_];
            float* dst = &out[static_cast<size_t>(y) * width_];
            float sum = 0;
            for (int x = 0; x < width_; ++x) {
                sum += row[x];
                dst[x] = std::min(1.0f, std::fabs(sum));
            }
        }
    }

  private:
    void AddClampedEdge(Point a, Point b) {
        float dir = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            dir = -1;
        }
        if (b.y <= 0 || a.y >= static_cast<float>(height_) || a.y == b.y) return;
        const float dxdy = (b.x - a.x) / (b.y - a.y);
        float x = a.x;
        float yStart = a.y;
        if (yStart < 0) {
            x -= yStart * dxdy;
            yStart = 0;
        }
        const float yEnd = std::min(b.y, static_cast<float>(height_));
        const int rowFirst = static_cast<int>(yStart);
        const int rowLast = std::min(height_ - 1, static_cast<int>(std::ceil(yEnd)) - 1);
        for (int row = rowFirst; row <= rowLast; ++row) {
            float top = std::max(static_cast<float>(row), yStart);
            float bottom = std::min(static_cast<float>(row + 1), yEnd);
            float dy = bottom - top;
            if (dy <= 0) continue;
            float xNext = x + dxdy * dy;
            AddSpan(row, x, xNext, dy * dir);
            x = xNext;
        }
    }

    // One row's piece of an edge, from x0 to x1, with signed height d. The covered area to the
    // right of the piece is split between the cells the piece passes through.
    void AddSpan(int row, float xa, float xb, float d) {
        float* cells = &cells_[static_cast<size_t>(row) * stride_];
        const float maxX = static_cast<float>(width_);
        xa = std::clamp(xa, 0.0f, maxX);
        xb = std::clamp(xb, 0.0f, maxX);
        float x0 = std::min(xa, xb), x1 = std::max(xa, xb);
        float x0Floor = std::floor(x0);
        int i0 = static_cast<int>(x0Floor);
        int i1 = static_cast<int>(std::ceil(x1));
        if (i1 <= i0 + 1) {
            // Within a single pixel column: split by the piece's mean position in it.
            float mid = 0.5f * (xa + xb) - x0Floor;
            cells[i0] += d * (1 - mid);
            cells[i0 + 1] += d * mid;
            return;
        }
        // Across several columns: the area grows quadratically in the first and last columns and
        // linearly in between.
        float s = 1.0f / (x1 - x0);
        float f0 = x0 - x0Floor;
        float a0 = 0.5f * s * (1 - f0) * (1 - f0);
        float f1 = x1 - std::ceil(x1) + 1;
        float am = 0.5f * s * f1 * f1;
        cells[i0] += d * a0;
        if (i1 == i0 + 2) {
            cells[i0 + 1] += d * (1 - a0 - am);
        } else {
            float a1 = s * (1.5f - f0);
            cells[i0 + 1] += d * (a1 - a0);
            for (int i = i0 + 2; i < i1 - 1; ++i) cells[i] += d * s;
            float a2 = a1 + static_cast<float>(i1 - i0 - 3) * s;
            cells[i1 - 1] += d * (1 - a2 - am);
        }
        cells[i1] += d * am;
    }

    int width_, height_, stride_;
    std::vector<float> cells_;
};

// One box pass of radius r along each row, treating pixels beyond the ends as 0.
void BoxRows(std::vector<float>& data, std::vector<float>& scratch, int width, int height, int r) {
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    scratch.resize(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        float* row = &data[static_cast<size_t>(y) * width];
        std::copy(row, row + width, scratch.begin());
        float sum = 0;
        for (int i = 0; i <= std::min(r, width - 1); ++i) sum += scratch[i];
        for (int x = 0; x < width; ++x) {
            row[x] = sum * norm;
            int add = x + r + 1, drop = x - r;
            if (add < width) sum += scratch[add];
            if (drop >= 0) sum -= scratch[drop];
        }
    }
}

// The same down the columns, a whole row at a time so memory is read in order.
void BoxColumns(std::vector<float>& data, std::vector<float>& scratch, int width, int height, int r) {
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    scratch = data;
    std::vector<float> sums(static_cast<size_t>(width), 0.0f);
    auto row = [&](int y) { return &scratch[static_cast<size_t>(y) * width]; };
    for (int y = 0; y <= std::min(r, height - 1); ++y) {
        const float* src = row(y);
        for (int x = 0; x < width; ++x) sums[x] += src[x];
    }
    for (int y = 0; y < height; ++y) {
        float* dst = &data[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) dst[x] = sums[x] * norm;
        int add = y + r + 1, drop = y - r;
        if (add < height) {
            const float* src = row(add);
            for (int x = 0; x < width; ++x) sums[x] += src[x];
        }
        if (drop >= 0) {
            const float* src = row(drop);
            for (int x = 0; x < width; ++x) sums[x] -= src[x];
        }
    }
}

int BoxRadius(float softness) {
    // Three passes of radius r spread an edge over about 3r pixels.
    return softness <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(softness / 3.0f)));
}

}  // namespace

float CoverageMask::At(int px, int py) const {
    int lx = px - x, ly = py - y;
    if (lx < 0 || ly < 0 || lx >= width || ly >= height) return 0;
    return alpha[static_cast<size_t>(ly) * width + lx];
}

CoverageMask RasterizeCoverage(const Path& path, int canvasWidth, int canvasHeight, int pad) {
    CoverageMask mask;
    Bounds b = path.GetBounds();
    if (b.empty || canvasWidth <= 0 || canvasHeight <= 0) return mask;
    int x0 = std::max(0, static_cast<int>(std::floor(b.minX)) - pad);
    int y0 = std::max(0, static_cast<int>(std::floor(b.minY)) - pad);
    int x1 = std::min(canvasWidth, static_cast<int>(std::ceil(b.maxX)) + pad);
    int y1 = std::min(canvasHeight, static_cast<int>(std::ceil(b.maxY)) + pad);
    if (x1 <= x0 || y1 <= y0) return mask;
    mask.x = x0;
    mask.y = y0;
    mask.width = x1 - x0;
    mask.height = y1 - y0;
    Accumulator acc(mask.width, mask.height);
    const Point offset{static_cast<float>(x0), static_cast<float>(y0)};
    for (const Polyline& contour : path.contours()) {
        for (size_t i = 0, n = contour.size(); i < n; ++i)
            acc.AddEdge(contour[i] - offset, contour[(i + 1) % n] - offset);
    }
    acc.Resolve(mask.alpha);
    return mask;
}

int BlurReach(float softness) {
    return 3 * BoxRadius(softness) + 1;
}

void BlurCoverage(CoverageMask& mask, float softness) {
    int r = BoxRadius(softness);
    if (r == 0 || mask.empty()) return;
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        BoxRows(mask.alpha, scratch, mask.width, mask.height, r);
        BoxColumns(mask.alpha, scratch, mask.width, mask.height, r);
    }
}

}  // namespace app::art
