// MIDI music: the song length read from the file's tempo map, and the end of a play as
// the shell sees it (one MusicEnded per pass, none for a play stopped or replaced), with
// and without a SoundFont.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/pfAudio.h"
#include "platform/pfAutomation.h"
#include "platform/pfInternal.h"
#include "platform/pfMixer.h"
#include "platform/pfMusic.h"
#include "platform/pfWindow.h"
#include "tests/smf_writer.h"
#include "headless_layer.h"

namespace {

using namespace smf;

TEST(MidiLength, FollowsTheTempoMapToTheLastEvent)
{
    struct Case {
        const char* what;
        Bytes file;
        uint64_t frames;
    };
    const Case cases[] = {
        {"default tempo, 960 ticks", OneNote(960), 44100},
        {"tempo doubled", File(0, 480, {Track({{0, Tempo(250000)}, {0, NoteOn(60)}, {960, NoteOff(60)}, {0, EndOfTrack}})}), 22050},
        {"tempo change half way",
         File(0, 480, {Track({{0, NoteOn(60)}, {480, Tempo(1000000)}, {480, NoteOff(60)}, {0, EndOfTrack}})}), 66150},
        {"tempo in another track, longest track decides",
         File(1, 480, {Track({{0, Tempo(250000)}, {0, EndOfTrack}}),
                      Track({{0, NoteOn(60)}, {1920, NoteOff(60)}, {0, EndOfTrack}}),
                      Track({{0, NoteOn(64)}, {100, NoteOff(64)}, {0, EndOfTrack}})}),
         44100},
        {"time code division: 25 fps x 40", File(0, 0xE728, {Track({{0, NoteOn(60)}, {500, NoteOff(60)}, {0, EndOfTrack}})}), 22050},
        {"running status, program change and sysex",
         File(0, 480, {Track({{0, {0xC0, 5}}, {0, {0xF0, 0x03, 0x7E, 0x09, 0xF7}}, {0, NoteOn(60)},
                             {480, {60, 0}}, {480, {0xB0, 7, 100}}, {0, EndOfTrack}})}),
         44100},
        {"no end-of-track: the last event", File(0, 480, {Track({{0, NoteOn(60)}, {240, NoteOff(60)}})}), 11025},
        {"end of track later than the last note", File(0, 480, {Track({{0, NoteOn(60)}, {240, NoteOff(60)}, {240, EndOfTrack}})}), 22050},
        {"bytes after the end of track and after the last track",
         [] {
             Bytes t = Track({{0, NoteOn(60)}, {480, NoteOff(60)}, {0, EndOfTrack}, {0, {0xF4}}});
             Bytes f = File(0, 480, {t});
             f.insert(f.end(), {'X', 'Y', 'Z', 'W', 0, 0, 0, 0});
             return f;
         }(),
         22050},
    };
    for (const Case& c : cases) {
        auto frames = pf::detail::midiLengthFrames(c.file, 44100);
        ASSERT_TRUE(frames.has_value()) << c.what;
        EXPECT_EQ(*frames, c.frames) << c.what;
    }
}

TEST(MidiLength, RefusesWhatIsNotAMidiFile)
{
    Bytes good = OneNote(480);
    struct Case {
        const char* what;
        Bytes file;
    };
    Bytes zeroDivision = good;
    zeroDivision[12] = zeroDivision[13] = 0;
    Bytes noTrack(good.begin(), good.begin() + 14);
    Bytes huge = good;
    huge[7] = 0xFF;  // header length past the file
    // Ages between events: 50,000 waits of 2^28 - 1 ticks of 16.8 s each.
    std::vector<Ev> ages(50000, Ev{0x0FFFFFFF, {0xFF, 0x01, 0x00}});
    ages.insert(ages.begin(), Ev{0, Tempo(0xFFFFFF)});
    const Case cases[] = {
        {"ages long", File(0, 1, {Track(ages)})},
        {"empty", {}},
        {"RIFF", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}},
        {"division 0", zeroDivision},
        {"no track", noTrack},
        {"header length past the end", huge},
    };
    for (const Case& c : cases) EXPECT_FALSE(pf::detail::midiLengthFrames(c.file, 44100)) << c.what;
}

Bytes Reproducer()
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/faults/music-stalls-synth.mid", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every song is read whole before the synthesiser sees it: any chunk or event out of place
// refuses the file, since the synthesiser's own loader can spin for ever on one.
TEST(MidiLength, RefusesEveryMalformedChunkAndEvent)
{
    const Bytes note = Track({{0, NoteOn(60)}, {480, NoteOff(60)}, {0, EndOfTrack}});
    auto withTrackBody = [](Bytes body) {
        Bytes t = {'M', 'T', 'r', 'k'};
        Put32(t, uint32_t(body.size()));
        t.insert(t.end(), body.begin(), body.end());
        return File(0, 480, {t});
    };
    Bytes longHeader = {'M', 'T', 'h', 'd', 0, 0, 0, 7, 0, 0, 0, 1, 1, 0xE0, 0};
    longHeader.insert(longHeader.end(), note.begin(), note.end());
    Bytes alienChunk = File(1, 480, {note, note});
    std::copy_n("Junk", 4, alienChunk.begin() + long(14 + note.size()));
    Bytes cutShort = File(0, 480, {note});
    cutShort.pop_back();
    Bytes missingTrack = File(1, 480, {note, note});
    missingTrack[11] = 3;
    Bytes badFormat = File(0, 480, {note});
    badFormat[9] = 3;
    std::vector<Ev> flood(pf::detail::MaxSongEvents + 1, Ev{0, {0xB0, 7, 100}});
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"the file that stalled the synthesiser", Reproducer()},
        {"header longer than six bytes", longHeader},
        {"another chunk where a track should be", alienChunk},
        {"track cut short", cutShort},
        {"fewer tracks than the header counts", missingTrack},
        {"format 3", badFormat},
        {"data without a running status", withTrackBody({0, 60, 100})},
        {"a status byte that is no event", withTrackBody({0, 0xF4, 0, 0xFF, 0x2F, 0})},
        {"a data byte with its top bit set", withTrackBody({0, 0x90, 0x80, 100})},
        {"an event across the end of its track", withTrackBody({0, 0x90, 60})},
        {"meta length past its track", withTrackBody({0, 0xFF, 0x01, 0x10, 'a'})},
        {"sysex length past its track", withTrackBody({0, 0xF0, 0x7F, 1, 2})},
        {"a delta time of five bytes", withTrackBody({0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0})},
        {"too many events", File(0, 480, {Track(flood)})},
    };
    for (const Case& c : cases) EXPECT_FALSE(pf::detail::midiLengthFrames(c.file, 44100)) << c.what;
    flood.pop_back();
    EXPECT_TRUE(pf::detail::midiLengthFrames(File(0, 480, {Track(flood)}), 44100)) << "events up to the bound";
}

class Music : public ::testing::Test {
protected:
    std::filesystem::path dir;
    long frame = 0;  // frames of 1/60 s run so far

    void SetUp() override
    {
        UseHeadlessLayer();
        pf::detail::resetEventState();
        pf::detail::resetVirtualClock();
        dir = std::filesystem::temp_directory_path() / ("music_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(pf::openAudio());
    }
    void TearDown() override
    {
        pf::musicClose();
        pf::closeAudio();
        pf::detail::setSoundFontPath(std::nullopt);
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path write(const std::string& name, const Bytes& bytes)
    {
        auto path = dir / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return path;
    }

    void start(const std::filesystem::path& file)
    {
        ASSERT_TRUE(pf::musicOpen(file));
        pf::musicSeekStart();
        pf::musicPlay();
    }

    // Runs frames as the shell does: the clock moves a 1/60 s, then the events are polled.
    // A current end restarts the song when `loop` is set. Returns the frames (counted from
    // 1) in which an end arrived.
    std::vector<long> run(long frames, bool loop, std::vector<uint32_t>* generations = nullptr)
    {
        std::vector<long> ends;
        for (long i = 0; i < frames; ++i) {
            ++frame;
            pf::detail::advanceVirtualClock(uint64_t(frame) * 1000000000u / 60);
            pf::Event e;
            while (pf::pollEvent(e)) {
                if (e.kind != pf::EventKind::MusicEnded) continue;
                ends.push_back(frame);
                if (generations) generations->push_back(e.musicGeneration);
                if (loop && e.musicGeneration == pf::musicGeneration() && pf::musicMode() == pf::MusicMode::Stopped) {
                    pf::musicSeekStart();
                    pf::musicPlay();
                }
            }
        }
        return ends;
    }
};

TEST_F(Music, LoopedSongEndsOncePerPassAndRestartsAtOnce)
{
    // 0.5 s is exactly 30 frames: each pass ends in its 30th frame and the next starts
    // with the following frame, so the passes follow each other with no gap.
    start(write("LOOP.MID", OneNote(480)));
    uint32_t generation = pf::musicGeneration();
    std::vector<uint32_t> generations;
    EXPECT_EQ(run(95, true, &generations), (std::vector<long>{30, 60, 90}));
    EXPECT_EQ(generations, (std::vector<uint32_t>(3, generation)));

    // 0.51 s ends in the 31st frame of each pass: the restart is never more than one
    // frame late, and the lateness does not build up.
    start(write("ODD.MID", OneNote(490)));
    long from = frame;
    auto ends = run(70, true);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0] - from, 31);
    EXPECT_EQ(ends[1] - from, 62);
}

TEST_F(Music, NotLoopedSongEndsOnceAndStaysStopped)
{
    start(write("ONCE.MID", OneNote(480)));
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::Playing);
    EXPECT_EQ(run(200, false), (std::vector<long>{30}));
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::Stopped);
    // A play from the end ends again at once, as a sequencer left at its end does.
    pf::musicPlay();
    long next = frame + 1;
    EXPECT_EQ(run(2, false), (std::vector<long>{next}));
}

TEST_F(Music, StopHoldsThePlaceAndNeverSendsAnEnd)
{
    start(write("STOP.MID", OneNote(960)));  // 60 frames
    run(10, false);
    pf::musicStop();
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::Stopped);
    EXPECT_TRUE(run(120, false).empty());
    pf::musicPlay();  // resumes where it stopped: 50 frames to go
    long resumed = frame;
    auto ends = run(60, false);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0] - resumed, 50);
}

TEST_F(Music, ReplacedPlayNeverSendsAnEnd)
{
    auto a = write("A.MID", OneNote(480));
    auto b = write("B.MID", OneNote(960));
    start(a);
    uint32_t first = pf::musicGeneration();
    run(20, false);
    start(b);
    EXPECT_GT(pf::musicGeneration(), first);
    std::vector<uint32_t> generations;
    auto ends = run(100, false, &generations);
    EXPECT_EQ(ends, (std::vector<long>{80}));
    EXPECT_EQ(generations, (std::vector<uint32_t>{pf::musicGeneration()}));
}

TEST_F(Music, WithoutASoundFontTheSongIsSilentButStillEnds)
{
    pf::closeAudio();
    pf::detail::setSoundFontPath(std::filesystem::path());
    ASSERT_TRUE(pf::openAudio());
    pf::captureAudio(true);
    start(write("QUIET.MID", OneNote(480)));
    EXPECT_EQ(run(40, false), (std::vector<long>{30}));
    auto out = pf::takeAudio();
    EXPECT_EQ(out.size(), 40u * 735 * 2);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
    pf::captureAudio(false);
}

TEST_F(Music, WithTheSoundFontTheNoteIsHeardInTheMix)
{
    if (!pf::detail::soundFontPath()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    pf::captureAudio(true);
    start(write("LOUD.MID", OneNote(480)));
    run(20, false);
    auto out = pf::takeAudio();
    int peak = 0;
    for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 500);
    pf::captureAudio(false);
}

TEST_F(Music, OpenReportsTheFileAndRefusesWhatItCannotPlay)
{
    auto good = write("XF1.MID", OneNote(480));
    auto bad = write("BAD.MID", Bytes{'n', 'o', 't', ' ', 'm', 'i', 'd', 'i'});
    auto stalls = write("STALL.MID", Reproducer());
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
    EXPECT_EQ(pf::musicStem(), "");

    ASSERT_TRUE(pf::musicOpen(good));
    EXPECT_EQ(pf::musicStem(), "XF1");
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::Stopped);

    for (const auto& path : {bad, stalls, dir / "MISSING.MID", dir}) {
        uint32_t before = pf::musicGeneration();
        EXPECT_FALSE(pf::musicOpen(path)) << path;
        EXPECT_EQ(pf::musicGeneration(), before + 1);  // the old play is over all the same
        EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
        EXPECT_EQ(pf::musicStem(), "");
    }
    // Commands to a closed player do nothing.
    pf::musicSeekStart();
    pf::musicPlay();
    EXPECT_EQ(pf::musicMode(), pf::MusicMode::NotOpen);
    EXPECT_TRUE(run(60, false).empty());
}

// With a sound device the SoundFont loads on a thread of its own. A song asked for before it
// is ready waits for it, silent and with its count of frames held, and starts from its
// beginning when it is: heard, and ending a whole song's length after the load. A load that
// finds no SoundFont lets the waiting song run silently on its count from then on.
std::atomic<bool> loadRelease{false};

TEST_F(Music, ASongAskedForBeforeTheSoundFontIsReadyStartsWhenItIs)
{
    const bool installed = pf::detail::soundFontPath().has_value();
    for (bool withFont : {true, false}) {
        SCOPED_TRACE(withFont ? "a SoundFont that loads" : "no SoundFont");
        if (withFont && !installed) continue;
        pf::detail::setSoundFontPath(withFont ? std::nullopt : std::optional(std::filesystem::path()));
        loadRelease = false;
        pf::detail::setSoundFontLoadProbe([] {
            while (!loadRelease) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        pf::detail::startSoundFontLoad();
        pf::captureAudio(true);
        start(write("WAIT.MID", OneNote(480)));  // 0.5 s: 30 frames
        EXPECT_EQ(pf::musicMode(), pf::MusicMode::Playing);
        EXPECT_TRUE(run(60, false).empty()) << "the song ended while it waited";
        auto waiting = pf::takeAudio();
        EXPECT_TRUE(std::all_of(waiting.begin(), waiting.end(), [](int16_t v) { return v == 0; }));

        loadRelease = true;
        pf::detail::waitForSoundFont();
        const long ready = frame;
        EXPECT_EQ(run(40, false), (std::vector<long>{ready + 30}));
        auto played = pf::takeAudio();
        int peak = 0;
        for (size_t i = 0; i < std::min<size_t>(played.size(), 20 * 735 * 2); ++i) peak = std::max(peak, std::abs(int(played[i])));
        if (withFont)
            EXPECT_GT(peak, 500) << "the song is not heard once the SoundFont is ready";
        else
            EXPECT_EQ(peak, 0);
        pf::captureAudio(false);
        pf::detail::setSoundFontLoadProbe(nullptr);
        pf::musicClose();
    }
    if (!installed) GTEST_SKIP() << "no General MIDI SoundFont installed: only the case without one ran";
}

// The music renders outside the voices' lock: while a render takes its time, the game's
// sound calls still go through at once.
std::atomic<bool> renderEntered{false}, renderRelease{false};

TEST_F(Music, ASlowRenderNeverHoldsUpTheSoundCalls)
{
    renderEntered = false;
    renderRelease = false;
    pf::detail::setMusicRenderProbe([] {
        renderEntered = true;
        while (!renderRelease) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    std::thread mixer([] { pf::mixFrames(735); });
    while (!renderEntered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto calls = std::async(std::launch::async, [] {
        pf::Voice v = pf::createVoice(pf::pcmFormat(1, 44100, 16), 200);
        pf::playVoice(v, false);
        pf::setVoiceVolume(v, -100);
        const bool playing = pf::voicePlaying(v) && pf::voicesPlaying() == 1;
        pf::stopVoice(v);
        pf::destroyVoice(v);
        return playing;
    });
    const bool done = calls.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    renderRelease = true;
    mixer.join();
    pf::detail::setMusicRenderProbe(nullptr);
    EXPECT_TRUE(done);
    EXPECT_TRUE(calls.get());
}

}  // namespace
