// The mixer, heard through the headless capture: gains, pan, resampling, one-shot and
// looping voices, ring-buffer writes, invalid handles, and the clock that drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/pfAudio.h"
#include "platform/pfAutomation.h"
#include "platform/pfInternal.h"
#include "platform/pfMixer.h"
#include "headless_layer.h"
#include "kzSound.h"
#include "kzSoundState.h"
#include "temp_folder.h"

namespace {

pf::PcmFormat pcm(int bits, int channels, uint32_t rate = 44100)
{
    return pf::pcmFormat(uint16_t(channels), rate, uint16_t(bits));
}

// A 16-bit mono voice holding `samples`.
pf::Voice mono16(const std::vector<int16_t>& samples, uint32_t rate = 44100)
{
    uint32_t bytes = uint32_t(samples.size() * 2);
    pf::Voice v = pf::createVoice(pcm(16, 1, rate), bytes);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; a failure is recorded but the helper still returns the handle.
    EXPECT_GE(v, 0);
    EXPECT_TRUE(pf::writeVoice(v, 0, samples.data(), bytes));
    return v;
}

// Runs the mixer for `frames` output frames and returns the capture as interleaved left/right
// samples, so the result holds 2 × frames values. It relies on the fixture having turned capture
// on.
std::vector<int16_t> mix(uint32_t frames)
{
    pf::mixFrames(frames);
    return pf::takeAudio();
}

// From the first to the last frame of the capture that is not silent, in frames.
size_t soundingSpan(const std::vector<int16_t>& out)
{
    // `first` starts past any frame index, so when no frame sounds in a non-empty capture it stays
    // above `last` and the span is 0. Example: sounding frames 3 and 7 give 7 − 3 + 1 = 5, silent
    // frames between them included.
    size_t first = out.size(), last = 0;
    // Steps one frame (two samples) at a time; i / 2 is the frame index, and a trailing odd sample
    // is ignored.
    for (size_t i = 0; i + 1 < out.size(); i += 2)
        if (out[i] != 0 || out[i + 1] != 0) {
            first = std::min(first, i / 2);
            last = i / 2;
        }
    return first <= last ? last - first + 1 : 0;
}

// Frames (from the start) of the capture that are not silent on either side.
size_t soundingFrames(const std::vector<int16_t>& out)
{
    size_t n = 0;
    // Counts every frame with either side non-zero, wherever it lies, so silent gaps are not
    // counted.
    for (size_t i = 0; i + 1 < out.size(); i += 2) n += out[i] != 0 || out[i + 1] != 0;
    return n;
}

// Each test gets the headless layer, a virtual clock at zero, an open device and capture on.
// TearDown undoes the capture and device in reverse order.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessLayer();
        // Clock timestamps in the tests, such as k × 10^9 / 60, count from this reset.
        pf::detail::resetVirtualClock();
        ASSERT_TRUE(pf::openAudio());
        pf::captureAudio(true);
    }
    void TearDown() override
    {
        pf::captureAudio(false);
        pf::closeAudio();
    }
};

TEST_F(Mixer, VolumeAndPanGiveTheStatedGainOnEachSide)
{
    // Volume and pan are in hundredths of a decibel of amplitude. −600 is −6 dB, a gain of
    // 10^−0.3. A positive pan cuts the left side and a negative one the right. −10000 is exact
    // silence.
    struct Case {
        int volume, pan;
        double left, right;  // gain
    };
    const Case cases[] = {
        {0, 0, 1.0, 1.0},
        {-600, 0, std::pow(10.0, -0.3), std::pow(10.0, -0.3)},
        {-2000, 0, 0.1, 0.1},
        {-10000, 0, 0.0, 0.0},   // exact silence
        {0, 2000, 0.1, 1.0},     // right: the left side loses 20 dB
        {0, -600, 1.0, std::pow(10.0, -0.3)},
        {0, 10000, 0.0, 1.0},
        {0, -10000, 1.0, 0.0},
        {-1000, 1000, 0.1, std::pow(10.0, -0.5)},  // volume and pan add up in dB
    };
    for (const Case& c : cases) {
        // 64 frames at half full scale, looping so that all 32 mixed frames sound.
        pf::Voice v = mono16(std::vector<int16_t>(64, 16384));
        pf::setVoiceVolume(v, c.volume);
        pf::setVoicePan(v, c.pan);
        pf::playVoice(v, true);
        auto out = mix(32);
        ASSERT_EQ(out.size(), 64u);
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        // Samples 20 and 21 are frame 10's left and right. A tolerance of 1 allows for rounding;
        // for −600 the expected value is 16384 × 0.501 ≈ 8211.
        EXPECT_NEAR(out[20], 16384 * c.left, 1.0);
        EXPECT_NEAR(out[21], 16384 * c.right, 1.0);
        pf::destroyVoice(v);
    }
}

TEST_F(Mixer, SourceFormatsAreDecodedMonoFeedingBothSides)
{
    struct Case {
        int bits, channels;
        std::vector<uint8_t> frame;
        int16_t left, right;
    };
    // 8-bit data is unsigned around 128: 0xC0 decodes as (192 − 128) << 8 = 16384, and 0x40 as
    // −16384. 16-bit data is little-endian: 00 A0 is 0xA000 = −24576. Stereo sources keep their
    // channels apart; mono feeds both sides.
    const Case cases[] = {
        {8, 1, {0xC0}, 16384, 16384},
        {8, 2, {0xC0, 0x40}, 16384, -16384},
        {16, 1, {0x00, 0xA0}, -24576, -24576},
        {16, 2, {0x34, 0x12, 0x00, 0x80}, 0x1234, -32768},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data;
        for (int i = 0; i < 16; ++i) data.insert(data.end(), c.frame.begin(), c.frame.end());
        pf::Voice v = pf::createVoice(pcm(c.bits, c.channels), uint32_t(data.size()));
        ASSERT_GE(v, 0);
        ASSERT_TRUE(pf::writeVoice(v, 0, data.data(), uint32_t(data.size())));
        pf::playVoice(v, true);
        auto out = mix(8);
        // Samples 6 and 7 are frame 3, inside the repeated data.
        EXPECT_EQ(out[6], c.left) << c.bits << "-bit, " << c.channels << " channels";
        EXPECT_EQ(out[7], c.right) << c.bits << "-bit, " << c.channels << " channels";
        pf::destroyVoice(v);
    }
}

TEST_F(Mixer, FrequencySetsHowLongAOneShotSounds)
{
    // 441 frames recorded at 44,100 Hz, played back at other rates.
    struct Case {
        uint32_t hz;
        size_t frames;
    };
    // The sounding length is 441 × 44100 / hz, rounded up. For example, 88200 Hz gives 220.5, so
    // 221 frames, and 100000 Hz gives 194.5, so 195.
    const Case cases[] = {{44100, 441}, {22050, 882}, {11025, 1764}, {88200, 221}, {100000, 195}};
    for (const Case& c : cases) {
        pf::Voice v = mono16(std::vector<int16_t>(441, 1000));
        pf::setVoiceFrequency(v, c.hz);
        EXPECT_EQ(pf::voiceFrequency(v), c.hz);
        pf::playVoice(v, false);
        EXPECT_EQ(soundingFrames(mix(4000)), c.frames) << c.hz << " Hz";
        EXPECT_FALSE(pf::voicePlaying(v));
        pf::destroyVoice(v);
    }
}

TEST_F(Mixer, FrequencyIsClampedAndBetweenSamplesInterpolated)
{
    pf::Voice v = mono16({0, 16000}, 22050);
    EXPECT_EQ(pf::voiceFrequency(v), 22050u);
    // Frequencies are clamped to 100…100000 Hz.
    pf::setVoiceFrequency(v, 50);
    EXPECT_EQ(pf::voiceFrequency(v), 100u);
    pf::setVoiceFrequency(v, 250000);
    EXPECT_EQ(pf::voiceFrequency(v), 100000u);

    // Half speed over a looping 2-frame voice: each output frame lies halfway on.
    pf::setVoiceFrequency(v, 22050);
    pf::playVoice(v, true);
    auto out = mix(6);
    // Each source frame spans two output frames. The odd frames are midpoints, and the 8000 after
    // 16000 interpolates across the loop's wrap back to frame 0.
    const int16_t expected[] = {0, 8000, 16000, 8000, 0, 8000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[size_t(2 * i)], expected[i]) << "frame " << i;
}

TEST_F(Mixer, OneShotStopsAtItsEndWithTheCursorAtZero)
{
    pf::Voice v = mono16(std::vector<int16_t>(1000, 500));
    pf::playVoice(v, false);
    EXPECT_EQ(pf::voicesPlaying(), 1);
    auto first = mix(400);
    EXPECT_TRUE(pf::voicePlaying(v));
    // Positions are in bytes: 400 16-bit mono frames are 800 bytes.
    EXPECT_EQ(pf::voicePosition(v), 800u);  // bytes
    auto rest = mix(1000);
    EXPECT_FALSE(pf::voicePlaying(v));
    // A one-shot that reaches its end resets its cursor to 0, unlike a stop.
    EXPECT_EQ(pf::voicePosition(v), 0u);
    EXPECT_EQ(pf::voicesPlaying(), 0);
    // Together the two mixes sound every one of the 1000 frames once, so nothing is lost or
    // doubled at the boundary between calls.
    EXPECT_EQ(soundingFrames(first) + soundingFrames(rest), 1000u);

    // A stop keeps the cursor; a position set while stopped is where the play resumes.
    pf::playVoice(v, false);
    mix(100);
    pf::stopVoice(v);
    EXPECT_EQ(pf::voicePosition(v), 200u);
    // Positions are rounded down to the 2-byte block; 1800 is frame 900.
    pf::setVoicePosition(v, 1801);  // inside the last frame: rounded down to it
    EXPECT_EQ(pf::voicePosition(v), 1800u);
    // 2000 equals the data size, so a valid position must lie below it.
    pf::setVoicePosition(v, 2000);  // past the end: refused
    EXPECT_EQ(pf::voicePosition(v), 1800u);
    pf::playVoice(v, false);
    // From frame 900 of 1000, 100 frames remain.
    EXPECT_EQ(soundingFrames(mix(200)), 100u);  // the last 100 frames
}

TEST_F(Mixer, LoopingVoiceWrapsWithoutAGap)
{
    std::vector<int16_t> ramp(100);
    for (int i = 0; i < 100; ++i) ramp[size_t(i)] = int16_t(i * 100);
    pf::Voice v = mono16(ramp);
    pf::playVoice(v, true);
    auto out = mix(250);
    // Frame 100 must be ramp[0] right after ramp[99], with no repeated or silent frame at the
    // wrap.
    for (size_t k = 0; k < 250; ++k) ASSERT_EQ(out[2 * k], ramp[k % 100]) << "frame " << k;
    EXPECT_TRUE(pf::voicePlaying(v));
    // After 250 frames the cursor is at frame 50, which is 100 bytes.
    EXPECT_EQ(pf::voicePosition(v), 100u);
}

// Rates above the mix rate step more than one frame per output frame: a one-shot must stop
// at its end and a loop wrap to the exact frame, reading nothing outside the voice. A
// constant voice shows any stray read as a frame that is not that constant.
TEST_F(Mixer, FastRatesPlayToTheirEndAndWrapExactly)
{
    struct Case {
        int bits, channels;
        uint32_t hz;
        size_t frames;
    };
    const Case cases[] = {{16, 1, 88200, 1000}, {16, 1, 100000, 1000}, {8, 2, 88200, 1000},
                          {16, 2, 100000, 7},   {8, 1, 100000, 1},      {16, 1, 44101, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << "-bit " << c.channels << " ch " << c.hz << " Hz");
        // Byte size is frames × channels × bits / 8, that is, whole blocks.
        const uint32_t bytes = uint32_t(c.frames * size_t(c.channels * c.bits / 8));
        std::vector<uint8_t> data(bytes);
        // Every sample decodes to the same level: 0x90 is (144 − 128) << 8 = 0x1000, and
        // little-endian 00 08 is 0x0800.
        for (size_t i = 0; i < bytes; ++i) data[i] = c.bits == 8 ? 0x90 : (i % 2 ? 0x08 : 0x00);
        const int16_t level = c.bits == 8 ? 0x1000 : 0x0800;
        pf::Voice v = pf::createVoice(pcm(c.bits, c.channels, c.hz), bytes);
        ASSERT_GE(v, 0);
        ASSERT_TRUE(pf::writeVoice(v, 0, data.data(), bytes));

        pf::playVoice(v, false);
        auto once = mix(3000);
        // `step` is source frames per output frame in 32.32 fixed point; 88200 Hz gives exactly 2
        // << 32. The expected count is frames ÷ step rounded up. For example, 7 frames at 100000
        // Hz give 3.09, so 4 frames.
        const uint64_t step = (uint64_t(c.hz) << 32) / 44100;
        const size_t expected = size_t(((uint64_t(c.frames) << 32) + step - 1) / step);
        // Any read outside the voice would show up as a frame that is not `level`.
        for (size_t k = 0; k < expected; ++k) ASSERT_EQ(once[2 * k], level) << "frame " << k;
        EXPECT_EQ(soundingFrames(once), expected);
        EXPECT_FALSE(pf::voicePlaying(v));

        pf::playVoice(v, true);
        auto looped = mix(3000);
        for (size_t k = 0; k < 3000; ++k) ASSERT_EQ(looped[2 * k], level) << "frame " << k;
        pf::destroyVoice(v);
    }

    // The file that showed the fault, as the loader reads it.
    std::vector<uint8_t> format, data;
    // ReadWave returns 0 for a file it read, and fills the format chunk and the sample data.
    ASSERT_EQ(kzSound::ReadWave(std::string(TEST_DATA_DIR) + "/faults/valid-88200hz-mono16.wav", format, data), 0);
    pf::PcmFormat f;
    ASSERT_TRUE(kzSound::detail::ToPcm(format, f));
    EXPECT_EQ(f.rate, 88200u);
    pf::Voice v = pf::createVoice(f, uint32_t(data.size()));
    ASSERT_TRUE(pf::writeVoice(v, 0, data.data(), uint32_t(data.size())));
    pf::playVoice(v, false);
    // Whatever the file's length, the one-shot must have stopped within 1000 frames.
    mix(1000);
    EXPECT_FALSE(pf::voicePlaying(v));
}

TEST_F(Mixer, RingBufferWritesWrapPastTheEnd)
{
    // 100 bytes of 8-bit mono data are 100 frames.
    pf::Voice v = pf::createVoice(pcm(8, 1), 100);
    ASSERT_GE(v, 0);
    std::vector<uint8_t> piece(20);
    // Byte 129 + i decodes as (i + 1) << 8.
    for (int i = 0; i < 20; ++i) piece[size_t(i)] = uint8_t(129 + i);
    // 20 bytes from offset 90: bytes 90–99 get values 1–10, and bytes 0–9 get 11–20.
    ASSERT_TRUE(pf::writeVoice(v, 90, piece.data(), 20));  // 90..99, then 0..9
    pf::playVoice(v, true);
    auto out = mix(100);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[size_t(2 * i)], (11 + i) << 8) << "frame " << i;
    // Bytes the write never touched mix as silence.
    for (int i = 10; i < 90; ++i) ASSERT_EQ(out[size_t(2 * i)], 0) << "frame " << i;  // silence
    for (int i = 90; i < 100; ++i) EXPECT_EQ(out[size_t(2 * i)], (i - 89) << 8) << "frame " << i;

    // Out of bounds: nothing written.
    EXPECT_FALSE(pf::writeVoice(v, 100, piece.data(), 1));
    EXPECT_FALSE(pf::writeVoice(v, 0, piece.data(), 101));
    EXPECT_FALSE(pf::writeVoice(v, 0, nullptr, 1));
}

TEST_F(Mixer, InvalidVoicesAnswerNeutrallyAndIgnoreCommands)
{
    pf::Voice stale = mono16(std::vector<int16_t>(64, 100));
    pf::destroyVoice(stale);
    pf::Voice live = mono16(std::vector<int16_t>(64, 100));  // may take the same slot
    // The stale handle differs from the live one even if a slot is reused, so none of the commands
    // below may reach the live voice.
    ASSERT_NE(live, stale);
    // Negative, far-out and destroyed handles: every command is ignored, and every query answers
    // false or 0.
    for (pf::Voice v : {pf::Voice(-1), pf::Voice(-12345), pf::Voice(1 << 30), stale}) {
        int16_t bytes[2] = {1, 2};
        pf::playVoice(v, true);
        pf::setVoiceFrequency(v, 1000);
        pf::setVoiceVolume(v, -10000);
        pf::setVoicePan(v, 10000);
        pf::setVoicePosition(v, 10);
        pf::stopVoice(v);
        pf::destroyVoice(v);
        EXPECT_FALSE(pf::writeVoice(v, 0, bytes, 4));
        EXPECT_FALSE(pf::voicePlaying(v));
        EXPECT_EQ(pf::voicePosition(v), 0u);
        EXPECT_EQ(pf::voiceFrequency(v), 0u);
    }
    // The live voice kept its own settings and plays.
    EXPECT_EQ(pf::voiceFrequency(live), 44100u);
    EXPECT_EQ(pf::voicesPlaying(), 0);
    pf::playVoice(live, true);
    auto out = mix(4);
    // At full volume and centre pan, the sample 100 comes through unchanged on both sides.
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(out[1], 100);
}

TEST_F(Mixer, UnplayableFormatsAreRefused)
{
    struct Case {
        const char* what;
        pf::PcmFormat format;
        uint32_t bytes;
    };
    // Copies the format, applies one change and returns the copy, so each case breaks exactly one
    // thing.
    auto with = [](pf::PcmFormat f, auto change) {
        change(f);
        return f;
    };
    const pf::PcmFormat good = pcm(16, 2, 22050);
    // Where a change would also make blockAlign wrong, the case sets blockAlign to match, so only
    // the named field fails. 100001 Hz lies just past the top of the clamp range.
    const Case cases[] = {
        {"not PCM", with(good, [](auto& f) { f.tag = 2; }), 64},
        {"no channels", with(good, [](auto& f) { f.channels = 0; }), 64},
        {"three channels", with(good, [](auto& f) { f.channels = 3; f.blockAlign = 6; }), 64},
        {"24 bits", with(good, [](auto& f) { f.bits = 24; f.blockAlign = 6; }), 64},
        {"rate 0", with(good, [](auto& f) { f.rate = 0; }), 64},
        {"rate too high", with(good, [](auto& f) { f.rate = 100001; }), 64},
        {"block align wrong", with(good, [](auto& f) { f.blockAlign = 3; }), 64},
        {"no data", good, 0},
        {"less than a frame", good, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(pf::createVoice(c.format, c.bytes), -1) << c.what;
    // Four bytes, one 16-bit stereo frame, is the smallest voice accepted.
    EXPECT_GE(pf::createVoice(good, 4), 0);
}

TEST_F(Mixer, VirtualClockMixes735FramesPerSixtiethOfASecond)
{
    // The clock's frame steps are whole nanoseconds (16,666,666, 33,333,333, ...).
    for (int k = 1; k <= 120; ++k) {
        // The clock is set to absolute times, not deltas. Truncation makes the steps alternate
        // between 16,666,666 and 16,666,667 ns, yet each must mix exactly 44100 / 60 = 735 frames,
        // so no error builds up.
        pf::detail::advanceVirtualClock(uint64_t(k) * 1000000000u / 60);
        ASSERT_EQ(pf::takeAudio().size(), 2u * 735) << "frame " << k;
    }
    // From 2 s (k = 120) to 3 s: a one-second jump is mixed in full, 44100 frames.
    pf::detail::advanceVirtualClock(3000000000u);  // a one-second jump
    EXPECT_EQ(pf::takeAudio().size(), 2u * 44100);
}

TEST_F(Mixer, AudioOutFileRecordsEverythingMixed)
{
    // Closes the fixture's device so that the next open sees the environment variable.
    pf::closeAudio();
    // A folder of the test's own: another checkout's suite may be recording at the same time.
    const auto folder = temp_folder::Fresh("shooter-mixer");
    const auto path = folder / "out.wav";
    setenv("SHOOTER_AUDIO_OUT", path.c_str(), 1);
    ASSERT_TRUE(pf::openAudio());
    // The variable is cleared as soon as the device is open; the recording continues through the
    // open device.
    unsetenv("SHOOTER_AUDIO_OUT");
    pf::Voice v = mono16(std::vector<int16_t>(100, 1234));
    pf::playVoice(v, false);
    // 100 frames of the voice, then 100 silent frames.
    pf::mixFrames(200);
    pf::closeAudio();
    // A device opened again in the same run goes on with the same recording.
    setenv("SHOOTER_AUDIO_OUT", path.c_str(), 1);
    ASSERT_TRUE(pf::openAudio());
    unsetenv("SHOOTER_AUDIO_OUT");
    pf::mixFrames(100);
    pf::closeAudio();

    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    // A 44-byte header plus 300 frames × 4 bytes of 16-bit stereo.
    ASSERT_EQ(file.size(), 44u + 300 * 4);
    auto u32 = [&](size_t at) {
        return uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
               uint32_t(file[at + 3]) << 24;
    };
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    // The RIFF size is 36 + data bytes; offset 24 holds the sample rate and offset 40 the data
    // size.
    EXPECT_EQ(u32(4), 36u + 1200);
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(40), 1200u);
    auto sample = [&](size_t frame, int side) {
        // Sample data starts after the 44-byte header, 4 bytes per frame and 2 per side.
        size_t at = 44 + frame * 4 + size_t(side) * 2;
        return int16_t(file[at] | file[at + 1] << 8);
    };
    EXPECT_EQ(sample(0, 0), 1234);
    // Frame 99 is the voice's last frame, and frame 100 the first silent one.
    EXPECT_EQ(sample(99, 1), 1234);
    EXPECT_EQ(sample(100, 0), 0);
    std::filesystem::remove_all(folder);
}

TEST_F(Mixer, BeepIsAShortToneOfItsOwn)
{
    // A silent one-second voice plays alongside, so any non-zero sample in the mix comes from the
    // beep.
    pf::Voice v = mono16(std::vector<int16_t>(44100, 0));
    pf::playVoice(v, false);
    pf::playBeep();
    EXPECT_EQ(pf::voicesPlaying(), 1) << "the beep is not a sound voice";
    auto out = mix(8000);
    // 0.12 s × 44100 = 5292 frames.
    EXPECT_NEAR(double(soundingSpan(out)), 5292, 3);  // 0.12 s; the faded ends round to 0
    int peak = 0;
    for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
    // The peak lies near a quarter of full scale.
    EXPECT_NEAR(peak, 8192, 16);
    // Again after the device was closed and opened: a new tone voice.
    pf::closeAudio();
    ASSERT_TRUE(pf::openAudio());
    // The device opened again needs capture turned on again.
    pf::captureAudio(true);
    pf::playBeep();
    EXPECT_NEAR(double(soundingSpan(mix(8000))), 5292, 3);
}

TEST_F(Mixer, NoDeviceMeansOpenFailsAndNothingIsCreated)
{
    // Closes first, so that the simulated missing device applies to the next open.
    pf::closeAudio();
    pf::simulateNoAudioDevice(true);
    EXPECT_FALSE(pf::openAudio());
    EXPECT_FALSE(pf::audioReady());
    EXPECT_EQ(pf::createVoice(pcm(16, 1), 64), -1);
    EXPECT_FALSE(pf::setOutputFormat(2, 44100, 16));
    pf::playBeep();  // nothing to sound through
    EXPECT_EQ(pf::voicesPlaying(), 0);
    pf::simulateNoAudioDevice(false);
    EXPECT_TRUE(pf::openAudio());
    EXPECT_TRUE(pf::setOutputFormat(2, 22050, 16));
    // Output is refused for three channels, as voices are.
    EXPECT_FALSE(pf::setOutputFormat(3, 22050, 16));
}

}  // namespace
