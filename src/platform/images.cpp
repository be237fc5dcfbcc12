// Saving a rectangle of the active page and putting it back.
//
// Only the part of the rectangle on the screen is saved, behind a small
// header that says where that part lies relative to the requested corner and
// how big it is. Putting the image back places that part at the same offset
// from the new corner and clips it again, so a band that reaches past the
// screen's edge comes back exactly where it was.
#include <algorithm>
#include <cstring>

#include "graph_internal.h"

namespace {

struct ImageHeader {
    long long dx, dy;    // on-screen part, from the requested top-left corner
    int width, height;   // of the on-screen part; 0 when nothing was on it
};

constexpr std::size_t kHeaderSize = sizeof(ImageHeader);

// The on-screen part of the rectangle with corners (x1, y1) and (x2, y2), in
// either order.
ImageHeader OnScreenPart(int x1, int y1, int x2, int y2) {
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    const long long l = std::max(left, 0LL), r = std::min(right, kScreenWidth - 1LL);
    const long long t = std::max(top, 0LL), b = std::min(bottom, kScreenHeight - 1LL);
    if (l > r || t > b) return {0, 0, 0, 0};
    return {l - left, t - top, static_cast<int>(r - l + 1), static_cast<int>(b - t + 1)};
}

std::size_t PixelCount(const ImageHeader& h) {
    return static_cast<std::size_t>(h.width) * static_cast<std::size_t>(h.height);
}

// The header of a buffer that GetImage filled; false for anything else, which
// is then put back as nothing rather than read past its end.
bool ReadHeader(const ImageBuffer& buffer, ImageHeader& h) {
    if (buffer.size() < kHeaderSize) return false;
    std::memcpy(&h, buffer.data(), kHeaderSize);
    return h.width >= 0 && h.height >= 0 && buffer.size() - kHeaderSize >= PixelCount(h);
}

}  // namespace

unsigned ImageSize(int x1, int y1, int x2, int y2) {
    return static_cast<unsigned>(kHeaderSize + PixelCount(OnScreenPart(x1, y1, x2, y2)));
}

void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer) {
    const ImageHeader h = OnScreenPart(x1, y1, x2, y2);
    buffer.resize(kHeaderSize + PixelCount(h));
    std::memcpy(buffer.data(), &h, kHeaderSize);
    const GraphState& g = Graph();
    const int left = static_cast<int>(std::min(x1, x2) + h.dx);
    const int top = static_cast<int>(std::min(y1, y2) + h.dy);
    std::uint8_t* out = buffer.data() + kHeaderSize;
    for (int row = 0; row < h.height; ++row) {
        std::memcpy(out + static_cast<std::size_t>(row) * h.width,
                    g.pages[g.active].data() + (top + row) * kScreenWidth + left,
                    static_cast<std::size_t>(h.width));
    }
}

// Only copying is needed: every image the program saves goes back over the
// picture it came from, so `mode` is not looked at.
void PutImage(int x, int y, const ImageBuffer& buffer, int /*mode*/) {
    ImageHeader h;
    if (!ReadHeader(buffer, h)) return;
    const long long left = x + h.dx, top = y + h.dy;
    const long long l = std::max(left, 0LL), r = std::min(left + h.width - 1, kScreenWidth - 1LL);
    const long long t = std::max(top, 0LL), b = std::min(top + h.height - 1, kScreenHeight - 1LL);
    if (l > r || t > b) return;
    const std::uint8_t* in = buffer.data() + kHeaderSize;
    for (long long row = t; row <= b; ++row) {
        const std::size_t from = static_cast<std::size_t>((row - top) * h.width + (l - left));
        std::memcpy(ActiveRow(static_cast<int>(row)) + l, in + from, static_cast<std::size_t>(r - l + 1));
    }
}
