// Sound packs written and read back, and streamed sounds refilled across the loop point.
#include "kzsound_fixture.h"

using namespace soundtest;
namespace fs = std::filesystem;

namespace {

class Packs : public SoundTest {
protected:
    const std::string& Box() { return kzSystem::LastBoxText(); }
};

// 8-bit mono at `rate`: one second is `rate` bytes.
std::vector<uint8_t> Mono8(uint32_t rate, size_t bytes, uint8_t seed = 0)
{
    return Wave(Fmt{1, 1, rate, rate, 1, 8}, Samples(bytes, seed));
}

TEST_F(Packs, MadeFromAFolderAndReadBack)
{
    Put("w/a.wav", ReadBytes(fs::path(TEST_DATA_DIR) / "wav/adpcm_mono_22050.wav"));
    Put("w/b.wav", Mono8(11025, 300, 5));
    Put("w/c.txt", Mono8(11025, 10));
    ASSERT_EQ(kzSound::MakePack(dir + "/s.pak", dir + "/w", 1), 1);
    // Entries: A.WAV (its 20-byte format block) then B.WAV; the text file is left out.
    auto pack = ReadBytes(ProgramDir() / dir / "s.pak");
    ASSERT_EQ(pack.size(), (4 + 6 + 4 + 20 + 256) + (4 + 6 + 4 + 18 + 300u));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pack[4])), "A.WAV");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pack[4 + 6 + 4 + 20 + 256 + 4])), "B.WAV");
    auto b = ReadBytes(ProgramDir() / dir / "w/b.wav");
    EXPECT_TRUE(std::equal(pack.end() - 300, pack.end(), b.begin() + 44));

    kzSound::SetPackFile(dir + "/s.pak");
    int o = kzSound::LoadPack("b.wav", 2);  // found past the non-PCM entry
    ASSERT_EQ(o, 0);
    EXPECT_EQ(Obj(o).fromPack, 1);
    EXPECT_EQ(Obj(o).count, 2);
    EXPECT_EQ(Obj(o).fileFrequency, 11025u);
    EXPECT_EQ(kzSound::LoadPack("A.WAV", 1), -1);
    EXPECT_EQ(Box(), "kzSound::LoadPack : サウンドバッファが生成できません");
    EXPECT_EQ(kzSound::LoadPack("c.wav", 1), -1);
    EXPECT_EQ(Box(), "kzSound::LoadPack : WAVEファイルを読み込めません");

    // Without deleting first, a second make appends: the first B.WAV is still the one found.
    kzSound::MakePack(dir + "/s.pak", dir + "/w", 0);
    EXPECT_EQ(ReadBytes(ProgramDir() / dir / "s.pak").size(), 2 * pack.size());
    // A reload brings the pack object back by name from the pack file.
    kzSound::SetVolume(o, -5, -1);
    kzSound::Restore();
    EXPECT_EQ(Obj(o).loaded, 1);
    EXPECT_EQ(Obj(o).volume[1], -500);
    EXPECT_GE(Obj(o).voice[1], 0);
}

TEST_F(Packs, RefusedLoadsSayWhy)
{
    Put("w/b.wav", Mono8(11025, 300));
    kzSound::MakePack(dir + "/s.pak", dir + "/w", 1);
    kzSound::SetPackFile(dir + "/s.pak");
    using Load = int (*)(const std::string&);
    const Load pack = [](const std::string& name) { return kzSound::LoadPack(name, 1); };
    const Load stream = [](const std::string& name) { return kzSound::LoadStream(name, 0); };
    const std::string long31(31, 'B');
    struct Case {
        const char* what;
        Load load;
        std::string name;
        std::string box;
    } cases[] = {
        {"11 buffers", [](const std::string& n) { return kzSound::LoadPack(n, 11); }, "b.wav",
         "kzSound::LoadPack : ミックス数が多過ぎます"},
        {"-11 buffers", [](const std::string& n) { return kzSound::LoadPack(n, -11); }, "b.wav",
         "kzSound::LoadPack : ミックス数が多過ぎます"},
        {"pack, 31 characters", pack, long31, "kzSound::LoadPack : ファイル名が長すぎます"},
        {"stream, 31 characters", stream, long31, "kzSound::LoadStream : ファイル名が長すぎます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.load(c.name), -1);
        EXPECT_EQ(Box(), c.box);
        EXPECT_EQ(Obj(0).loaded, 0);
    }
    EXPECT_EQ(kzSound::LoadPack("b.wav", -10), 0);
    EXPECT_EQ(Obj(0).count, 10);
    // A full table is said before a name that is too long.
    for (int i = 1; i < kzSound::MaxObjects; ++i) ASSERT_EQ(kzSound::LoadPack("b.wav", 1), i);
    for (Load load : {pack, stream}) {
        EXPECT_EQ(load(long31), -1);
        EXPECT_NE(Box().find("オブジェクト数が多過ぎます"), std::string::npos) << Box();
    }
}

// A pack entry assembled by hand, for damaged packs.
std::vector<uint8_t> Entry(const std::string& name, const std::vector<uint8_t>& format,
                           const std::vector<uint8_t>& data, int64_t dataSize = -1,
                           int64_t formatSize = -1)
{
    std::vector<uint8_t> e;
    Put32(e, dataSize >= 0 ? uint32_t(dataSize) : uint32_t(data.size()));
    e.insert(e.end(), name.begin(), name.end());
    e.push_back(0);
    Put32(e, formatSize >= 0 ? uint32_t(formatSize) : uint32_t(format.size()));
    e.insert(e.end(), format.begin(), format.end());
    e.insert(e.end(), data.begin(), data.end());
    return e;
}

TEST_F(Packs, DamagedPacksReadAsNotFound)
{
    auto fmt = FmtBody(Fmt{});
    Put16(fmt, 0);
    auto data = Samples(50);
    auto good = Entry("G.WAV", fmt, data);
    auto cat = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<uint8_t> noBytesPerSecond = FmtBody(Fmt{1, 1, 8000, 0, 1, 8});
    Put16(noBytesPerSecond, 0);
    struct Case {
        const char* what;
        std::vector<uint8_t> pack;
        const char* wanted;
        bool found;
    } cases[] = {
        {"good", good, "g.wav", true},
        {"after a 200-byte name", cat(Entry(std::string(200, 'X'), fmt, data), good), "g.wav", true},
        {"a 200-byte name never matches", Entry(std::string(200, 'X'), fmt, data), "XXXX", false},
        {"format size below 18", cat(Entry("S.WAV", fmt, data, -1, 10), good), "g.wav", false},
        {"data past the end", Entry("G.WAV", fmt, data, 5000), "g.wav", false},
        {"cut inside the name", std::vector<uint8_t>{5, 0, 0, 0, 'G', '.'}, "g.wav", false},
        {"no bytes a second", Entry("G.WAV", noBytesPerSecond, data), "g.wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kzSound::SetPackFile(Put("d.pak", c.pack));
        int o = kzSound::LoadPack(c.wanted, 1);
        EXPECT_EQ(o >= 0, c.found);
        if (o >= 0) kzSound::FreeObject(o);
    }
    kzSound::SetPackFile(dir + "/none.pak");
    EXPECT_EQ(kzSound::LoadPack("g.wav", 1), -1);
    EXPECT_EQ(Box(), "kzSound::LoadPack : パックファイル名が指定されていません");
}

// --- Streams -----------------------------------------------------------------------------

// 8-bit mono at 8000 Hz: half block 16000 bytes, block 32000.
constexpr uint32_t Rate = 8000, Half = 2 * Rate, Block = 4 * Rate;

class Streams : public Packs {
protected:
    int Load(uint32_t dataBytes, int loopStart)
    {
        Put("w/long.wav", Mono8(Rate, dataBytes));
        kzSound::MakePack(dir + "/m.pak", dir + "/w", 1);
        kzSound::SetPackFile(dir + "/m.pak");
        return kzSound::LoadStream("long.wav", loopStart);
    }
    // Moves the play cursor and polls; returns whether a refill happened.
    bool PollAt(int o, uint32_t cursor)
    {
        pf::setVoicePosition(Obj(o).voice[0], cursor);
        uint32_t before = Obj(o).stream.consumed;
        uint32_t next = Obj(o).stream.nextWrite;
        EXPECT_EQ(kzSound::Streaming(), 1);
        return Obj(o).stream.consumed != before || Obj(o).stream.nextWrite != next;
    }
};

TEST_F(Streams, ShortEntriesBecomeOrdinaryObjects)
{
    struct Case {
        uint32_t bytes;
        bool stream;
    } cases[] = {{Rate * 49 / 10, false}, {Rate * 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        int o = Load(c.bytes, 0);
        ASSERT_GE(o, 0);
        EXPECT_EQ(Obj(o).stream.dataSize != 0, c.stream);
        EXPECT_EQ(Obj(o).count, 1);
        EXPECT_EQ(Obj(o).echo, -1);
        EXPECT_EQ(Obj(o).fromPack, 1);
        kzSound::FreeObject(o);
    }
}

TEST_F(Streams, LoopedRefillsRunAcrossTheLoopPoint)
{
    // 6 seconds of data, looping from 1000 bytes in.
    const uint32_t size = 6 * Rate, loop = 1000;
    int o = Load(size, int(loop));
    ASSERT_EQ(o, 0);
    const auto& s = Obj(o).stream;
    EXPECT_EQ(s.half, Half);
    EXPECT_EQ(s.size, Block);
    kzSound::PlayLoop(o, -1);
    ASSERT_TRUE(pf::voicePlaying(Obj(o).voice[0]));

    struct Step {
        uint32_t cursor;
        bool refill;
        uint32_t consumed, nextWrite;  // after the poll
    } steps[] = {
        {0, true, 2 * Half, 0},                       // fills the second half
        {100, false, 2 * Half, 0},                    // cursor still in the first half
        {Half, true, 2 * Half + Half / 2, Half / 2},  // last 16000 split in two
        {Half + 10, false, 2 * Half + Half / 2, Half / 2},
        {10, true, loop, Half},                       // the rest: wraps to the loop start
        {Half / 2 - 1, false, loop, Half},
        {Half / 2, true, loop + Half, 0},             // data from the loop start again
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.cursor);
        EXPECT_EQ(PollAt(o, st.cursor), st.refill);
        EXPECT_EQ(s.consumed, st.consumed);
        EXPECT_EQ(s.nextWrite, st.nextWrite);
        EXPECT_EQ(s.stopCountdown, 0);
    }
    EXPECT_EQ(s.readPos, s.dataStart + loop + Half);
    EXPECT_TRUE(pf::voicePlaying(Obj(o).voice[0]));
    // A stopped stream is not refilled, wherever its cursor stands.
    kzSound::Stop(o, -1);
    EXPECT_FALSE(PollAt(o, Half));
}

TEST_F(Streams, PlayedOnceStopsAfterOneRefillOfSilence)
{
    int o = Load(5 * Rate, 0);
    ASSERT_EQ(o, 0);
    const auto& s = Obj(o).stream;
    kzSound::Play(o, -1);
    // 40000 bytes: 16000 loaded, the other 24000 in two refills of 12000; the second wraps.
    EXPECT_TRUE(PollAt(o, 0));
    EXPECT_TRUE(PollAt(o, Half));
    EXPECT_EQ(s.consumed, 0u);
    EXPECT_EQ(s.stopCountdown, 2);
    EXPECT_TRUE(PollAt(o, 0));  // the refill of silence
    EXPECT_EQ(s.stopCountdown, 1);
    EXPECT_TRUE(pf::voicePlaying(Obj(o).voice[0]));
    pf::setVoicePosition(Obj(o).voice[0], Half / 2);
    kzSound::Streaming();
    EXPECT_FALSE(pf::voicePlaying(Obj(o).voice[0]));
    // A new play starts over from the first sample.
    kzSound::Play(o, -1);
    EXPECT_EQ(s.consumed, Half);
    EXPECT_EQ(s.stopCountdown, 0);
    EXPECT_TRUE(pf::voicePlaying(Obj(o).voice[0]));
}

// 8-bit samples are silent at their middle value: what a stream played once plays after its
// data (and in place of what its pack no longer holds) is heard as nothing.
TEST_F(Streams, EightBitSilenceIsHeardAsNothing)
{
    int o = Load(5 * Rate, 0);
    ASSERT_EQ(o, 0);
    // The pack loses its last second of samples.
    fs::resize_file(ProgramDir() / dir / "m.pak", Obj(o).stream.dataStart + 4 * Rate);
    pf::captureAudio(true);
    kzSound::Play(o, -1);
    for (int frame = 0; frame < 10 * 60; ++frame) {
        pf::mixFrames(735);
        EXPECT_EQ(kzSound::Streaming(), 1);
    }
    auto out = pf::takeAudio();
    pf::captureAudio(false);
    EXPECT_FALSE(pf::voicePlaying(Obj(o).voice[0]));
    ASSERT_EQ(out.size(), size_t(2 * 10 * 44100));
    const size_t heard = 4 * 44100;  // the samples the pack still holds
    size_t loud = 0;
    for (size_t k = 0; k < heard; ++k) loud += out[2 * k] != 0;
    EXPECT_GT(loud, heard / 2);
    size_t after = 0;
    for (size_t k = heard + 10; k < out.size() / 2; ++k) after += out[2 * k] != 0;
    EXPECT_EQ(after, 0u);
}

TEST_F(Streams, PlayedOnceStopsWhateverTheLoopStart)
{
    // A loop start 1000 bytes before the end: the silent refill reaches the end again.
    int o = Load(5 * Rate, 5 * Rate - 1000);
    ASSERT_EQ(o, 0);
    kzSound::Play(o, -1);
    pf::Voice v = Obj(o).voice[0];
    int polls = 0;
    for (uint32_t cursor = 0; pf::voicePlaying(v) && polls < 200; ++polls) {
        PollAt(o, cursor);
        cursor = (cursor + 2000) % Block;
    }
    EXPECT_FALSE(pf::voicePlaying(v)) << "still playing after " << polls << " polls";
}

// Streams as heard: 16-bit mono at the mixer's rate plays sample for sample, so the mix
// must be the entry's data itself, polled once a frame as the game would.
class HeardStreams : public Streams {
protected:
    static constexpr uint32_t rate = 44100, frames = 5 * rate + 1234, loopFrame = 3000;
    std::vector<int16_t> samples;

    void SetUp() override
    {
        Streams::SetUp();
        samples.resize(frames);
        for (uint32_t i = 0; i < frames; ++i) samples[i] = int16_t((i * 7919u) % 60000u) - 30000;
        std::vector<uint8_t> bytes;
        for (int16_t v : samples) Put16(bytes, uint16_t(v));
        Put("w/long.wav", Wave(Fmt{1, 1, rate, 2 * rate, 2, 16}, bytes));
        kzSound::MakePack(dir + "/m.pak", dir + "/w", 1);
        kzSound::SetPackFile(dir + "/m.pak");
    }
    // Plays the stream for `seconds` and returns the left side of the mix.
    std::vector<int16_t> Hear(int o, bool looped, int seconds)
    {
        pf::captureAudio(true);
        looped ? kzSound::PlayLoop(o, -1) : kzSound::Play(o, -1);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            pf::mixFrames(735);
            EXPECT_EQ(kzSound::Streaming(), 1);
        }
        auto out = pf::takeAudio();
        pf::captureAudio(false);
        std::vector<int16_t> left(out.size() / 2);
        for (size_t k = 0; k < left.size(); ++k) left[k] = out[2 * k];
        return left;
    }
    // Frames of `heard` that differ from `expected(k)`; the first one in `first`.
    template <class Fn>
    static size_t Wrong(const std::vector<int16_t>& heard, Fn expected, size_t& first)
    {
        size_t wrong = 0;
        for (size_t k = 0; k < heard.size(); ++k)
            if (heard[k] != expected(k) && wrong++ == 0) first = k;
        return wrong;
    }
};

TEST_F(HeardStreams, WithoutAGapAcrossTheLoopPoint)
{
    for (bool looped : {true, false}) {
        SCOPED_TRACE(looped ? "played looping" : "played once");
        int o = kzSound::LoadStream("long.wav", int(2 * loopFrame));
        ASSERT_GE(o, 0);
        ASSERT_NE(Obj(o).stream.dataSize, 0u);
        // 14 seconds: the data, then from the loop start twice more (or silence).
        auto heard = Hear(o, looped, 14);
        ASSERT_EQ(heard.size(), size_t(14 * rate));
        size_t first = 0;
        EXPECT_EQ(Wrong(heard, [&](size_t k) -> int16_t {
                      if (k < frames) return samples[k];
                      return looped ? samples[loopFrame + (k - frames) % (frames - loopFrame)] : 0;
                  }, first), 0u) << "first wrong frame " << first;
        EXPECT_EQ(pf::voicePlaying(Obj(o).voice[0]), looped);
        kzSound::FreeObject(o);
    }
}

TEST_F(HeardStreams, PackCutShortUnderAPlayingStreamGivesSilence)
{
    int o = kzSound::LoadStream("long.wav", 0);
    ASSERT_GE(o, 0);
    // The file loses everything after the first three seconds of samples.
    const uint32_t kept = 3 * rate;
    fs::resize_file(ProgramDir() / dir / "m.pak", Obj(o).stream.dataStart + 2 * kept);
    auto heard = Hear(o, false, 5);
    size_t first = 0;
    EXPECT_EQ(Wrong(heard, [&](size_t k) -> int16_t { return k < kept ? samples[k] : 0; }, first), 0u)
        << "first wrong frame " << first;
}

TEST_F(HeardStreams, RestoreReloadsFromTheStreamsOwnPack)
{
    int o = kzSound::LoadStream("long.wav", int(2 * loopFrame));
    ASSERT_GE(o, 0);
    std::string own = Obj(o).stream.packPath;
    kzSound::SetPackFile(dir + "/other.pak");
    kzSound::Restore();
    ASSERT_EQ(Obj(o).loaded, 1);
    EXPECT_NE(Obj(o).stream.dataSize, 0u);
    EXPECT_EQ(Obj(o).stream.packPath, own);
    EXPECT_EQ(kzSound::detail::packFile, own) << "the stream's pack becomes the current one";
    EXPECT_EQ(Obj(o).stream.loopPos - Obj(o).stream.dataStart, 2 * loopFrame);
    auto heard = Hear(o, true, 1);
    size_t first = 0;
    EXPECT_EQ(Wrong(heard, [&](size_t k) { return samples[k]; }, first), 0u) << "first wrong frame " << first;
}

TEST_F(Streams, LoopStartPastTheEndLoopsFromTheStart)
{
    int o = Load(6 * Rate, 6 * Rate + 5);
    ASSERT_EQ(o, 0);
    const auto& s = Obj(o).stream;
    EXPECT_EQ(s.loopPos, s.dataStart);
    kzSound::PlayLoop(o, -1);
    for (uint32_t cursor : {0u, Half, 10u, Half / 2, Half + Half / 2, 0u}) {
        PollAt(o, cursor);
        EXPECT_LE(s.consumed, s.dataSize);
        EXPECT_LE(s.nextWrite, s.size);
    }
}

TEST_F(Packs, PackPathsOfAnyLength)
{
    std::string deep = dir;
    for (int i = 0; i < 4; ++i) deep += "/" + std::string(90, char('p' + i));
    Put(deep.substr(dir.size() + 1) + "/w/b.wav", Mono8(11025, 300));
    ASSERT_EQ(kzSound::MakePack(deep + "/s.pak", deep + "/w", 1), 1);
    kzSound::SetPackFile(deep + "/s.pak");
    EXPECT_GT(kzSound::detail::packFile.size(), 380u);
    EXPECT_EQ(kzSound::LoadPack("B.WAV", 1), 0);
}

TEST_F(Streams, NoStreamNothingToDo)
{
    EXPECT_EQ(kzSound::Streaming(), 1);
    kzSound::SetPackFile(dir + "/none.pak");
    EXPECT_EQ(kzSound::LoadStream("long.wav", 0), -1);
    EXPECT_EQ(Box(), "kzSound::LoadStream : パックファイル名が指定されていません");
}

}  // namespace
