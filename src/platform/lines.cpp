// Straight lines and rectangles, 1 or 3 pixels thick.
//
// A line is walked along its major axis and the minor coordinate of step i
// is computed directly, so a line that starts far off the screen begins its
// walk at the screen's edge with exactly the pixels a walk from its real end
// would have given.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graph_internal.h"

namespace {

// Within this bound the direct formula cannot overflow 64 bits; ends beyond
// it are pulled in along the line first.
constexpr long long kExactLimit = 1LL << 28;

struct Segment {
    long long x1, y1, x2, y2;
};

bool Exact(const Segment& s) {
    return std::max({std::llabs(s.x1), std::llabs(s.y1), std::llabs(s.x2), std::llabs(s.y2)}) <=
           kExactLimit;
}

// Liang-Barsky against the square of side 2 * kExactLimit. Only absurd
// coordinates come here; the program's lines never do. False when the line
// misses the square altogether.
bool PullIn(Segment& s) {
    const double dx = static_cast<double>(s.x2 - s.x1), dy = static_cast<double>(s.y2 - s.y1);
    const double limit = static_cast<double>(kExactLimit);
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 + limit, limit - s.x1, s.y1 + limit, limit - s.y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const double x1 = s.x1, y1 = s.y1;
    s = {std::llround(x1 + t0 * dx), std::llround(y1 + t0 * dy), std::llround(x1 + t1 * dx),
         std::llround(y1 + t1 * dy)};
    return true;
}

// The steps i (0..length) whose major coordinate start + dir * i lies in
// 0..size-1; empty when first > last.
void StepsOnScreen(long long start, long long dir, long long length, long long size,
                   long long& first, long long& last) {
    if (dir > 0) {
        first = std::max(0LL, -start);
        last = std::min(length, size - 1 - start);
    } else {
        first = std::max(0LL, start - (size - 1));
        last = std::min(length, start);
    }
}

// The Bresenham walk, clipped to the screen once per line.
void WalkLine(Segment s, int colour) {
    if (!Exact(s) && !PullIn(s)) return;
    const long long dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const long long ax = std::llabs(dx), ay = std::llabs(dy);
    const long long sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const auto ink = static_cast<std::uint8_t>(colour & 15);
    long long first, last;
    if (ax >= ay) {
        StepsOnScreen(s.x1, sx, ax, kScreenWidth, first, last);
        for (long long i = first; i <= last; ++i) {
            const long long y = s.y1 + sy * (ax == 0 ? 0 : (2 * i * ay + ax) / (2 * ax));
            if (y >= 0 && y < kScreenHeight) ActiveRow(static_cast<int>(y))[s.x1 + sx * i] = ink;
        }
    } else {
        StepsOnScreen(s.y1, sy, ay, kScreenHeight, first, last);
        for (long long i = first; i <= last; ++i) {
            const long long x = s.x1 + sx * ((2 * i * ax + ay) / (2 * ay));
            if (x >= 0 && x < kScreenWidth) ActiveRow(static_cast<int>(s.y1 + sy * i))[x] = ink;
        }
    }
}

long long ClampX(long long x) { return std::clamp(x, -1LL, static_cast<long long>(kScreenWidth)); }

// Rows y1..y2 (either order) of the columns x1..x2, clipped.
void FillBlock(long long x1, long long x2, long long y1, long long y2, int colour) {
    if (y1 > y2) std::swap(y1, y2);
    const long long top = std::max(y1, 0LL), bottom = std::min(y2, kScreenHeight - 1LL);
    for (long long y = top; y <= bottom; ++y) {
        FillSpan(static_cast<int>(ClampX(x1)), static_cast<int>(ClampX(x2)), static_cast<int>(y),
                 colour);
    }
}

// Three pixels across the major axis: rows y-1..y+1 for a flat line,
// columns x-1..x+1 for an upright one, three parallel walks otherwise.
void ThickLine(const Segment& s, int colour) {
    if (s.y1 == s.y2) return FillBlock(s.x1, s.x2, s.y1 - 1, s.y1 + 1, colour);
    if (s.x1 == s.x2) return FillBlock(s.x1 - 1, s.x1 + 1, s.y1, s.y2, colour);
    const bool acrossY = std::llabs(s.x2 - s.x1) >= std::llabs(s.y2 - s.y1);
    for (long long offset = -1; offset <= 1; ++offset) {
        const long long ox = acrossY ? 0 : offset, oy = acrossY ? offset : 0;
        WalkLine({s.x1 + ox, s.y1 + oy, s.x2 + ox, s.y2 + oy}, colour);
    }
}

void StyledLine(const Segment& s) {
    const GraphState& g = Graph();
    if (g.lineThickness == ThickWidth) ThickLine(s, g.colour);
    else WalkLine(s, g.colour);
}

}  // namespace

void DrawThinLine(int x1, int y1, int x2, int y2, int colour) {
    WalkLine({x1, y1, x2, y2}, colour);
}

void Line(int x1, int y1, int x2, int y2) { StyledLine({x1, y1, x2, y2}); }

void Rectangle(int x1, int y1, int x2, int y2) {
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    // Thick flat sides reach one pixel past the corners, over the outer edge
    // of the upright sides, so the corners have no notch.
    const long long reach = Graph().lineThickness == ThickWidth ? 1 : 0;
    StyledLine({left - reach, top, right + reach, top});
    StyledLine({left - reach, bottom, right + reach, bottom});
    StyledLine({left, top, left, bottom});
    StyledLine({right, top, right, bottom});
}
