// The calls from the program into its page. Each one hands over to the
// page's own script (page.js), which owns the canvas and the controls.
#include "web_page.h"

#include <emscripten.h>

#include <array>

namespace {

// Longer names than this are no DOS names anyway; the page refuses them.
constexpr int kLongestChosenName = 255;

EM_JS(int, JsOpenCanvas, (), { return Module.zbrPage.openCanvas() ? 1 : 0; });
EM_JS(void, JsCloseCanvas, (), { Module.zbrPage.closeCanvas(); });
EM_JS(void, JsPaintCanvas, (const void* rgba, int width, int height), {
    Module.zbrPage.paint(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(int, JsTakeKey, (), { return Module.zbrPage.takeKey(); });
EM_ASYNC_JS(void, JsWaitForPage, (int milliseconds), { await Module.zbrPage.eventOrTimeout(milliseconds); });
EM_JS(void, JsShowTapBoxes, (const int* boxes, int count), {
    Module.zbrPage.showTapBoxes(Array.from(HEAP32.subarray(boxes >> 2, (boxes >> 2) + count)));
});
EM_JS(double, JsTimeOfDayMs, (), {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
});
EM_JS(int, JsChosenFileWaiting, (), { return Module.zbrPage.chosenFileWaiting() ? 1 : 0; });
EM_JS(int, JsTakeChosenFile, (char* name, int size), {
    const chosen = Module.zbrPage.takeChosenFile();
    if (chosen === null) return 0;
    stringToUTF8(chosen, name, size);
    return 1;
});
EM_JS(int, JsConfirmReplace, (const char* name), {
    return Module.zbrPage.confirmReplace(UTF8ToString(name)) ? 1 : 0;
});
EM_JS(void, JsReportChosenFile, (const char* report, int refused), {
    Module.zbrPage.reportChosenFile(UTF8ToString(report), refused !== 0);
});
EM_JS(void, JsProgramEnded, (int exitCode), { Module.zbrPage.programEnded(exitCode); });
EM_JS(int, JsRestartAsked, (), { return Module.zbrPage.restartAsked() ? 1 : 0; });
EM_JS(int, JsFolderGivenAway, (), { return Module.zbrPage.folderGivenAway() ? 1 : 0; });

}  // namespace

bool WebOpenCanvas() { return JsOpenCanvas() != 0; }
void WebCloseCanvas() { JsCloseCanvas(); }
void WebPaintCanvas(const std::uint32_t* rgba, int width, int height) { JsPaintCanvas(rgba, width, height); }
int WebTakeKey() { return JsTakeKey(); }
void WebWaitForPage(int milliseconds) { JsWaitForPage(milliseconds); }
void WebShowTapBoxes(const std::vector<int>& boxes) { JsShowTapBoxes(boxes.data(), static_cast<int>(boxes.size())); }
std::uint32_t WebTimeOfDayMs() { return static_cast<std::uint32_t>(JsTimeOfDayMs()); }
bool WebChosenFileWaiting() { return JsChosenFileWaiting() != 0; }

bool WebTakeChosenFile(std::string& name) {
    std::array<char, kLongestChosenName + 1> buffer{};
    if (!JsTakeChosenFile(buffer.data(), static_cast<int>(buffer.size()))) return false;
    name = buffer.data();
    return true;
}

bool WebConfirmReplace(const std::string& name) { return JsConfirmReplace(name.c_str()) != 0; }
void WebReportChosenFile(const std::string& report, bool refused) { JsReportChosenFile(report.c_str(), refused ? 1 : 0); }
void WebProgramEnded(int exitCode) { JsProgramEnded(exitCode); }
bool WebRestartAsked() { return JsRestartAsked() != 0; }
bool WebFolderGivenAway() { return JsFolderGivenAway() != 0; }
