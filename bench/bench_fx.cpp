// The effect families of the library (rotation and zoom, maps, filters, scanline, alpha,
// recolouring) on a 64 x 64 sprite and on the full 800 x 480 screen of 5-6-5 pixels, with
// SDL2's or SDL2_gfx's nearest equivalent beside them where one exists: rotozoomSurface plus
// the blit of its result, the software renderer's RenderCopyEx, keyed alpha blits and colour
// modulation. The closing table gives each operation's time, the library's and the ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>
#ifdef HAVE_SDL2_GFX
#include <SDL2_rotozoom.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "library/kzDraw.h"
#include "library/kzDrawAlpha.h"
#include "library/kzDrawColor.h"
#include "library/kzDrawFilter.h"
#include "library/kzDrawGlow.h"
#include "library/kzDrawMap.h"
#include "library/kzDrawRotate.h"
#include "library/kzDrawScan.h"
#include "library/kzGlobals.h"
#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"

namespace {

constexpr int ScreenW = 800, ScreenH = 480, Sprite = 64;

struct Fixture {
    int sprite = 0, picture = 0;
    std::vector<SDL_Point> spots;
    SDL_Surface* sdlBack = nullptr;
    SDL_Surface* sdlSprite = nullptr;
    SDL_Surface* sdlPicture = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* spriteTexture = nullptr;
    SDL_Texture* pictureTexture = nullptr;
};

void Fill(pf::Surface* s, const std::function<uint16_t(int, int)>& at)
{
    pf::PixelView v;
    pf::lockSurface(s, v);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) v.row(y)[x] = at(x, y);
    pf::unlockSurface(s);
}

// Makes a keyed 5-6-5 SDL surface with the same pixels as s. Rows are copied one at a time (width
// × 2 bytes) because SDL's pitch may be wider than the row. Colour key 0 makes SDL skip the same
// zero pixels the sprite leaves transparent.
SDL_Surface* SdlCopy(pf::Surface* s)
{
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, pf::surfaceWidth(s), pf::surfaceHeight(s), 16, SDL_PIXELFORMAT_RGB565);
    pf::PixelView v;
    pf::lockSurface(s, v);
    for (int y = 0; y < v.height; ++y)
        std::memcpy(static_cast<uint8_t*>(out->pixels) + y * out->pitch, v.row(y), size_t(v.width) * 2);
    pf::unlockSurface(s);
    SDL_SetColorKey(out, SDL_TRUE, 0);
    return out;
}

// Builds the fixture on the first call only, through a function-local static. main calls it before
// any timing, so no benchmark pays for setup. Headless mode is set before Screen, and the program
// exits with status 1 unless Screen returns 1.
Fixture& Setup()
{
    static Fixture f = [] {
        Fixture f;
        pf::RunConfig config;
        config.headless = true;
        pf::setRunConfig(config);
        if (kzDraw::Screen(ScreenW, ScreenH, 2) != 1) {
            std::fprintf(stderr, "no display\n");
            std::exit(1);
        }
        // The fixed seed and the fixed order of the fills below give the same sprite, picture,
        // back buffer and spots on every run.
        std::mt19937 random(99);
        // A round sprite (transparent corners) and a screen-sized picture with a few holes.
        f.sprite = kzDraw::CreateObject(Sprite, Sprite, 1);
        Fill(kzDraw::SlotSurface(f.sprite), [&](int x, int y) {
            const int dx = x - 32, dy = y - 32;
            // Pixels farther than 32 from the centre (squared distance above 1024) become 0, which
            // is transparent. Setting bit 0 on the rest keeps them from ever being 0.
            return dx * dx + dy * dy > 1024 ? uint16_t(0) : uint16_t(random() | 1);
        });
        f.picture = kzDraw::CreateObject(ScreenW, ScreenH, 1);
        Fill(kzDraw::SlotSurface(f.picture), [&](int, int) {
            const uint32_t r = random();
            // About one pixel in 32 (r % 32 == 0) becomes a 0 hole. The others are forced non-zero
            // by the | 1.
            return r % 32 == 0 ? uint16_t(0) : uint16_t(r >> 8 | 1);
        });
        Fill(kzDraw::BackBuffer, [&](int, int) { return uint16_t(random()); });
        // Positions fall in 0..699 by 0..379, leaving a 100-pixel margin for sprite-sized draws.
        for (int i = 0; i < 64; ++i)
            f.spots.push_back({int(random() % (ScreenW - 100)), int(random() % (ScreenH - 100))});

        f.sdlSprite = SdlCopy(kzDraw::SlotSurface(f.sprite));
        f.sdlPicture = SdlCopy(kzDraw::SlotSurface(f.picture));
        f.sdlBack = SdlCopy(kzDraw::BackBuffer);
        // The copy of the back buffer is a destination, so the key SdlCopy set is removed again.
        SDL_SetColorKey(f.sdlBack, SDL_FALSE, 0);
        // The software renderer draws into sdlBack, so RenderCopyEx results land on the same
        // surface that the SDL blits use.
        f.renderer = SDL_CreateSoftwareRenderer(f.sdlBack);
        f.spriteTexture = SDL_CreateTextureFromSurface(f.renderer, f.sdlSprite);
        f.pictureTexture = SDL_CreateTextureFromSurface(f.renderer, f.sdlPicture);
        // Prepares the screen-sized map that the 800 x 480 BltTunnel case draws from. It is built
        // here so that building it stays out of the timing.
        kzDraw::MakeTunnelMap(256, 256, ScreenW, ScreenH, -1, -1, -1, 0, 0, 0);
        return f;
    }();
    return f;
}

// One operation at one size: ours and, where there is one, the library's equivalent. Each
// gets the iteration number (to move the sprite around or change a parameter).
struct Op {
    // library labels the comparison in benchmark names and in the table. theirs stays empty when
    // nothing is compared.
    std::string name, size, library;
    std::function<void(int64_t)> ours, theirs;
};
// Register fills this list. The registered benchmarks and PrintTable read it later by index.
std::vector<Op>& Ops()
{
    static std::vector<Op> ops;
    return ops;
}

// Cycles through the 64 spots by iteration number. For example, iteration 70 uses spot 6.
SDL_Point Spot(int64_t i)
{
    const Fixture& f = Setup();
    return f.spots[size_t(i) % f.spots.size()];
}

// The sprite case of an operation placed at (x, y) with its source (slot, w, h), and the
// screen case with the screen-sized picture at (0, 0).
void Both(const std::string& name, const std::function<void(int, int, int, int, int)>& draw,
          const std::string& library = "", const std::function<void(int, int, SDL_Surface*, SDL_Texture*, int, int)>& sdl = {})
{
    // The lambdas capture draw and sdl by value, because the reference parameters do not outlive
    // this call. The sprite case moves with the iteration number; the screen case always draws the
    // whole picture at (0, 0).
    Ops().push_back(Op{name, "64x64", library,
                       [=](int64_t i) {
                           const SDL_Point p = Spot(i);
                           draw(p.x, p.y, Setup().sprite, Sprite, Sprite);
                       },
                       sdl ? std::function<void(int64_t)>([=](int64_t i) {
                           const SDL_Point p = Spot(i);
                           sdl(p.x, p.y, Setup().sdlSprite, Setup().spriteTexture, Sprite, Sprite);
                       })
                           : std::function<void(int64_t)>()});
    Ops().push_back(Op{name, "800x480", library,
                       [=](int64_t) { draw(0, 0, Setup().picture, ScreenW, ScreenH); },
                       sdl ? std::function<void(int64_t)>([=](int64_t) {
                           sdl(0, 0, Setup().sdlPicture, Setup().pictureTexture, ScreenW, ScreenH);
                       })
                           : std::function<void(int64_t)>()});
}

// A filter over a sprite-sized area and over the whole screen.
void Area(const std::string& name, const std::function<void(int, int, int, int)>& filter)
{
    // Filters work on a screen area with no source slot, so there is no SDL counterpart.
    Ops().push_back(Op{name, "64x64", "", [=](int64_t i) {
                           const SDL_Point p = Spot(i);
                           filter(p.x, p.y, Sprite, Sprite);
                       },
                       {}});
    Ops().push_back(Op{name, "800x480", "", [=](int64_t) { filter(0, 0, ScreenW, ScreenH); }, {}});
}

void Blit(SDL_Surface* s, int x, int y)
{
    // The whole surface is blitted at (x, y). SDL clips it to sdlBack.
    SDL_Rect at{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, Setup().sdlBack, &at);
}

#ifdef HAVE_SDL2_GFX
// rotozoomSurface makes a new turned picture; drawing it means blitting it and freeing it.
void RotoZoom(SDL_Surface* s, int x, int y, double angle, double zoom)
{
    // A new surface is allocated on each call, so the measured time includes making it and freeing
    // it.
    SDL_Surface* turned = rotozoomSurface(s, angle, zoom, SMOOTHING_OFF);
    Blit(turned, x, y);
    SDL_FreeSurface(turned);
}
#endif

void RenderEx(SDL_Texture* t, int x, int y, int w, int h, double angle, SDL_RendererFlip flip)
{
    SDL_Rect to{x, y, w, h};
    // SDL's sign is negated by callers (−30 here against rotozoomSurface's 30), because
    // RenderCopyEx turns clockwise and rotozoomSurface counter-clockwise.
    SDL_RenderCopyEx(Setup().renderer, t, nullptr, &to, angle, nullptr, flip);
    // Flushing makes the queued draw happen inside the timed call rather than at some later render
    // call.
    SDL_RenderFlush(Setup().renderer);
}

// Alpha and colour modulation of SDL's keyed blit.
void SdlKeyed(SDL_Surface* s, int x, int y, SDL_BlendMode mode, Uint8 alpha, Uint8 r, Uint8 g, Uint8 b)
{
    // The sprite surface is shared by every SDL comparison, so blend mode, alpha and colour mod
    // are reset afterwards to no blend, 255 and white.
    SDL_SetSurfaceBlendMode(s, mode);
    SDL_SetSurfaceAlphaMod(s, alpha);
    SDL_SetSurfaceColorMod(s, r, g, b);
    Blit(s, x, y);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceAlphaMod(s, 255);
    SDL_SetSurfaceColorMod(s, 255, 255, 255);
}

void Register()
{
    using namespace kzDraw;
    // Rotated blits. The turned 64 x 64 sprite needs a 91 x 91 rectangle.
    const auto rotate = [](int angle, float zoom) {
        return [=](int x, int y, int slot, int w, int h) {
            // The sprite case needs a 91 × 91 box, since 64 × √2 ≈ 90.5. This is scaled by the
            // zoom: int(91 × 1.5) = 136. The screen case keeps the picture's own size.
            const int W = w == Sprite ? int(91 * zoom) : w, H = h == Sprite ? int(91 * zoom) : h;
            if (zoom == 1.0f)
                BltRotate(x, y, x + W, y + H, angle, slot, 0, 0, w, h);
            else
                BltRotateZoom(x, y, x + W, y + H, angle, zoom, slot, 0, 0, w, h);
        };
    };
#ifdef HAVE_SDL2_GFX
    // Under SDL2_gfx the same operation gets a second comparison. The set at the end registers
    // "ours" only once.
    Both("BltRotate 30", rotate(30, 1.0f), "SDL2_gfx rotozoom+blit",
         [](int x, int y, SDL_Surface* s, SDL_Texture*, int, int) { RotoZoom(s, x, y, 30, 1.0); });
    Both("BltRotateZoom 30 x1.5", rotate(30, 1.5f), "SDL2_gfx rotozoom+blit",
         [](int x, int y, SDL_Surface* s, SDL_Texture*, int, int) { RotoZoom(s, x, y, 30, 1.5); });
#endif
    Both("BltRotate 30", rotate(30, 1.0f), "SDL2 RenderCopyEx",
         [](int x, int y, SDL_Surface*, SDL_Texture* t, int w, int h) { RenderEx(t, x, y, w, h, -30, SDL_FLIP_NONE); });
    Both("BltRotateZoom 30 x1.5", rotate(30, 1.5f), "SDL2 RenderCopyEx",
         [](int x, int y, SDL_Surface*, SDL_Texture* t, int w, int h) {
             // The destination is scaled by 1.5 to match the zoom: 64 → 96, 800 → 1200.
             RenderEx(t, x, y, w * 3 / 2, h * 3 / 2, -30, SDL_FLIP_NONE);
         });
    Both("BltRotateZoom 0 x2", [](int x, int y, int slot, int w, int h) {
             // At angle 0 and zoom 2 the result is a plain ×2 stretch (128 × 128 for the sprite),
             // so it is compared with SDL_BlitScaled.
             BltRotateZoom(x, y, x + 2 * w, y + 2 * h, 0, 2.0f, slot, 0, 0, w, h);
         },
         "SDL2 BlitScaled", [](int x, int y, SDL_Surface* s, SDL_Texture*, int w, int h) {
             SDL_Rect to{x, y, 2 * w, 2 * h};
             SDL_BlitScaled(s, nullptr, Setup().sdlBack, &to);
         });
    Both("BltMirror both", [](int x, int y, int slot, int w, int h) { BltMirror(x, y, 3, slot, 0, 0, w, h); },
         "SDL2 RenderCopyEx flip", [](int x, int y, SDL_Surface*, SDL_Texture* t, int w, int h) {
             RenderEx(t, x, y, w, h, 0, SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
         });
    Both("BltRotateTile 30", [](int x, int y, int slot, int w, int h) {
        // The tiled source is at most 64 × 64. In the screen case this is the picture's top-left
        // corner, repeated over the whole screen.
        BltRotateTile(x, y, x + w, y + h, 30, slot, 0, 0, std::min(w, 64), std::min(h, 64));
    });
    Both("BltRotateTileZoom 30 x1.5", [](int x, int y, int slot, int w, int h) {
        BltRotateTileZoom(x, y, x + w, y + h, 30, 1.5f, slot, 0, 0, std::min(w, 64), std::min(h, 64));
    });
    Both("BltRotateTileZoomRgb", [](int x, int y, int slot, int w, int h) {
        BltRotateTileZoomRgb(x, y, x + w, y + h, 30, 1.0f, 0.002f, 1.0f, 0.004f, 0.5f, 1.0f, 0.75f, slot, 0, 0,
                             std::min(w, 64), std::min(h, 64));
    });
    Both("BltRipple", [](int x, int y, int slot, int w, int h) {
        BltRipple(x, y, 12, 8, 1, 1.0f, 0.1f, slot, 0, 0, w, h);
    });
    // Edge, displacement and glow.
    Both("BltDisplace", [](int x, int y, int slot, int w, int h) { BltDisplace(x, y, 1.0f, slot, 0, 0, w, h); });
    Both("BltEdgeStretch down", [](int x, int y, int slot, int w, int h) {
        BltEdgeStretch(x, y, 2, h / 2, slot, 0, 0, w, h);
    });
    // Only the sprite case is timed.
    Ops().push_back(Op{"BltGlow all rays", "64x64", "", [](int64_t i) {
                           const SDL_Point p = Spot(i);
                           BltGlow(p.x, p.y, 1, 1, 1, 0xFF, 1, Setup().sprite, 0, 0, Sprite, Sprite);
                       },
                       {}});
    // The tunnel: a 64 x 64 corner of the screen-sized map, and all of it.
    Ops().push_back(Op{"BltTunnel", "64x64", "", [](int64_t i) {
                           // The 64 × 64 map is built on the first call only. Later iterations
                           // only draw it at (100, 100), with offsets i and 3i.
                           static EffectMap small = [] {
                               EffectMap m;
                               BuildEffectMap(m, MapShape{256, 256, Sprite, Sprite});
                               return m;
                           }();
                           DrawEffectMap(small, 100, 100, int(i), int(i * 3), Setup().picture);
                       },
                       {}});
    // Uses the map that MakeTunnelMap built in Setup.
    Ops().push_back(Op{"BltTunnel", "800x480", "", [](int64_t i) { BltTunnel(0, 0, int(i), int(i * 3), Setup().picture); }, {}});
    // Screen-area filters.
    Area("BlurArea", [](int x, int y, int w, int h) { BlurArea(x, y, w, h); });
    Area("BlurAreaFade", [](int x, int y, int w, int h) { BlurAreaFade(1, 1, 1, x, y, w, h); });
    Area("RiseArea", [](int x, int y, int w, int h) { RiseArea(x, y, w, h - 1); });
    Area("RiseAreaFade", [](int x, int y, int w, int h) { RiseAreaFade(1, 0, 1, x, y, w, h - 1); });
    Area("NoiseArea", [](int x, int y, int w, int h) { NoiseArea(1, x, y, w, h); });
    Area("NoiseAreaRgb", [](int x, int y, int w, int h) { NoiseAreaRgb(1, 0, 1, 1, x, y, w, h); });
    // Radius 470 is just over half the screen's diagonal (√(400² + 240²) ≈ 466), so the circle
    // covers the whole screen.
    Area("MosaicCircle", [](int x, int y, int w, int h) { MosaicCircle(x + w / 2, y + h / 2, w == Sprite ? 32 : 470, 8); });
    // Half the width and height are passed, 32 × 32 or 400 × 240; ZoomArea4 below passes quarters.
    Area("ZoomArea2", [](int x, int y, int w, int h) { ZoomArea2(x, y, w / 2, h / 2, 0); });
    Area("ZoomArea4", [](int x, int y, int w, int h) { ZoomArea4(x, y, w / 4, h / 4, 0); });
    // Scanline effects.
    FrameTime = 1.0f / 60.0f;
    Both("BltWave", [](int x, int y, int slot, int w, int h) { BltWave(x, y, 10, 2, 90.0f, slot, 0, 0, w, h, 0); });
    Both("BltLineRepeat 3", [](int x, int y, int slot, int w, int h) { BltLineRepeat(x, y, 3, slot, 0, 0, w, h); });
    // Only a whole-screen case exists.
    Ops().push_back(Op{"BltTileScroll", "800x480", "", [](int64_t) {
                           BltTileScroll(-30.0f, 20.0f, Setup().sprite, 0, 0, Sprite, Sprite);
                       },
                       {}});
    // Alpha, cross-fade and ramps.
    Both("BltAlpha 0.5", [](int x, int y, int slot, int w, int h) { BltAlpha(x, y, 0.5f, slot, 0, 0, w, h); },
         "SDL2 keyed alpha 128", [](int x, int y, SDL_Surface* s, SDL_Texture*, int, int) {
             SdlKeyed(s, x, y, SDL_BLENDMODE_BLEND, 128, 255, 255, 255);
         });
    Both("BltAlpha changing", [](int x, int y, int slot, int w, int h) {
             // The static is shared by the 64 × 64 and 800 × 480 cases, since both hold copies of
             // the same lambda. Alpha cycles 1/32 … 31/32, then 0.
             static int step = 0;
             BltAlpha(x, y, float(++step % 32) / 32.0f, slot, 0, 0, w, h);
         },
         "SDL2 keyed alpha changing", [](int x, int y, SDL_Surface* s, SDL_Texture*, int, int) {
             static int step = 0;
             // The same cycle in SDL's 0–255 alpha: 8, 16 … 248, then 0.
             SdlKeyed(s, x, y, SDL_BLENDMODE_BLEND, Uint8(++step % 32 * 8), 255, 255, 255);
         });
    Both("BltFade 16", [](int x, int y, int slot, int w, int h) { BltFade(x, y, 16, slot, 0, 0, w, h); },
         "SDL2 keyed alpha 128", [](int x, int y, SDL_Surface* s, SDL_Texture*, int, int) {
             SdlKeyed(s, x, y, SDL_BLENDMODE_BLEND, 128, 255, 255, 255);
         });
    Both("BltAlphaRamp", [](int x, int y, int slot, int w, int h) {
        BltAlphaRamp(x, y, 0.2f, 0.2f, 0.2f, 0, 8, 2, slot, 0, 0, w, h);
    });
    Both("BltFadeRamp", [](int x, int y, int slot, int w, int h) { BltFadeRamp(x, y, 4, 4, 4, 1, 8, 2, slot, 0, 0, w, h); });
    // Recolouring and filter blits.
    Both("BltScaleRgb", [](int x, int y, int slot, int w, int h) { BltScaleRgb(x, y, 0.5f, 0.75f, 1.0f, slot, 0, 0, w, h); },
         "SDL2 keyed colour mod", [](int x, int y, SDL_Surface* s, SDL_Texture*, int, int) {
             // 128/255 ≈ 0.50 and 192/255 ≈ 0.75 match the scale factors 0.5, 0.75 and 1.0.
             SdlKeyed(s, x, y, SDL_BLENDMODE_NONE, 255, 128, 192, 255);
         });
    Both("BltLevel 0.5", [](int x, int y, int slot, int w, int h) { BltLevel(x, y, 0.5f, slot, 0, 0, w, h); },
         "SDL2 keyed colour mod", [](int x, int y, SDL_Surface* s, SDL_Texture*, int, int) {
             SdlKeyed(s, x, y, SDL_BLENDMODE_NONE, 255, 128, 128, 128);
         });
    Both("BltSubRgb", [](int x, int y, int slot, int w, int h) { BltSubRgb(x, y, 20, 25, 30, slot, 0, 0, w, h); });
    Both("BltChannels", [](int x, int y, int slot, int w, int h) { BltChannels(x, y, 1, 0, 1, slot, 0, 0, w, h); });
    Both("BltGrey", [](int x, int y, int slot, int w, int h) { BltGrey(x, y, slot, 0, 0, w, h); });
    Both("BltBlur 3", [](int x, int y, int slot, int w, int h) { BltBlur(x, y, 3, slot, 0, 0, w, h); });
    Both("BltSmoothEdge", [](int x, int y, int slot, int w, int h) { BltSmoothEdge(x, y, slot, 0, 0, w, h); });

    // Keys are name/size, so each of our operations gets one benchmark even when it is listed with
    // two libraries.
    std::set<std::string> ours;  // an operation compared with two libraries runs once
    for (size_t i = 0; i < Ops().size(); ++i) {
        const Op& op = Ops()[i];
        if (ours.insert(op.name + "/" + op.size).second)
            benchmark::RegisterBenchmark((op.name + "/" + op.size + "/ours").c_str(), [i](benchmark::State& state) {
                const auto& fn = Ops()[i].ours;
                int64_t n = 0;
                for (auto _ : state) fn(n++);
            })->Unit(benchmark::kMicrosecond);
        // One benchmark is registered per library comparison, named with the library label.
        if (op.theirs)
            benchmark::RegisterBenchmark((op.name + "/" + op.size + "/" + op.library).c_str(),
                                         [i](benchmark::State& state) {
                                             const auto& fn = Ops()[i].theirs;
                                             int64_t n = 0;
                                             for (auto _ : state) fn(n++);
                                         })
                ->Unit(benchmark::kMicrosecond);
    }
}

// The console report, then the closing table: per operation and size our time, the
// library's and how many times faster ours is (medians when repetitions were asked for).
class TableReporter : public benchmark::ConsoleReporter {
public:
    // Colour is used only when stdout is a terminal.
    TableReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Prints the normal console report first, then records each run's time for the table.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Mean and standard-deviation aggregates are skipped. A median replaces whatever was
            // stored, and once stored it is never replaced by a plain run. Without repetitions,
            // the last plain run stays.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.function_name;
            if (median || !hasMedian[name]) {
                // Per-iteration CPU time in the run's own unit, converted to microseconds.
                us[name] = run.GetAdjustedCPUTime() * scale(run.time_unit);
                hasMedian[name] = median;
            }
        }
    }

    // Rows follow the order of Ops(). Operations filtered out of the run are skipped. An operation
    // with two libraries gets one row for each.
    void PrintTable() const
    {
        std::printf("\n%-26s %-8s %11s  %-26s %11s %8s\n", "operation", "size", "ours us", "library equivalent",
                    "theirs us", "ratio");
        for (const Op& op : Ops()) {
            const auto ours = us.find(op.name + "/" + op.size + "/ours");
            if (ours == us.end()) continue;
            const auto theirs = op.theirs ? us.find(op.name + "/" + op.size + "/" + op.library) : us.end();
            if (theirs != us.end())
                std::printf("%-26s %-8s %11.2f  %-26s %11.2f %8.2f\n", op.name.c_str(), op.size.c_str(), ours->second,
                            op.library.c_str(), theirs->second, theirs->second / ours->second);
            else
                std::printf("%-26s %-8s %11.2f  %-26s %11s %8s\n", op.name.c_str(), op.size.c_str(), ours->second, "-",
                            "-", "-");
        }
        std::printf("ratio: the library's time / ours (above 1: ours is faster)\n");
    }

private:
    static double scale(benchmark::TimeUnit unit)
    {
        // Multiplier to microseconds. The default case covers nanoseconds.
        switch (unit) {
        case benchmark::kSecond: return 1e6;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kMicrosecond: return 1.0;
        default: return 1e-3;
        }
    }
    std::map<std::string, double> us;
    std::map<std::string, bool> hasMedian;
};

}  // namespace

int main(int argc, char** argv)
{
    // Setup runs before registration and timing, so the fixture and tunnel map exist when the
    // first benchmark starts.
    Setup();
    Register();
    benchmark::Initialize(&argc, argv);
    // Exits with status 1 when the command line holds arguments the benchmark library does not
    // know.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after all runs have been reported.
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
