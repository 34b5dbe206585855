// Start-up: wall time of a headless `shooter` from its start to the first presented frame
// (the run ends after that one pass, so the figure includes the exit as well), with the
// program's own processor time beside it, and the picture and sound loads alone, in
// process (every picture of the main builds' folder). The figures to read are the medians.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"
#include "library/kzDraw.h"
#include "library/kzSound.h"
#include "platform/pfDisplay.h"
#include "platform/pfSystem.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

void StartupToFirstFrame(benchmark::State& state)
{
    // BENCH_PROGRAM names another program of the same folder (an older build kept beside
    // it, to compare).
    const char* other = std::getenv("BENCH_PROGRAM");
    const std::string exe = std::string(GAME_DIR) + "/" + (other && *other ? other : "shooter");
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("SHOOTER_", 0) != 0) env.emplace_back(*e);
    env.emplace_back("SHOOTER_HEADLESS=1");
    env.emplace_back("SHOOTER_FRAMES=1");
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string program = exe;
    char* argv[] = {program.data(), nullptr};
    double cpu = 0;  // the program's own processor time, less disturbed by a busy machine
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = -1;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("cannot start shooter");
            return;
        }
        int status = 0;
        struct rusage usage{};
        wait4(pid, &status, 0, &usage);
        cpu += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("shooter did not end cleanly");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["program_cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(15)->Iterations(1);

// Every picture of the main builds' folder through the library's loader (name look-up,
// read, decode), then the two sounds' read.
void LoadsAlone(benchmark::State& state)
{
    std::vector<std::string> names;
    for (const AssetCatalog::Picture& p : AssetCatalog::Pictures)
        if (p.where & AssetCatalog::MainImage) names.push_back("IMAGE/" + std::string(p.stem) + ".BMP");
    const fs::path game = GAME_DIR;
    for (auto _ : state) {
        for (const std::string& name : names) {
            auto path = pf::resolveFile(game, name);
            if (!path) {
                state.SkipWithError(("missing " + name).c_str());
                return;
            }
            uint16_t w = 0, h = 0;
            pf::destroySurface(kzDraw::LoadBitmapSurface(path->string(), &w, &h, 1));
        }
        for (const AssetCatalog::Sound& s : AssetCatalog::Sounds) {
            std::vector<uint8_t> format, data;
            auto path = pf::resolveFile(game, "SOUND/" + std::string(s.stem) + ".WAV");
            if (path) kzSound::ReadWave(*path, format, data);
            benchmark::DoNotOptimize(data.data());
        }
    }
    state.counters["pictures"] = double(names.size());
}
BENCHMARK(LoadsAlone)->Unit(benchmark::kMillisecond)->Repetitions(7);

}  // namespace
