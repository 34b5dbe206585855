// The display and the present. Every present keeps a copy of the picture it shows (tests,
// screenshots); a real run streams that copy into a texture of the screen's size (full
// screen: a logical picture scaled with its aspect kept) and shows it again whenever the
// window system has lost the window's picture.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "pfAutomation.h"
#include "pfClock.h"
#include "pfDisplay.h"
#include "pfInternal.h"
#include "pfSdl.h"
#include "pfSurfaceImpl.h"

namespace pf {
namespace {

struct Display {
    bool open = false;
    DisplayConfig config;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int vsync = -1;          // renderer's setting; -1 not yet set
    uint64_t lastBeat = 0;    // window: counter reading of the last present that waited; 0 none
    Surface* last = nullptr;  // the last presented picture
    bool shown = false;       // window: a picture went out since the display opened
    long presents = 0;
    long repaints = 0;
    bool lastWaited = false;
};
Display display;

}  // namespace

// 5-6-5 to XRGB8888, each channel widened by repeating its top bits, so full white shows
// as (255, 255, 255) as on a 16-bit display (the layer's one conversion). Shifts rather than
// a table: a whole screen a frame, the compiler does it several pixels at a time.
__attribute__((target_clones("avx2", "default"))) void detail::expand565Row(const uint16_t* in, uint32_t* out,
                                                                             int count)
{
    for (int x = 0; x < count; ++x) {
        const uint32_t p = in[x];
        const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
        out[x] = (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
    }
}

// The window has no vertical blank to wait for: the renderer's vsync present only queues the
// picture while the display keeps up, and on a virtual X server it never waits at all. So the
// wait is ours, on a 60 Hz beat that follows the presents: a present that asks for it goes
// out a 60th of a second after the previous one that asked, or, coming later, at the next
// step of that beat, as a display's blank would hold it (a menu that sleeps 20 ms after
// its present runs at 30 frames a second, as headless). One that comes less than BlankNs
// after a step still goes out at once: a paced frame a little late (the loop woke late, the
// machine is busy) does not wait a whole refresh and make the next frame late too.
uint64_t detail::nextBeat(uint64_t lastBeat, uint64_t now)
{
    constexpr uint64_t RefreshNs = 1'000'000'000ull / 60;
    constexpr uint64_t BlankNs = 3'000'000;
    if (lastBeat == 0) return now;
    if (now < lastBeat + RefreshNs) return lastBeat + RefreshNs;
    const uint64_t past = (now - lastBeat) % RefreshNs;
    return past < BlankNs ? now : now + (RefreshNs - past);
}

namespace {

void waitForBeat()
{
    const uint64_t at = detail::nextBeat(display.lastBeat, counter());
    waitUntilCounter(at);
    display.lastBeat = at;
}

void releaseRenderer()
{
    if (display.texture) SDL_DestroyTexture(display.texture);
    if (display.renderer) SDL_DestroyRenderer(display.renderer);
    display.texture = nullptr;
    display.renderer = nullptr;
    display.vsync = -1;
}

// The picture being presented becomes the last presented one: the back buffer may be half
// drawn by the time the window needs its picture again.
Status keepPicture(const Surface* back)
{
    if (!display.last || display.last->width != back->width || display.last->height != back->height) {
        destroySurface(display.last);
        display.last = createSurface(back->width, back->height);
        if (!display.last) return Status::Failed;
    }
    for (int y = 0; y < back->height; ++y)
        std::memcpy(display.last->row(y), back->row(y), size_t(back->width) * 2);
    return Status::Ok;
}

SDL_Texture* createTexture()
{
    return SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                             display.config.width, display.config.height);
}

// The kept picture into the window's texture.
bool uploadPicture()
{
    const Surface* picture = display.last;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(display.texture, nullptr, &pixels, &pitch) != 0) return false;
    const int w = std::min(picture->width, display.config.width);
    const int h = std::min(picture->height, display.config.height);
    for (int y = 0; y < h; ++y)
        detail::expand565Row(picture->row(y),
                             reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch)), w);
    SDL_UnlockTexture(display.texture);
    return true;
}

// The texture to the window, black around it where the full-screen picture leaves bars.
void showTexture(bool waitVBlank)
{
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
    SDL_RenderCopy(display.renderer, display.texture, nullptr, nullptr);
    // The renderer's vsync keeps tearing out; the wait that holds a scene back is ours.
    if (waitVBlank) waitForBeat();
    SDL_RenderPresent(display.renderer);
}

Status presentWindow(const Surface* back, bool waitVBlank)
{
    if (!display.renderer || !display.texture) return Status::Failed;
    const int want = waitVBlank ? 1 : 0;
    if (display.vsync != want) {
        SDL_RenderSetVSync(display.renderer, want);
        display.vsync = want;
    }
    if (const Status kept = keepPicture(back); kept != Status::Ok) return kept;
    if (!uploadPicture()) return Status::Failed;
    showTexture(waitVBlank);
    display.shown = true;
    return Status::Ok;
}

}  // namespace

Status openDisplay(const DisplayConfig& config)
{
    closeDisplay();
    if (config.width < 1 || config.height < 1 || config.width > 16384 || config.height > 16384)
        return Status::Failed;
    display.config = config;
    display.lastBeat = 0;
    display.shown = false;
    if (!headless()) {
        if (!detail::sdlWindow) return Status::Failed;
        display.renderer = SDL_CreateRenderer(detail::sdlWindow, -1, SDL_RENDERER_ACCELERATED);
        if (!display.renderer) display.renderer = SDL_CreateRenderer(detail::sdlWindow, -1, SDL_RENDERER_SOFTWARE);
        if (!display.renderer) {
            std::fprintf(stderr, "display: %s\n", SDL_GetError());
            return Status::Failed;
        }
        detail::noteX11Window(detail::sdlWindow);  // the renderer may have made the X window anew
        // The sanitizer build (CMake sets this for platform/ only): the GL driver the
        // renderer loaded stays for the leak check at exit, not unloaded with the window.
        if (PF_KEEP_LIBRARIES_LOADED) detail::keepLoadedLibraries();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        // Full screen: the picture keeps its aspect, with black bars where it does not fill.
        SDL_RenderSetLogicalSize(display.renderer, config.width, config.height);
        display.texture = createTexture();
        if (!display.texture) {
            std::fprintf(stderr, "display: %s\n", SDL_GetError());
            releaseRenderer();
            return Status::Failed;
        }
    }
    display.open = true;
    return Status::Ok;
}

void closeDisplay()
{
    releaseRenderer();
    display.open = false;
    display.shown = false;
}

bool displayOpen() { return display.open; }

int displayDepth() { return 16; }

Status setFullScreenMode(int width, int height, int depth)
{
    if (depth != 16 || width < 1 || height < 1) return Status::Unsupported;
    if (display.renderer) SDL_RenderSetLogicalSize(display.renderer, width, height);
    return Status::Ok;
}

bool canStretch() { return false; }

Status present(const Surface* back, bool waitVBlank)
{
    if (!back) return Status::NoSurface;
    if (back->lost) return Status::SurfaceLost;
    if (!display.open) return Status::Failed;
    Status result;
    if (headless()) {
        if (waitVBlank) waitVerticalBlank();
        result = keepPicture(back);
    } else {
        result = presentWindow(back, waitVBlank);
    }
    if (result != Status::Ok) return result;
    ++display.presents;
    display.lastWaited = waitVBlank;
    detail::afterPresent(display.last);
    return Status::Ok;
}

// Not a present: no frame of the game's is behind it, and nothing counts it but the
// repaint count. Before the first present of this display there is nothing to show again.
void detail::repaintWindow(bool texturesLost)
{
    if (!display.renderer || !display.shown || !display.last) return;
    if (texturesLost) {
        // The renderer's textures are gone with its device: a new one, filled again.
        if (display.texture) SDL_DestroyTexture(display.texture);
        display.texture = createTexture();
        if (!display.texture || !uploadPicture()) return;
    }
    if (!display.texture) return;
    showTexture(false);
    ++display.repaints;
}

long detail::repaintCount() { return display.repaints; }

Point detail::clientToWindow(int x, int y)
{
    if (!display.renderer) return {x, y};
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(display.renderer, float(x), float(y), &wx, &wy);
    return {wx, wy};
}

const Surface* lastPresented() { return display.last; }
long presentCount() { return display.presents; }
bool lastPresentWaitedVBlank() { return display.lastWaited; }

}  // namespace pf
