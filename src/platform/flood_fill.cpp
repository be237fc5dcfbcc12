// Filling the region around a point up to a border colour.
//
// The region is found first and painted afterwards, so it is always the
// region of the picture before the fill: a fill in the border colour itself
// (the blue panels filled up to their blue outline) or a pattern whose clear
// bits are black still covers the whole region. The search walks maximal
// runs of a row between border pixels, with an explicit stack of seeds, and
// moves between rows only straight up and down (4-connected).
#include <array>
#include <cstring>
#include <vector>

#include "fill_patterns.h"
#include "graph_internal.h"

namespace {

struct Run {
    int y, x1, x2;
};

struct Seed {
    int x, y;
};

// Which pixels already lie in a found run. All clear between fills: each
// fill clears exactly the runs it marked.
std::array<std::uint8_t, kScreenWidth * kScreenHeight> visited{};
std::vector<Seed> seeds;
std::vector<Run> runs;

const std::uint8_t* PictureRow(int y) {
    const GraphState& g = Graph();
    return g.pages[g.active].data() + y * kScreenWidth;
}

std::uint8_t* VisitedRow(int y) { return visited.data() + y * kScreenWidth; }

// The first border pixel at or after x on the row, or `end` when none is
// before it.
int NextBorder(const std::uint8_t* row, int x, int end, std::uint8_t border) {
    const void* hit = std::memchr(row + x, border, static_cast<std::size_t>(end - x));
    return hit ? static_cast<int>(static_cast<const std::uint8_t*>(hit) - row) : end;
}

// The maximal run of region pixels through (x, y); (x, y) is not a border
// pixel.
Run RunThrough(int x, int y, std::uint8_t border) {
    const std::uint8_t* row = PictureRow(y);
    int left = x;
    while (left > 0 && row[left - 1] != border) --left;
    return {y, left, NextBorder(row, x, kScreenWidth, border) - 1};
}

// Pushes one seed for every run of row y that meets columns x1..x2 and has
// not been found yet. Runs are marked whole, so one pixel tells.
void SeedRow(int y, int x1, int x2, std::uint8_t border) {
    if (y < 0 || y >= kScreenHeight) return;
    const std::uint8_t* row = PictureRow(y);
    const std::uint8_t* done = VisitedRow(y);
    int x = x1;
    while (x <= x2) {
        if (row[x] == border) {
            ++x;
            continue;
        }
        if (!done[x]) seeds.push_back({x, y});
        x = NextBorder(row, x, x2 + 1, border);
    }
}

void FindRegion(int x, int y, std::uint8_t border) {
    seeds.clear();
    runs.clear();
    seeds.push_back({x, y});
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        if (VisitedRow(seed.y)[seed.x]) continue;
        const Run run = RunThrough(seed.x, seed.y, border);
        std::memset(VisitedRow(run.y) + run.x1, 1, static_cast<std::size_t>(run.x2 - run.x1 + 1));
        runs.push_back(run);
        SeedRow(run.y - 1, run.x1, run.x2, border);
        SeedRow(run.y + 1, run.x1, run.x2, border);
    }
}

void PaintAndForgetRegion() {
    PatternLines fill;
    ExpandCurrentFill(fill);
    for (const Run& run : runs) {
        PatternSpan(run.x1, run.x2, run.y, fill);
        std::memset(VisitedRow(run.y) + run.x1, 0, static_cast<std::size_t>(run.x2 - run.x1 + 1));
    }
}

}  // namespace

void FloodFill(int x, int y, int border) {
    if (!OnScreen(x, y)) return;
    const auto borderColour = static_cast<std::uint8_t>(border & 15);
    if (PictureRow(y)[x] == borderColour) return;
    FindRegion(x, y, borderColour);
    PaintAndForgetRegion();
}
