// The effect blits against SDL2's own blits on the same 5-6-5 pictures: additive, 50% and
// subtractive explosion frames and the stretched game-over band. Before timing, the additive
// outputs are compared: red and blue must match SDL bit for bit; the game's blend works on
// 5-bit components, so green matches SDL once the low bit of the 6-bit channel is set aside
// on both inputs and the result.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "library/kzDraw.h"
#include "library/kzDrawEffect.h"
#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"

namespace {

constexpr int ScreenW = 800, ScreenH = 480, Frame = 80;

struct Fixture {
    int slot = 0;
    std::vector<uint16_t> sprite, back;
    std::vector<SDL_Point> spots;
    SDL_Surface* sdlSprite = nullptr;
    SDL_Surface* sdlBack = nullptr;
};

void Copy(pf::Surface* s, std::vector<uint16_t>& out, bool toSurface)
{
    pf::PixelView v;
    pf::lockSurface(s, v);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            uint16_t& p = out[size_t(y * v.width + x)];
            if (toSurface) v.row(y)[x] = p;
            else p = v.row(y)[x];
        }
    pf::unlockSurface(s);
}

void CopySdl(SDL_Surface* s, std::vector<uint16_t>& out, bool toSurface)
{
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint16_t& p = out[size_t(y * s->w + x)];
            if (toSurface) row[x] = p;
            else p = row[x];
        }
    }
}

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
        std::mt19937 random(1234);
        // An explosion-like frame: a bright core fading out, about a third transparent.
        f.sprite.resize(Frame * Frame);
        for (int y = 0; y < Frame; ++y)
            for (int x = 0; x < Frame; ++x) {
                const int dx = x - 40, dy = y - 40;
                f.sprite[size_t(y * Frame + x)] =
                    dx * dx + dy * dy > 1600 ? 0 : uint16_t(random() | 1);
            }
        f.back.resize(ScreenW * ScreenH);
        for (uint16_t& p : f.back) p = uint16_t(random());
        f.slot = kzDraw::CreateObject(Frame, Frame, 1);
        Copy(kzDraw::SlotSurface(f.slot), f.sprite, true);
        for (int i = 0; i < 64; ++i)
            f.spots.push_back({int(random() % (ScreenW - Frame)), int(random() % (ScreenH - Frame))});

        f.sdlSprite = SDL_CreateRGBSurfaceWithFormat(0, Frame, Frame, 16, SDL_PIXELFORMAT_RGB565);
        f.sdlBack = SDL_CreateRGBSurfaceWithFormat(0, ScreenW, ScreenH, 16, SDL_PIXELFORMAT_RGB565);
        CopySdl(f.sdlSprite, f.sprite, true);
        SDL_SetColorKey(f.sdlSprite, SDL_TRUE, 0);
        SDL_SetSurfaceBlendMode(f.sdlSprite, SDL_BLENDMODE_ADD);
        return f;
    }();
    return f;
}

// Compares one blit of ours with SDL's on the same inputs; aborts on a real difference.
void CheckIdentical()
{
    Fixture& f = Setup();
    std::vector<uint16_t> ours(f.back.size()), sdl(f.back.size()), even = f.back;
    Copy(kzDraw::BackBuffer, f.back, true);
    for (const SDL_Point& p : f.spots) kzDraw::BltAdd(p.x, p.y, f.slot, 0, 0, Frame, Frame);
    Copy(kzDraw::BackBuffer, ours, false);

    // SDL on the same pictures with green's low bit cleared.
    std::vector<uint16_t> evenSprite = f.sprite;
    for (uint16_t& p : evenSprite) p &= 0xFFDF;
    for (uint16_t& p : even) p &= 0xFFDF;
    CopySdl(f.sdlSprite, evenSprite, true);
    CopySdl(f.sdlBack, even, true);
    for (const SDL_Point& p : f.spots) {
        SDL_Rect at{p.x, p.y, Frame, Frame};
        SDL_BlitSurface(f.sdlSprite, nullptr, f.sdlBack, &at);
    }
    CopySdl(f.sdlBack, sdl, false);
    size_t differ = 0;
    for (size_t i = 0; i < ours.size(); ++i)
        if ((ours[i] & 0xFFDF) != (sdl[i] & 0xFFDF)) ++differ;
    std::printf("additive blit vs SDL (green low bit set aside): %zu of %zu pixels differ\n", differ,
                ours.size());
    std::fflush(stdout);
    if (differ) std::exit(1);
    CopySdl(f.sdlSprite, f.sprite, true);
}

// One of our locked blits of the 80 x 80 frame, at the next spot each iteration.
template <int (*Blit)(int, int, int, int, int, int, int)>
void BM_Ours(benchmark::State& state)
{
    Fixture& f = Setup();
    size_t i = 0;
    for (auto _ : state) {
        const SDL_Point& p = f.spots[i++ % f.spots.size()];
        Blit(p.x, p.y, f.slot, 0, 0, Frame, Frame);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * Frame * Frame);
}

// SDL's blit of the same frame in one blend mode (alpha 128 stands for our half blend).
void BM_Sdl(benchmark::State& state, SDL_BlendMode mode, Uint8 alpha)
{
    Fixture& f = Setup();
    SDL_SetSurfaceBlendMode(f.sdlSprite, mode);
    SDL_SetSurfaceAlphaMod(f.sdlSprite, alpha);
    size_t i = 0;
    for (auto _ : state) {
        const SDL_Point& p = f.spots[i++ % f.spots.size()];
        SDL_Rect at{p.x, p.y, Frame, Frame};
        SDL_BlitSurface(f.sdlSprite, nullptr, f.sdlBack, &at);
    }
    SDL_SetSurfaceBlendMode(f.sdlSprite, SDL_BLENDMODE_ADD);
    SDL_SetSurfaceAlphaMod(f.sdlSprite, 255);
    state.SetItemsProcessed(int64_t(state.iterations()) * Frame * Frame);
}

// The game-over band: a 55 x 10 strip stretched to 300 x 80.
void BM_BannerStretch(benchmark::State& state)
{
    Fixture& f = Setup();
    for (auto _ : state) kzDraw::BltStretch(170, 200, f.slot, 0, 0, 55, 10, 300, 80);
}

void BM_SdlBannerStretch(benchmark::State& state)
{
    Fixture& f = Setup();
    SDL_Rect from{0, 0, 55, 10}, to{170, 200, 300, 80};
    SDL_SetSurfaceBlendMode(f.sdlSprite, SDL_BLENDMODE_NONE);
    for (auto _ : state) SDL_BlitScaled(f.sdlSprite, &from, f.sdlBack, &to);
    SDL_SetSurfaceBlendMode(f.sdlSprite, SDL_BLENDMODE_ADD);
}

BENCHMARK(BM_Ours<kzDraw::BltAdd>)->Name("BltAdd");
BENCHMARK_CAPTURE(BM_Sdl, SdlAdd, SDL_BLENDMODE_ADD, 255)->Name("SdlAdd");
BENCHMARK(BM_Ours<kzDraw::BltHalf>)->Name("BltHalf");
BENCHMARK_CAPTURE(BM_Sdl, SdlBlend50, SDL_BLENDMODE_BLEND, 128)->Name("SdlBlend50");
BENCHMARK(BM_Ours<kzDraw::BltSub>)->Name("BltSub");
BENCHMARK(BM_BannerStretch)->Name("BltStretch");
BENCHMARK(BM_SdlBannerStretch)->Name("SdlBlitScaled");

}  // namespace

int main(int argc, char** argv)
{
    CheckIdentical();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
