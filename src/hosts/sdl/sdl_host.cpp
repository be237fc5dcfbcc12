// The real window: pages shown in an SDL window at the 4:3 shape of the
// original screen, keys from SDL's keyboard events, time from the host clock.
#define SDL_MAIN_HANDLED  // main() is ours, in sdl_main.cpp
#include <SDL.h>

#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "graph.h"
#include "host.h"
#include "keyboard.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drawing straight onto the visible page is shown at most this often; a page
// flip is always shown at once.
constexpr std::chrono::milliseconds kRefreshInterval{15};
// A Delay that starts this far behind its running deadline starts afresh
// (after a key wait or a long piece of work) instead of rushing to catch up.
constexpr std::chrono::milliseconds kDeadlineSlack{100};
// How often the waits read the window's events. Reading them costs several
// calls to the display server; the program's waits poll every millisecond,
// and a key answered within 5 ms is still at once to the user.
constexpr std::chrono::milliseconds kEventReadInterval{5};

struct SdlHostState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::array<std::uint32_t, kScreenWidth * kScreenHeight> argb{};
    bool refreshPending = false;
    Clock::time_point lastPresent{};
    Clock::time_point deadline{};
    Clock::time_point lastPump{};  // when window events were last read
    bool closeRequested = false;
};

SdlHostState sdl;

bool ExplicitlyRequested(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && SDL_strcasecmp(asked, driver) == 0;
}

// SDL quietly falls back to an invisible driver when there is no screen;
// the program would then wait for keys nobody can press.
bool InvisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    for (const char* invisible : {"offscreen", "dummy"}) {
        if (SDL_strcasecmp(driver, invisible) == 0 && !ExplicitlyRequested(driver)) return true;
    }
    return false;
}

void InitialWindowSize(int& width, int& height) {
    SDL_DisplayMode desktop;
    height = 480;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.h > 0) height = desktop.h * 6 / 10;
    if (height < 350) height = 350;
    width = height * 4 / 3;
}

bool CreateWindowAndRenderer(std::string& reason) {
    int width, height;
    InitialWindowSize(width, height);
    sdl.window = SDL_CreateWindow("Zanbora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl.window) {
        reason = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(sdl.window, 320, 240);
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) {
        reason = SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    kScreenWidth, kScreenHeight);
    if (!sdl.texture) {
        reason = SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(sdl.texture, SDL_ScaleModeNearest);
    return true;
}

// The largest 4:3 box that fits the drawable area, centred; the rest stays
// black. Measured in drawable pixels, so a high-DPI screen is used fully.
SDL_Rect PictureBox() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl.renderer, &width, &height);
    SDL_Rect box{0, 0, width, height};
    if (width * 3 > height * 4) box.w = height * 4 / 3;
    else box.h = width * 3 / 4;
    box.x = (width - box.w) / 2;
    box.y = (height - box.h) / 2;
    return box;
}

void Present() {
    if (!sdl.renderer) return;
    SDL_UpdateTexture(sdl.texture, nullptr, sdl.argb.data(), kScreenWidth * 4);
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    SDL_Rect box = PictureBox();
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &box);
    SDL_RenderPresent(sdl.renderer);
    sdl.refreshPending = false;
    sdl.lastPresent = Clock::now();
}

void Convert(const std::uint8_t* pixels) {
    for (std::size_t i = 0; i < sdl.argb.size(); ++i) sdl.argb[i] = 0xFF000000u | kPaletteRgb[pixels[i] & 15];
}

void PresentPendingRefresh() {
    if (sdl.refreshPending && Clock::now() - sdl.lastPresent >= kRefreshInterval) Present();
}

void ToggleFullScreen() {
    bool full = (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Keys without a character: the extended keys by scan code. The keypad's
// navigation keys count too when Num Lock is off.
int ExtendedScanCode(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_UP: return kScanUp;
        case SDLK_DOWN: return kScanDown;
        case SDLK_LEFT: return kScanLeft;
        case SDLK_RIGHT: return kScanRight;
        case SDLK_HOME: return kScanHome;
        case SDLK_END: return kScanEnd;
        case SDLK_PAGEUP: return kScanPgUp;
        case SDLK_PAGEDOWN: return kScanPgDn;
        case SDLK_INSERT: return kScanIns;
        case SDLK_DELETE: return kScanDel;
        default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return kScanF1 + static_cast<int>(key - SDLK_F1);
    if (modifiers & KMOD_NUM) return 0;
    switch (key) {
        case SDLK_KP_8: return kScanUp;
        case SDLK_KP_2: return kScanDown;
        case SDLK_KP_4: return kScanLeft;
        case SDLK_KP_6: return kScanRight;
        case SDLK_KP_7: return kScanHome;
        case SDLK_KP_1: return kScanEnd;
        case SDLK_KP_9: return kScanPgUp;
        case SDLK_KP_3: return kScanPgDn;
        case SDLK_KP_0: return kScanIns;
        case SDLK_KP_PERIOD: return kScanDel;
        default: return 0;
    }
}

int ControlCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kKeyEnter;
        case SDLK_ESCAPE: return kKeyEsc;
        case SDLK_BACKSPACE: return kKeyBackspace;
        case SDLK_TAB: return kKeyTab;
        default: return 0;
    }
}

void HandleKeyDown(const SDL_KeyboardEvent& event) {
    SDL_Keycode key = event.keysym.sym;
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT)) {
        if (!event.repeat) ToggleFullScreen();
        return;
    }
    if (int scan = ExtendedScanCode(key, event.keysym.mod)) {
        PushExtendedKey(static_cast<std::uint8_t>(scan));
    } else if (int code = ControlCode(key)) {
        PushKey(static_cast<std::uint8_t>(code));
    }
}

// Printable characters come from text input, so that keyboard layouts and
// dead keys work; only plain ASCII reaches the program.
void HandleTextInput(const SDL_TextInputEvent& event) {
    for (const char* c = event.text; *c; ++c) {
        unsigned char code = static_cast<unsigned char>(*c);
        if (code >= 32 && code <= 126) PushKey(code);
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: sdl.closeRequested = true; break;
        case SDL_KEYDOWN: HandleKeyDown(event.key); break;
        case SDL_TEXTINPUT: HandleTextInput(event.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) sdl.closeRequested = true;
            else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Present();
            break;
        default: break;
    }
}

// Ends the program when the window was closed. Only called between drawing
// operations (from a key poll or a wait), so no file is left half-written.
void EndIfClosed() {
    if (sdl.closeRequested) {
        sdl.closeRequested = false;
        throw ProgramExit{0};
    }
}

void HandlePendingEvents() {
    if (!sdl.window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    sdl.lastPump = Clock::now();
    EndIfClosed();
}

// Waits for an event or the timeout, whichever comes first, and handles
// every event that is there.
void WaitForEvents(int timeoutMs) {
    if (!sdl.window) {
        if (timeoutMs > 0) SDL_Delay(static_cast<Uint32>(timeoutMs));
        return;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs)) {
        HandleEvent(event);
        while (SDL_PollEvent(&event)) HandleEvent(event);
    }
    sdl.lastPump = Clock::now();
    EndIfClosed();
}

}  // namespace

bool HostOpenDisplay(std::string& reason) {
    if (sdl.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (InvisibleDriver()) {
        reason = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (!CreateWindowAndRenderer(reason)) {
        HostCloseDisplay();
        return false;
    }
    SDL_StartTextInput();
    sdl.deadline = Clock::now();
    return true;
}

void HostCloseDisplay() {
    if (sdl.texture) SDL_DestroyTexture(sdl.texture);
    if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
    if (sdl.window) {
        SDL_StopTextInput();
        SDL_DestroyWindow(sdl.window);
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl = SdlHostState{};
}

void HostShowPage(int /*page*/, const std::uint8_t* pixels) {
    if (!sdl.window) return;
    Convert(pixels);
    Present();
}

void HostRefreshPage(int /*page*/, const std::uint8_t* pixels) {
    if (!sdl.window) return;
    Convert(pixels);
    sdl.refreshPending = true;
    PresentPendingRefresh();
}

void HostPollKeys() {
    PresentPendingRefresh();
    if (Clock::now() - sdl.lastPump >= kEventReadInterval) HandlePendingEvents();
    else EndIfClosed();
}

void HostWaitForKey() {
    if (sdl.refreshPending) Present();
    WaitForEvents(250);
    sdl.deadline = Clock::now();
}

// A running deadline: many short delays add up to their sum, however coarse
// the scheduler is, and the window stays responsive while waiting.
void HostDelay(int milliseconds) {
    Clock::time_point now = Clock::now();
    if (sdl.deadline + kDeadlineSlack < now) sdl.deadline = now;
    sdl.deadline += std::chrono::milliseconds(milliseconds);
    for (;;) {
        PresentPendingRefresh();
        now = Clock::now();
        if (now >= sdl.deadline) break;
        if (now - sdl.lastPump < kEventReadInterval) {
            std::this_thread::sleep_until(std::min(sdl.deadline, sdl.lastPump + kEventReadInterval));
            continue;
        }
        auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(sdl.deadline - now).count();
        WaitForEvents(remaining > 0 ? static_cast<int>(remaining) : 1);
    }
    EndIfClosed();
}

std::uint32_t HostTimeOfDayMs() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 +
                                      ms % 1000);
}
