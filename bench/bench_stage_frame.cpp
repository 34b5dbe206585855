// The cost of the heaviest stage frame in the headless backend: stage 1's boss fight with its
// attack pools firing while every enemy pool of the stage flies and the explosions blend. The
// frame budget at 60 frames a second is 16.7 ms; the median CPU time per frame is reported.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/Shell.h"
#include "app/StageObjects.h"
#include "enemies/BossRecords.h"
#include "enemies/Craft.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "library/kzGlobals.h"
#include "platform/pfAutomation.h"
#include "platform/pfSystem.h"
#include "player/Player.h"
#include "stages/StageScenes.h"

namespace fs = std::filesystem;

namespace {

// The main builds read IMAGE/, SOUND/ and MIDI/ below the program: link the built set here.
bool LinkAssets()
{
    for (const char* folder : {"IMAGE", "SOUND", "MIDI"}) {
        const fs::path from = fs::path(GAME_DIR) / folder, to = pf::programDir() / folder;
        if (!fs::exists(from)) return false;
        std::error_code ec;
        if (!fs::exists(to)) fs::create_directory_symlink(from, to, ec);
    }
    return true;
}

// Every pool of the stage in flight again: the spawners fill whatever slots have freed up.
void KeepPoolsBusy()
{
    EnemyK01::Spawn(0);
    EnemyK02::Spawn(0);
    EnemyK03::Spawn(0);
    EnemyK04::Spawn(0);
    EnemyK05::Spawn(0);
    EnemyK06::Spawn(0);
    EnemyK07::Spawn(0);
    EnemyK08::Spawn(0);
    EnemyK04Shot1::Fire(0);
    EnemyK05Shot1::Fire(0);
    EnemyK06Shot1::Fire(0);
    EnemyK07Shot1::Fire(0);
    EnemyK08Shot1::Fire(0);
    for (void (*tick)(int) : {&EnemyS1::Tick, &EnemyS2::Tick, &EnemyS3::Tick, &EnemyS4::Tick,
                              &EnemyM1::Tick, &EnemyM2::Tick, &EnemyM3::Tick, &EnemyM4::Tick})
        for (int i = 0; i < 8; ++i) tick(0);
    // The large craft of the second part with their lasers and drops.
    CraftL6::Spawn();
    CraftL7::Spawn();
    CraftL8::Spawn();
    // The fight goes on: the boss damaged enough to attack but never down, no continue prompt.
    Boss1::Record.hitPoints = 300.0f;
    Energy = 999;
    RespawnGrace = 1;
}

void StageFrameBossFight(benchmark::State& state)
{
    pf::RunConfig config;
    config.headless = true;
    config.seed = 1;
    pf::setRunConfig(config);
    SelectBuild(WindowedSettings);
    Shell::ResetAppState();
    if (!LinkAssets()) {
        state.SkipWithError("the generated asset set is not built");
        return;
    }
    InitGame();
    KeyboardMode = 1;  // chosen before the new-game reset, which places the ship by it
    CommonObjects::Reset();
    StageObjects::Reset();
    Game::Reset();
    CourseEndStage3 = 1;
    EffectsOn = 1;
    SceneId = Scene::Stage1;
    SceneChanged = 1;
    FrameTime = 1.0f / 60.0f;
    // The second part of stage 1, inside the boss window.
    ScrollPos = -100.0f;
    ScrollPos2 = 2000.0f;
    // Boss1 in its loop over the field.
    Boss1::Record.moveClock = 151.0f;
    // Warm up: the pools fill, the attack counter runs into its windows, explosions start.
    for (int i = 0; i < 600; ++i) {
        KeepPoolsBusy();
        Stage1::Run();
        SceneChanged = 0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        KeepPoolsBusy();
        ScrollPos2 = 2000.0f;
        state.ResumeTiming();
        Stage1::Run();
    }
}

BENCHMARK(StageFrameBossFight)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
