// zbr-icon: draws the program's icon, a powerball lettered "Z" as the title
// screen draws it, with the program's own renderer, and writes it as a square
// PNG. The build runs it; the picture is never drawn by hand.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/host.h"
#include "platform/png/png_write.h"
#include "screen/balls.h"
#include "screen/graphics_start.h"

namespace {

// The ball and its ring, with a pixel to spare on every side.
constexpr int kBallLeft = -41, kBallRight = 51, kBallTop = -36, kBallBottom = 36;
// Each screen pixel is shown about 1.37 times as tall as wide (640 x 350 at
// 4:3), so the icon stretches the rows to show the ball round, as the window
// does.
constexpr double kPixelAspect = (3.0 / 4.0) * 640.0 / 350.0;

struct Crop {
    int width, height;
    std::vector<std::uint8_t> pixels;
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Crop CropBall(int cx, int cy) {
    Crop crop{kBallRight - kBallLeft + 1, kBallBottom - kBallTop + 1, {}};
    crop.pixels.resize(static_cast<std::size_t>(crop.width) * crop.height);
    const std::uint8_t* page = PagePixels(0);
    for (int y = 0; y < crop.height; ++y) {
        for (int x = 0; x < crop.width; ++x) {
            crop.at(x, y) = page[static_cast<std::size_t>(cy + kBallTop + y) * kScreenWidth + cx + kBallLeft + x];
        }
    }
    return crop;
}

// The black around the ball, reached from the edge, becomes transparent; the
// black inside it stays.
void ClearBackground(Crop& crop) {
    std::vector<std::pair<int, int>> pending;
    for (int x = 0; x < crop.width; ++x) pending.insert(pending.end(), {{x, 0}, {x, crop.height - 1}});
    for (int y = 0; y < crop.height; ++y) pending.insert(pending.end(), {{0, y}, {crop.width - 1, y}});
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (x < 0 || y < 0 || x >= crop.width || y >= crop.height || crop.at(x, y) != Black) continue;
        crop.at(x, y) = kTransparentIndex;
        pending.insert(pending.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
}

// Nearest-neighbour scaling into a square, centred: a transparent one with a
// sixteenth of the side free around the ball as desktop icons have, or for a
// maskable icon (which the system cuts to its own shape) a black one with
// the ball inside the middle circle of 80 % that every shape keeps.
std::vector<std::uint8_t> Square(Crop& crop, int size, bool maskable) {
    std::vector<std::uint8_t> icon(static_cast<std::size_t>(size) * size,
                                   maskable ? static_cast<std::uint8_t>(Black) : kTransparentIndex);
    double shownHeight = crop.height * kPixelAspect;
    double room = maskable ? size * 0.8 / 1.42 : size - 2.0 * (size / 16);
    double scale = room / (shownHeight > crop.width ? shownHeight : crop.width);
    double across = scale, down = scale * kPixelAspect;
    int left = static_cast<int>((size - crop.width * across) / 2);
    int top = static_cast<int>((size - crop.height * down) / 2);
    for (int v = 0; v < size; ++v) {
        for (int u = 0; u < size; ++u) {
            int x = static_cast<int>((u - left) / across);
            int y = static_cast<int>((v - top) / down);
            if (u < left || v < top || x >= crop.width || y >= crop.height) continue;
            const std::uint8_t pixel = crop.at(x, y);
            if (!maskable || pixel != kTransparentIndex) icon[static_cast<std::size_t>(v) * size + u] = pixel;
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc == 4 && std::string(argv[3]) == "maskable";
    if (argc != 3 && !maskable) {
        std::fputs("usage: zbr-icon SIZE FILE.png [maskable]\n", stderr);
        return 2;
    }
    int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fputs("zbr-icon: SIZE must be 16 to 1024\n", stderr);
        return 2;
    }
    try {
        AddBuiltInDrivers();
        StartGraphics();
        DrawPowerball(kCentreX, kCentreY, "Z");
    } catch (const ProgramExit& exit) {
        std::fputs("zbr-icon: graphics cannot start\n", stderr);
        return exit.code;
    }
    Crop crop = CropBall(kCentreX, kCentreY);
    ClearBackground(crop);
    std::vector<std::uint8_t> icon = Square(crop, size, maskable);
    CloseGraph();
    if (!WriteImagePng(argv[2], icon.data(), size, size)) {
        std::fprintf(stderr, "zbr-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
