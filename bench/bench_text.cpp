// kzDraw::Text for one credit line of the ending, with the glyph cache warm: each call
// makes the 12-pixel standard gothic again, fills the navy cell and sets the glyphs, as
// the ending does six times a frame. A second case times a Latin line for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "library/kzDraw.h"
#include "platform/pfAutomation.h"

namespace {

bool Open()
{
    static const bool ready = [] {
        pf::RunConfig config;
        config.headless = true;
        pf::setRunConfig(config);
        return kzDraw::Screen(800, 480, 2) == 1;
    }();
    return ready;
}

void BM_Text(benchmark::State& state, const char* line)
{
    if (!Open()) {
        state.SkipWithError("no display");
        return;
    }
    kzDraw::Text(360, 220, line);  // warms the glyph cache
    for (auto _ : state) {
        kzDraw::Text(360, 220, line);
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(BM_Text, CreditLine, "企画・プログラム　　開発チーム")->Name("kzDraw::Text/credit line");
BENCHMARK_CAPTURE(BM_Text, LatinLine, "VARKANDOR STRIKE SHOOTING BATTLE")->Name("kzDraw::Text/latin line");

}  // namespace
