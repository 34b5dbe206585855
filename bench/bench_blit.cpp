// kzDraw::BltClip against SDL2's SDL_BlitSurface with a colour key (plain and RLE), on the
// same 16-bit 5-6-5 sprites at the same seeded positions, clipped ones included. The
// outputs are compared before anything is timed.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"

namespace {

// Both sides draw into a screen of this size, and positions are generated relative to it.
constexpr int ScreenW = 800, ScreenH = 480;
// Each timed iteration draws the sprite at all of these placements, which is the item count
// reported per iteration.
constexpr int Positions = 256;

struct Shape {
    const char* name;
    int w, h;
};
// The benchmarks' range argument 0..3 indexes this table; the strip is as wide as the screen.
constexpr std::array<Shape, 4> shapes{{{"16px", 16, 16}, {"32px", 32, 32}, {"64px", 64, 64}, {"strip", 800, 48}}};

// A round ship-like sprite: transparent corners and a few holes, about a third keyed out;
// the strip is a scenery band with ragged transparent gaps.
uint16_t spritePixel(const Shape& s, int x, int y, std::mt19937& rng)
{
    // A shape more than four times wider than tall is drawn as a strip.
    const bool strip = s.w > s.h * 4;
    bool transparent;
    if (strip) {
        // Transparent above a wavy top edge, and in a 40-pixel gap every 200 pixels.
        transparent = y < int(8 + 8 * std::sin(x * 0.05)) || (x / 40) % 5 == 0;
    } else {
        const float cx = (s.w - 1) / 2.0f, cy = (s.h - 1) / 2.0f;
        const float dx = (x - cx) / cx, dy = (y - cy) / cy;
        // Transparent outside a slightly shrunken ellipse, with a diagonal lattice of one-pixel
        // holes.
        transparent = dx * dx + dy * dy > 0.9f || (x + 2 * y) % 11 == 0;
    }
    // Opaque values run 1..0xFFFE and are never 0, so only the intended holes match the colour
    // key.
    return transparent ? 0 : uint16_t(1 + rng() % 0xFFFE);
}

struct Scene {
    std::vector<std::vector<uint16_t>> pixels;  // per shape, row by row
    std::vector<std::array<SDL_Point, Positions>> at;
};

Scene& scene()
{
    // Built once, on first use, from a fixed seed, so both sides and every run see the same
    // sprites and positions. One generator serves every shape in turn, so later shapes depend on
    // earlier draws.
    static Scene s = [] {
        Scene out;
        std::mt19937 rng(1234);
        for (const Shape& shape : shapes) {
            std::vector<uint16_t> p(size_t(shape.w * shape.h));
            for (int y = 0; y < shape.h; ++y)
                for (int x = 0; x < shape.w; ++x) p[size_t(y * shape.w + x)] = spritePixel(shape, x, y, rng);
            out.pixels.push_back(std::move(p));
            std::array<SDL_Point, Positions> at{};
            // Mostly inside, some crossing every edge (about a fifth clipped).
            std::uniform_int_distribution<int> xs(-shape.w / 2, ScreenW - shape.w / 2);
            // Ranges from -w/2 to ScreenW - w/2 (and likewise for y) let a sprite hang up to half
            // off any edge.
            std::uniform_int_distribution<int> ys(-shape.h / 2, ScreenH - shape.h / 2);
            for (auto& point : at) point = {xs(rng), ys(rng)};
            out.at.push_back(at);
        }
        return out;
    }();
    return s;
}

// The library side: one headless display, one object per shape.
struct Library {
    std::array<int, shapes.size()> slot{};
    Library()
    {
        pf::RunConfig config;
        config.headless = true;
        pf::setRunConfig(config);
        FullScreen = 0;
        // Without a working display nothing can be compared, so the run aborts.
        if (kzDraw::Screen(ScreenW, ScreenH, 2) != 1) std::abort();
        kzDraw::SetClip(0, 0, ScreenW, ScreenH);
        kzDraw::SetLoadColorKey(0);
        for (size_t i = 0; i < shapes.size(); ++i) {
            slot[i] = kzDraw::CreateObject(shapes[i].w, shapes[i].h, 1);
            pf::PixelView view;
            pf::lockSurface(kzDraw::SlotSurface(slot[i]), view);
            for (int y = 0; y < shapes[i].h; ++y)
                std::memcpy(view.row(y), &scene().pixels[i][size_t(y * shapes[i].w)], size_t(shapes[i].w) * 2);
            pf::unlockSurface(kzDraw::SlotSurface(slot[i]));
        }
    }
    void draw(size_t i) const
    {
        for (const SDL_Point& p : scene().at[i])
            kzDraw::BltClip(p.x, p.y, slot[i], 0, 0, shapes[i].w, shapes[i].h);
    }
};

Library& library()
{
    // Created on first call, so the headless display is set up only when a benchmark first needs
    // it.
    static Library l;
    return l;
}

// The SDL side: the same sprites as RGB565 surfaces keyed on black.
struct Sdl {
    SDL_Surface* target = nullptr;
    std::array<SDL_Surface*, shapes.size()> plain{}, rle{};
    Sdl()
    {
        // RGB565 matches the library's 16-bit 5-6-5 pixels, so the two pictures can be compared
        // byte for byte.
        target = SDL_CreateRGBSurfaceWithFormat(0, ScreenW, ScreenH, 16, SDL_PIXELFORMAT_RGB565);
        for (size_t i = 0; i < shapes.size(); ++i) {
            plain[i] = make(i, false);
            rle[i] = make(i, true);
        }
    }
    static SDL_Surface* make(size_t i, bool useRle)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, shapes[i].w, shapes[i].h, 16, SDL_PIXELFORMAT_RGB565);
        for (int y = 0; y < shapes[i].h; ++y)
            std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &scene().pixels[i][size_t(y * shapes[i].w)],
                        size_t(shapes[i].w) * 2);
        // Black is the key and blending is off, so SDL copies opaque pixels unchanged, like the
        // library's keyed copy.
        SDL_SetColorKey(s, SDL_TRUE, 0);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        if (useRle) SDL_SetSurfaceRLE(s, 1);
        return s;
    }
    void draw(size_t i, bool useRle) const
    {
        SDL_Surface* src = useRle ? rle[i] : plain[i];
        for (const SDL_Point& p : scene().at[i]) {
            // SDL_BlitSurface rewrites the destination rect to the clipped area, so a fresh rect
            // is built for every blit.
            SDL_Rect r{p.x, p.y, shapes[i].w, shapes[i].h};
            SDL_BlitSurface(src, nullptr, target, &r);
        }
    }
};

Sdl& sdl()
{
    static Sdl s;
    return s;
}

void clearBoth()
{
    kzDraw::Clear();
    SDL_FillRect(sdl().target, nullptr, 0);
}

// Both sides must leave the same picture before their times mean anything.
bool sameOutput(size_t i, bool useRle)
{
    // Both sides start from black before drawing the same placements.
    clearBoth();
    library().draw(i);
    sdl().draw(i, useRle);
    pf::PixelView view;
    pf::lockSurface(kzDraw::BackBuffer, view);
    bool same = true;
    // Rows are compared one at a time because SDL's pitch can include padding; the loop stops at
    // the first row that differs.
    for (int y = 0; y < ScreenH && same; ++y)
        same = std::memcmp(view.row(y), static_cast<uint8_t*>(sdl().target->pixels) + y * sdl().target->pitch,
                           ScreenW * 2) == 0;
    pf::unlockSurface(kzDraw::BackBuffer);
    return same;
}

enum class Side { Library, SdlKeyed, SdlKeyedRle };

void BM_Blit(benchmark::State& state, Side side)
{
    const size_t i = size_t(state.range(0));
    // A mismatch marks the run as failed, and the ratio reporter skips failed runs.
    if (!sameOutput(i, side != Side::SdlKeyed)) state.SkipWithError("outputs differ");
    // Cleared again so every side starts timing from the same blank screen.
    clearBoth();
    for (auto _ : state) {
        if (side == Side::Library)
            library().draw(i);
        else
            sdl().draw(i, side == Side::SdlKeyedRle);
    }
    // One item is one sprite placement.
    state.SetItemsProcessed(int64_t(state.iterations()) * Positions);
    state.SetLabel(shapes[i].name);
}

// DenseRange(0, 3) registers one run per shape index.
BENCHMARK_CAPTURE(BM_Blit, KzBltClip, Side::Library)->DenseRange(0, 3);
BENCHMARK_CAPTURE(BM_Blit, SdlKeyed, Side::SdlKeyed)->DenseRange(0, 3);
BENCHMARK_CAPTURE(BM_Blit, SdlKeyedRle, Side::SdlKeyedRle)->DenseRange(0, 3);

// The console report, then per sprite size the time of each side and how many times
// faster BltClip is than SDL's two paths (the median when repetitions were asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour output is used only when stdout is a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    // Prints each batch as usual, then stores the CPU time in nanoseconds for each shape and side.
    // A median aggregate always overwrites the stored time. A plain run is stored only while no
    // median has been seen for that slot, and other aggregates such as mean or stddev are ignored.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string& name = run.run_name.function_name;
            // The side is read from the benchmark name's suffix; any other name counts as plain
            // SDL.
            const int side = name.ends_with("/KzBltClip") ? 0 : name.ends_with("/SdlKeyedRle") ? 2 : 1;
            for (size_t i = 0; i < shapes.size(); ++i)
                if (run.report_label == shapes[i].name && (median || !hasMedian[i][side])) {
                    ns[i][side] = run.GetAdjustedCPUTime() * nsPerUnit(run.time_unit);
                    hasMedian[i][side] = median;
                }
        }
    }

    void PrintRatios() const
    {
        std::printf("\n%-6s %12s %12s %12s %10s %10s\n", "sprite", "BltClip ns", "SDL ns", "SDL RLE ns",
                    "SDL/ours", "RLE/ours");
        for (size_t i = 0; i < shapes.size(); ++i) {
            // Shapes without a BltClip time are left out, which also keeps the ratios from
            // dividing by zero.
            if (ns[i][0] <= 0) continue;
            std::printf("%-6s %12.0f %12.0f %12.0f %10.2f %10.2f\n", shapes[i].name, ns[i][0], ns[i][1], ns[i][2],
                        ns[i][1] / ns[i][0], ns[i][2] / ns[i][0]);
        }
    }

private:
    static double nsPerUnit(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1.0;
        }
    }
    std::array<std::array<double, 3>, shapes.size()> ns{};
    std::array<std::array<bool, 3>, shapes.size()> hasMedian{};
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Unrecognised flags end the program with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratio table prints only after every benchmark has reported.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
