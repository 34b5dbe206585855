// Sound seen from outside: the trace's sound column while effects play, the generated
// effects and songs heard in a recording of the mix, and a whole headless run of the
// program writing its recording and its trace.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Shell.h"
#include "app/Trace.h"
#include "kzMidi.h"
#include "kzsound_fixture.h"
#include "pfMixer.h"
#include "pfMusic.h"
#include "pfWindow.h"

using namespace soundtest;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

// The trace as rows of named cells.
std::vector<std::map<std::string, std::string>> ReadTrace(const fs::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header = Split(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        std::vector<std::string> cells = Split(line);
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

// A recording of the mix: its stereo samples after checking the header describes them.
std::vector<int16_t> ReadRecording(const fs::path& path)
{
    std::vector<uint8_t> file = ReadBytes(path);
    EXPECT_GE(file.size(), 44u);
    if (file.size() < 44) return {};
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32(file, 24), 44100u);
    EXPECT_EQ(file[22], 2);   // stereo
    EXPECT_EQ(file[34], 16);  // bits
    EXPECT_EQ(U32(file, 4), file.size() - 8);
    EXPECT_EQ(U32(file, 40), file.size() - 44);
    EXPECT_EQ((file.size() - 44) % 4, 0u);
    std::vector<int16_t> samples((file.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(file[44 + 2 * i] | file[45 + 2 * i] << 8);
    return samples;
}

// Loudest sample of each sixtieth of a second (735 stereo frames).
std::vector<int> PeaksPerFrame(const std::vector<int16_t>& samples)
{
    std::vector<int> peaks;
    for (size_t at = 0; at + 2 * 735 <= samples.size(); at += 2 * 735) {
        int peak = 0;
        for (size_t i = at; i < at + 2 * 735; ++i) peak = std::max(peak, std::abs(int(samples[i])));
        peaks.push_back(peak);
    }
    return peaks;
}

// Every waiting event to the window procedure, as the message loop does (music loops).
void Dispatch()
{
    pf::Event e;
    while (pf::pollEvent(e)) Shell::WndProc(e);
}

class SoundOut : public SoundTest {
protected:
    fs::path recording = fs::temp_directory_path() / ("sound_e2e_" + std::to_string(getpid()) + ".wav");

    void TearDown() override
    {
        kzMidi::Stop();
        SoundTest::TearDown();
        std::error_code ec;
        fs::remove(recording, ec);
    }
    // The device again, this time recording everything it mixes.
    void Record()
    {
        kzSound::Release();
        setenv("SHOOTER_AUDIO_OUT", recording.c_str(), 1);
        ASSERT_EQ(kzSound::Init(), 1);
        unsetenv("SHOOTER_AUDIO_OUT");
        kzMidi::Init();
    }
    // Stops the recording (the device closes) and returns what it holds.
    std::vector<int16_t> Stop()
    {
        kzMidi::Stop();
        kzSound::Release();
        return ReadRecording(recording);
    }
};

TEST_F(SoundOut, TraceShowsTheVoicesAndTheSongPlaying)
{
    fs::path trace = ProgramDir() / dir / "trace.tsv";
    Trace::ClearColumns();
    Trace::RegisterColumns();
    ASSERT_TRUE(Trace::Open(trace.string()));
    // A tenth of a second at 22,050 Hz.
    int o = kzSound::LoadObject(Put("t.wav", Wave(Fmt{1, 1, 22050, 44100, 2, 16}, Samples(4410))), 3);
    ASSERT_EQ(o, 0);
    Trace::Row(1);
    kzSound::Play(o, -1);
    kzSound::Play(o, -1);
    Trace::Row(2);
    kzSound::Play(o, -1);
    kzSound::Play(o, -1);  // the fourth takes the first buffer again
    Trace::Row(3);
    pf::mixFrames(44100 / 5);
    Trace::Row(4);
    // A song (one note of half a second) plays until its end closes it.
    Put("song.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60, 'M', 'T', 'r', 'k', 0, 0, 0, 12,
                     0x00, 0x90, 60, 0x64, 0x60, 0x80, 60, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    kzMidi::Init();
    kzMidi::Play(dir + "/song.mid", 0);
    Trace::Row(5);
    pf::mixFrames(44100);
    Dispatch();
    Trace::Row(6);
    Trace::Close();
    Trace::ClearColumns();

    auto rows = ReadTrace(trace);
    ASSERT_EQ(rows.size(), 6u);
    const char* voices[] = {"0", "2", "3", "0", "0", "0"};
    const char* music[] = {"-", "-", "-", "-", "song", "-"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["sound_voices"], voices[i]) << "row " << i;
        EXPECT_EQ(rows[i]["music"], music[i]) << "row " << i;
    }
}

// The generated effects and the first stage's song, played as the game plays them, are
// heard in the recording: the song while it plays, every shot and the bomb at their
// moments, and silence once all of them are over.
TEST_F(SoundOut, GeneratedSoundsAndSongAreHeard)
{
    fs::path game = fs::path(GAME_DIR);
    for (const char* file : {"SOUND/SHOT.WAV", "SOUND/BOM.WAV", "MIDI/XF1.MID"}) {
        if (!fs::exists(game / file)) GTEST_SKIP() << "the generated asset set is not built";
        fs::copy_file(game / file, ProgramDir() / dir / fs::path(file).filename());
    }
    Record();
    int shot = kzSound::LoadObject(dir + "/SHOT.WAV", 3);
    int bomb = kzSound::LoadObject(dir + "/BOM.WAV", 3);
    ASSERT_EQ(shot, 0);
    ASSERT_EQ(bomb, 1);
    kzMidi::Play(dir + "/XF1.MID", 1);
    ASSERT_EQ(pf::musicMode(), pf::MusicMode::Playing);

    // Two seconds of the song alone, then the effects alone.
    const int songFrames = 120, shots[] = {130, 140, 150, 190}, bombAt = 160, frames = 300;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == songFrames) kzMidi::Stop();
        if (std::find(std::begin(shots), std::end(shots), frame) != std::end(shots))
            kzSound::Play(shot, -1);
        if (frame == bombAt) kzSound::Play(bomb, -1);
        pf::mixFrames(735);
        Dispatch();
    }
    std::vector<int> peaks = PeaksPerFrame(Stop());
    ASSERT_EQ(peaks.size(), size_t(frames));

    if (pf::detail::soundFontPath()) {
        int loudFrames = int(std::count_if(peaks.begin(), peaks.begin() + songFrames, [](int p) { return p > 1000; }));
        EXPECT_GT(loudFrames, songFrames / 2) << "the song is hardly heard";
    }
    for (int at : shots) EXPECT_GT(peaks[size_t(at)], 2000) << "shot at frame " << at;
    EXPECT_GT(peaks[bombAt], 2000);
    // The bomb lasts 0.8 s (48 frames); the last shot is over well before frame 280.
    for (int frame = 280; frame < frames; ++frame) EXPECT_EQ(peaks[size_t(frame)], 0) << frame;
}

// The busiest moments of play, with the generated effects over the first stage's song, as
// the game plays them: a boss going down (an explosion on every frame, round the three
// buffers) under held fire (a shot every fourth frame), then three explosions started on
// one frame (a spread bringing down three of a formation at once), which add up in step,
// then three on every frame (shots hitting a boss together), each cut after one frame.
// The effects leave the mix the headroom for them: no sample reaches full scale, and
// however the plays are cut short no second of the mix sits off zero by more than 100.
TEST_F(SoundOut, GeneratedEffectsAtTheirBusiestStayClearOfClipping)
{
    fs::path game = fs::path(GAME_DIR);
    for (const char* file : {"SOUND/SHOT.WAV", "SOUND/BOM.WAV", "MIDI/XF1.MID"}) {
        if (!fs::exists(game / file)) GTEST_SKIP() << "the generated asset set is not built";
        fs::copy_file(game / file, ProgramDir() / dir / fs::path(file).filename());
    }
    Record();
    const int shot = kzSound::LoadObject(dir + "/SHOT.WAV", 3);
    const int bomb = kzSound::LoadObject(dir + "/BOM.WAV", 3);
    ASSERT_EQ(shot, 0);
    ASSERT_EQ(bomb, 1);
    kzMidi::Play(dir + "/XF1.MID", 1);

    const int frames = 360;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame < 180) kzSound::Play(bomb, -1);
        if (frame >= 180 && frame < 300 && frame % 15 == 0)
            for (int i = 0; i < 3; ++i) kzSound::Play(bomb, -1);
        if (frame >= 300)
            for (int i = 0; i < 3; ++i) kzSound::Play(bomb, -1);
        if (frame % 4 == 0) kzSound::Play(shot, -1);
        pf::mixFrames(735);
        Dispatch();
    }
    std::vector<int16_t> mix = Stop();
    ASSERT_GE(mix.size(), size_t(frames) * 735 * 2);
    const auto full = std::count_if(mix.begin(), mix.end(), [](int16_t s) { return s >= 32767 || s <= -32768; });
    EXPECT_EQ(full, 0) << " of " << mix.size() << " samples at full scale";
    for (size_t second = 0; second < size_t(frames) / 60; ++second)
        for (size_t channel = 0; channel < 2; ++channel) {
            long long sum = 0;
            for (size_t i = second * 88200 + channel; i < (second + 1) * 88200; i += 2) sum += mix[i];
            EXPECT_LE(std::llabs(sum) / 44100, 100) << "second " << second << ", channel " << channel;
        }
}

// The program itself, headless into the first stage: the trace has the sound columns and
// the recording is a well-formed file as long as the run's virtual time.
TEST(SoundRun, ProgramRecordsItsMixAndTracesItsVoices)
{
    fs::path dir = fs::temp_directory_path() / ("sound_run_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "in.txt") << "30 down Enter\n31 up Enter\n80 down F1\n81 up F1\n";
    std::string command = "cd '" + dir.string() +
                          "' && SHOOTER_HEADLESS=1 SHOOTER_SEED=1 SHOOTER_FRAMES=200 SHOOTER_INPUT='" +
                          (dir / "in.txt").string() + "' SHOOTER_TRACE='" + (dir / "trace.tsv").string() +
                          "' SHOOTER_AUDIO_OUT='" + (dir / "out.wav").string() + "' '" + SHOOTER_EXE +
                          "' >'" + (dir / "stderr.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    auto rows = ReadTrace(dir / "trace.tsv");
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(rows.back()["scene"], "2") << "the run reaches the first stage";
    for (const auto& row : rows) {
        ASSERT_TRUE(row.count("music"));
        ASSERT_TRUE(row.count("sound_voices"));
        int voices = std::stoi(row.at("sound_voices"));
        EXPECT_GE(voices, 0);
        EXPECT_LE(voices, 70 * 10);
    }
    // The virtual clock mixed 735 frames for every sixtieth of a second it moved, and
    // every pass that ran a paced scene was a sixtieth after the one before.
    long ran = std::count_if(rows.begin(), rows.end(), [](auto& r) { return r.at("scene_ran") == "1"; });
    std::vector<int16_t> mix = ReadRecording(dir / "out.wav");
    EXPECT_GE(mix.size() / 2, size_t(ran - 1) * 735);
    fs::remove_all(dir);
}

}  // namespace
