// BGI-style drawing on two 640 x 350 pages of 16-colour indexes.
//
// Every operation works on the active page and keeps its settings (colour,
// fill, line style, text style, justification) until they are set again.
// Public operations clip to the screen: nothing outside 0..639 x 0..349 is
// ever written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;
// The screen's centre, (GetMaxX + 1) / 2 and (GetMaxY + 1) / 2.
constexpr int kCentreX = kScreenWidth / 2;
constexpr int kCentreY = kScreenHeight / 2;

// The 16 colours of the screen by their usual names.
enum Colour : int {
    Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray,
    DarkGray, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};

// Their RGB values (0xRRGGBB), the standard EGA palette. Hosts convert the
// indexed pages with this table when they present or capture a page.
constexpr std::uint32_t kPaletteRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Driver and mode numbers as the program asks for them.
constexpr int VGA = 9;
constexpr int VGAMed = 1;

// Result codes of GraphResult.
constexpr int grOk = 0;
constexpr int grNotDetected = -2;
constexpr int grInvalidDriver = -4;
constexpr int grInvalidFont = -13;
constexpr int grNoInitGraph = -1;

// Font numbers.
constexpr int TriplexFont = 1;
constexpr int SmallFont = 2;
constexpr int SansSerifFont = 3;
constexpr int GothicFont = 4;

// Justification codes.
constexpr int LeftText = 0;
constexpr int CenterText = 1;
constexpr int RightText = 2;
constexpr int BottomText = 0;
constexpr int TopText = 2;

// Fill pattern numbers used by the program.
constexpr int SolidFill = 1;
constexpr int HatchFill = 7;
constexpr int InterleaveFill = 9;
constexpr int WideDotFill = 10;
constexpr int CloseDotFill = 11;

constexpr int NormWidth = 1;
constexpr int ThickWidth = 3;

using GraphicsPage = int;

// Driver and font registration. A negative result means the data was refused.
int RegisterBGIdriver(const std::string& driverData);
int RegisterBGIfont(const std::string& fontData);

void InitGraph(int& driver, int& mode, const std::string& driverPath);
int GraphResult();
std::string GraphErrorMsg(int code);
void CloseGraph();

void SetActivePage(GraphicsPage page);
void SetVisualPage(GraphicsPage page);
GraphicsPage GetActivePage();
GraphicsPage GetVisualPage();

void ClearDevice();
int GetMaxX();
int GetMaxY();

void SetColor(int colour);
void SetLineStyle(int style, unsigned pattern, int thickness);
void SetFillStyle(int pattern, int colour);

void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void FillEllipse(int x, int y, int xRadius, int yRadius);
void FloodFill(int x, int y, int border);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);

void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, const std::string& text);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// A saved rectangle of the active page. Only the part of the rectangle that
// lies on the screen is held; PutImage puts it back at the same offset from
// the given corner and clips again.
using ImageBuffer = std::vector<std::uint8_t>;
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer);
void PutImage(int x, int y, const ImageBuffer& buffer, int mode);

// The pixels of a page, kScreenWidth * kScreenHeight colour indexes, row by
// row. Hosts read them to present or capture a page.
const std::uint8_t* PagePixels(GraphicsPage page);

// Runs a drawing on two pages of its own, with fresh drawing settings and the
// fonts already known, and gives its page 0. The program's pages, settings
// and display stay exactly as they were, and nothing is shown: a picture for
// elsewhere (the web page's chart) is made while the program runs.
std::vector<std::uint8_t> DrawAside(const std::function<void()>& draw);

// One OutTextXY call as the runner's text log records it.
struct TextTrace {
    int page, x, y, colour, font, size, horizontal, vertical;
    const std::string& text;
};
using TextTraceHook = void (*)(const TextTrace&);
void SetTextTraceHook(TextTraceHook hook);

// Puts the whole drawing state back to what a fresh start has: both pages
// black, page 0 active and visible, default settings, no fonts known.
void ResetGraphics();
