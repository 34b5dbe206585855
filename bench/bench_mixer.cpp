// CPU time of the mixer and the synth per second of audio: every voice busy (looping,
// resampled from 22,050 Hz, panned and attenuated) while a dense General MIDI song plays.
// The figure to read is the time per iteration: one second of audio, so 20 ms = 2% of a core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "assets/AssetCatalog.h"
#include "platform/pfAudio.h"
#include "platform/pfAutomation.h"
#include "platform/pfMusic.h"
#include "tests/smf_writer.h"

namespace {

// Eight bars at 140 beats a minute in the manner of stage music: a lead line on every
// eighth, a bass on every quarter, a held three-note pad a bar, kick, snare and hi-hat on
// every eighth (about 25 synth voices sounding at once, release tails included).
std::filesystem::path writeSong()
{
    std::vector<smf::Ev> events;
    auto ev = [&](uint32_t delta, std::initializer_list<uint8_t> bytes) { events.push_back({delta, bytes}); };
    ev(0, {0xFF, 0x51, 0x03, 0x06, 0x8A, 0x1B});  // 428,571 us a quarter
    ev(0, {0xC0, 81});                            // lead
    ev(0, {0xC1, 33});                            // bass
    ev(0, {0xC2, 48});                            // strings pad
    const uint8_t scale[8] = {0, 2, 4, 7, 9, 7, 4, 2};
    for (int e = 0; e < 8 * 8; ++e) {  // eighths
        uint8_t root = uint8_t(45 + (e / 8) % 4 * 2);
        uint8_t lead = uint8_t(root + 24 + scale[e % 8]);
        if (e % 8 == 0)
            for (uint8_t k : {0, 4, 7}) ev(0, {0x92, uint8_t(root + 12 + k), 70});
        if (e % 2 == 0) ev(0, {0x91, root, 100});
        ev(0, {0x90, lead, 90});
        ev(0, {0x99, uint8_t(e % 4 == 2 ? 38 : 36), 100});
        ev(0, {0x99, 42, 80});
        ev(240, {0x80, lead, 0});
        ev(0, {0x89, uint8_t(e % 4 == 2 ? 38 : 36), 0});
        ev(0, {0x89, 42, 0});
        if (e % 2 == 1) ev(0, {0x81, root, 0});
        if (e % 8 == 7)
            for (uint8_t k : {0, 4, 7}) ev(0, {0x82, uint8_t(root + 12 + k), 0});
    }
    ev(0, {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> file = smf::File(0, 480, {smf::Track(events)});
    auto path = std::filesystem::temp_directory_path() / "bench_mixer_song.mid";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), long(file.size()));
    return path;
}

// Every voice busy, looping, resampled from 22,050 Hz, panned and attenuated.
std::vector<pf::Voice> StartVoices(int voices)
{
    // Half a second of noise-like 16-bit mono at 22,050 Hz, the form of the game's effects.
    std::vector<int16_t> samples(11025);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(std::sin(double(i) * 0.37) * 12000);
    const pf::PcmFormat f = pf::pcmFormat(1, 22050, 16);
    std::vector<pf::Voice> made;
    for (int i = 0; i < voices; ++i) {
        pf::Voice v = pf::createVoice(f, uint32_t(samples.size() * 2));
        pf::writeVoice(v, 0, samples.data(), uint32_t(samples.size() * 2));
        pf::setVoiceFrequency(v, 20000 + uint32_t(i) * 37);
        pf::setVoicePan(v, (i % 21 - 10) * 500);
        pf::setVoiceVolume(v, -(i % 10) * 100);
        pf::playVoice(v, true);
        made.push_back(v);
    }
    return made;
}

void OpenHeadless()
{
    pf::RunConfig config;
    config.headless = true;
    pf::setRunConfig(config);
    pf::openAudio();
}

void MixOneSecond(benchmark::State& state)
{
    OpenHeadless();
    const int voices = int(state.range(0));
    const bool music = state.range(1) != 0;
    std::vector<pf::Voice> made = StartVoices(voices);
    auto song = writeSong();
    if (music) {
        pf::musicOpen(song);
        pf::musicSeekStart();
        pf::musicPlay();
    }
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            pf::mixFrames(735);
            if (music && pf::musicMode() == pf::MusicMode::Stopped) {
                pf::musicSeekStart();
                pf::musicPlay();
            }
        }
    }
    state.counters["voices"] = double(pf::voicesPlaying());
    pf::musicClose();
    for (pf::Voice v : made) pf::destroyVoice(v);
    pf::closeAudio();
    std::filesystem::remove(song);
}

// 6: the game's two effects of three buffers each; 210: every object with three buffers;
// 700: the library's whole table.
BENCHMARK(MixOneSecond)
    ->ArgsProduct({{0, 6, 210, 700}, {0, 1}})
    ->ArgNames({"voices", "music"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Each of the game's own songs, whole, under the effects' six voices. A pass over the song is
// timed and divided by its length, so the figure is again the time per second of audio (the
// generated songs' density changes between sections; a part of one could flatter it).
void MixGameSong(benchmark::State& state)
{
    const std::string stem(AssetCatalog::Songs[size_t(state.range(0))]);
    // The bench program sits in the build's bench/ folder, the game's songs in its bin/MIDI/.
    const auto song = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bin" /
                      "MIDI" / (stem + ".MID");
    state.SetLabel(stem);
    if (!std::filesystem::exists(song)) {
        state.SkipWithError("the generated asset set is not built");
        return;
    }
    OpenHeadless();
    std::vector<pf::Voice> made = StartVoices(6);
    pf::musicOpen(song);
    for (auto _ : state) {
        pf::musicSeekStart();
        pf::musicPlay();
        long blocks = 0;
        const auto start = std::chrono::steady_clock::now();
        while (pf::musicMode() == pf::MusicMode::Playing) {
            pf::mixFrames(735);
            ++blocks;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / (double(blocks) / 60.0));
    }
    pf::musicClose();
    for (pf::Voice v : made) pf::destroyVoice(v);
    pf::closeAudio();
}

BENCHMARK(MixGameSong)
    ->DenseRange(0, int(AssetCatalog::Songs.size()) - 1)
    ->ArgName("song")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
