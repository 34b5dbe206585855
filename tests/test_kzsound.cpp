// The WAV reader, sound objects and playback controls, against the headless mixer.
#include "kzGlobals.h"
#include "kzsound_fixture.h"

using namespace soundtest;
namespace fs = std::filesystem;

namespace {

// --- The WAV reader against files made by sox --------------------------------------------

struct SoxCase {
    const char* file;
    unsigned tag, channels;
    uint32_t rate;
    unsigned bits;
    size_t dataBytes;
};

class SoxFiles : public ::testing::TestWithParam<SoxCase> {};

TEST_P(SoxFiles, ReadsFormatAndSamples)
{
    const SoxCase& c = GetParam();
    fs::path path = fs::path(TEST_DATA_DIR) / "wav" / c.file;
    std::vector<uint8_t> format, data;
    ASSERT_EQ(kzSound::ReadWave(path, format, data), 0);
    // The format block is read at fixed offsets: tag at 0, channels at 2, rate at 4, bits at 14
    // and the extra-byte count at 16, all little-endian, so at least 18 bytes must be there.
    ASSERT_GE(format.size(), 18u);
    EXPECT_EQ(format[0] | format[1] << 8, int(c.tag));
    EXPECT_EQ(format[2] | format[3] << 8, int(c.channels));
    // Only the three low bytes of the rate are put together; every rate in these cases is below
    // 2^24, so the fourth byte is zero.
    EXPECT_EQ(uint32_t(format[4] | format[5] << 8 | format[6] << 16), c.rate);
    EXPECT_EQ(format[14] | format[15] << 8, int(c.bits));
    // The block holds the 18 bytes of fields plus exactly as many extra bytes as its count at
    // offset 16 says.
    EXPECT_EQ(format.size(), 18u + (format[16] | format[17] << 8));
    // For example, 882 bytes at 16-bit mono 22050 Hz is 441 frames of 2 bytes each.
    ASSERT_EQ(data.size(), c.dataBytes);
    // A 44-byte header is 12 bytes of RIFF header, 8 plus 16 for the fmt chunk and 8 for the data
    // chunk's header, so the samples start at byte 44 of the file.
    if (c.tag == 1) {  // these PCM files have the plain 44-byte header
        auto bytes = ReadBytes(path);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), bytes.begin() + 44));
    }
}

// One test runs for each SoxCase, named after its file by the lambda below.
INSTANTIATE_TEST_SUITE_P(
    Wav, SoxFiles,
    ::testing::Values(SoxCase{"u8_mono_11025.wav", 1, 1, 11025, 8, 220},
                      SoxCase{"s16_mono_22050.wav", 1, 1, 22050, 16, 882},
                      SoxCase{"s16_stereo_44100.wav", 1, 2, 44100, 16, 3528},
                      SoxCase{"u8_stereo_48000.wav", 1, 2, 48000, 8, 1920},
                      SoxCase{"s16_mono_48000.wav", 1, 1, 48000, 16, 1920},
                      SoxCase{"adpcm_mono_22050.wav", 0x11, 1, 22050, 4, 256}),
    [](const auto& info) {
        // The file's name without ".wav", in the letters and digits a test name takes.
        std::string name = info.param.file;
        // Drops the four characters of ".wav", so "u8_mono_11025.wav" gives "u8_mono_11025"; the
        // names use only letters, digits and underscores.
        name.resize(name.size() - 4);
        return name;
    });

// --- The WAV reader against hand-made files ---------------------------------------------

struct Crafted {
    // The label shown by SCOPED_TRACE when a case fails.
    const char* what;
    std::vector<uint8_t> bytes;
    // Whether ParseWave must succeed (return 0) on these bytes.
    bool ok;
    // The data size wanted after the parse; every refused case wants 0.
    size_t dataBytes;
};

std::vector<Crafted> CraftedFiles()
{
    Fmt pcm;
    auto fmt = FmtBody(pcm);
    // A 9-byte data chunk is odd, so the reader must handle a chunk followed by a pad byte.
    auto d10 = Samples(10), d9 = Samples(9);
    auto shortFmt = fmt;
    // Cut to 14 bytes, two short of the 16 that the fields up to the bits take.
    shortFmt.resize(14);
    // The Fmt fields go in the order tag, channels, rate, bytes a second, block align, bits, as in
    // Tone below; this non-PCM body has no extra-byte count.
    auto adpcm = FmtBody(Fmt{0x11, 1, 8000, 4055, 256, 4});
    auto adpcmFits = adpcm, adpcmOver = adpcm;
    // An extra-byte count of 2, followed by exactly two bytes, so the extra fits inside the chunk.
    Put16(adpcmFits, 2);
    adpcmFits.insert(adpcmFits.end(), {0xF9, 0x01});
    Put16(adpcmOver, 40);  // claims 40 extra bytes in a 20-byte chunk
    adpcmOver.insert(adpcmOver.end(), {0xF9, 0x01});
    // Builds a plain file from one Fmt, so each zero-field case differs from a good file only in
    // the field it names.
    auto zero = [](Fmt f) { return Riff({Chunk("fmt ", FmtBody(f)), Chunk("data", Samples(10))}); };
    auto cut = Wave(pcm, d10);
    // Dropping the last 4 bytes leaves the data chunk claiming more bytes than the file holds.
    cut.resize(cut.size() - 4);
    // The case with a RIFF size of 5000 still reads, so the reader does not require the RIFF size
    // to match the file, while a fmt or data chunk that claims 400 bytes past the end is refused.
    return {
        {"plain", Wave(pcm, d10), true, 10},
        {"odd chunk before fmt is padded", Riff({Chunk("LIST", Samples(5)), Chunk("fmt ", fmt), Chunk("data", d10)}), true, 10},
        {"odd data chunk", Riff({Chunk("fmt ", fmt), Chunk("data", d9)}), true, 9},
        {"data before fmt", Riff({Chunk("data", d10), Chunk("fmt ", fmt)}), true, 10},
        {"riff size past the end", Riff({Chunk("fmt ", fmt), Chunk("data", d10)}, 5000), true, 10},
        {"non-PCM extra inside its chunk", Riff({Chunk("fmt ", adpcmFits), Chunk("data", d10)}), true, 10},
        {"fmt shorter than 16", Riff({Chunk("fmt ", shortFmt), Chunk("data", d10)}), false, 0},
        {"non-PCM extra past its chunk", Riff({Chunk("fmt ", adpcmOver), Chunk("data", d10)}), false, 0},
        {"non-PCM without extra size", Riff({Chunk("fmt ", adpcm), Chunk("data", d10)}), false, 0},
        {"fmt chunk larger than the file", Riff({Chunk("data", d10), Chunk("fmt ", fmt, 400)}), false, 0},
        {"data chunk larger than the file", Riff({Chunk("fmt ", fmt), Chunk("data", d10, 400)}), false, 0},
        {"cut-off data", cut, false, 0},
        {"no data chunk", Riff({Chunk("fmt ", fmt)}), false, 0},
        {"no fmt chunk", Riff({Chunk("data", d10)}), false, 0},
        {"zero channels", zero({1, 0, 8000, 8000, 1, 8}), false, 0},
        {"zero rate", zero({1, 1, 0, 8000, 1, 8}), false, 0},
        {"zero bytes a second", zero({1, 1, 8000, 0, 1, 8}), false, 0},
        {"zero block align", zero({1, 1, 8000, 8000, 0, 8}), false, 0},
        {"not RIFF", std::vector<uint8_t>{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, 0},
        {"RIFF but not WAVE", Chunk("RIFF", {'A', 'V', 'I', ' '}), false, 0},
        {"empty", {}, false, 0},
    };
}

TEST(WaveReader, CraftedFiles)
{
    for (const Crafted& c : CraftedFiles()) {
        SCOPED_TRACE(c.what);
        // format and data each start with one byte, so the test sees that a success replaces them
        // and a failure empties them.
        std::vector<uint8_t> format{1}, data{1};
        int r = kzSound::ParseWave(c.bytes.data(), c.bytes.size(), format, data);
        // ParseWave gives 0 on success and 1 on any refusal.
        EXPECT_EQ(r, c.ok ? 0 : 1);
        EXPECT_EQ(data.size(), c.dataBytes);
        if (!c.ok) {
            EXPECT_TRUE(format.empty());
        }
    }
}

TEST(WaveReader, MissingFileFails)
{
    std::vector<uint8_t> format, data;
    // An unopenable path is refused with 1, the same code as a bad file.
    EXPECT_EQ(kzSound::ReadWave("/nonexistent/x.wav", format, data), 1);
}

// --- Loading objects ---------------------------------------------------------------------

class Objects : public SoundTest {
protected:
    // A 16-bit mono tone of 4000 bytes, which is 2000 frames, written under the test directory;
    // the name returned is what LoadObject takes.
    std::string Tone(const char* name = "t.wav", uint32_t rate = 22050)
    {
        return Put(name, Wave(Fmt{1, 1, rate, rate * 2, 2, 16}, Samples(4000)));
    }
    // The text of the last message box that kzSystem recorded; the loads report their refusals
    // there.
    const std::string& Box() { return kzSystem::LastBoxText(); }
};

TEST_F(Objects, BufferCountsAndEcho)
{
    struct Case {
        // count is what LoadObject gets, buffers is its magnitude, and echo is 0 only for a
        // positive count above 1, else -1.
        int count, buffers, echo;
    } cases[] = {{1, 1, -1}, {2, 2, 0}, {3, 3, 0}, {-3, 3, -1}, {-1, 1, -1}, {10, 10, 0}, {-10, 10, -1}};
    std::string name = Tone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Each load gets slot 0, because the previous pass freed it.
        int o = kzSound::LoadObject(name, c.count);
        ASSERT_EQ(o, 0);
        EXPECT_EQ(Obj(o).count, c.buffers);
        EXPECT_EQ(Obj(o).echo, c.echo);
        // Every buffer of the object has a voice from the mixer.
        for (int b = 0; b < c.buffers; ++b) EXPECT_GE(Obj(o).voice[size_t(b)], 0);
        EXPECT_EQ(Obj(o).fileFrequency, 22050u);
        kzSound::FreeObject(o);
    }
}

TEST_F(Objects, RefusedLoadsLeaveNoObjectTaken)
{
    std::string ok = Tone();
    std::string adpcm = Put("a.wav", ReadBytes(fs::path(TEST_DATA_DIR) / "wav/adpcm_mono_22050.wav"));
    std::string notWave = Put("n.wav", std::vector<uint8_t>(100, 'x'));
    // The name's length is 30 - dir.size() - 1 plus dir and the slash, exactly 30 characters, the
    // longest that is taken; appending "y" makes it 31 and refused.
    std::string name30 = Put(std::string(30 - dir.size() - 1, 'x'), ReadBytes(ProgramDir() / ok));
    ASSERT_EQ(name30.size(), 30u);
    // A file that is missing or no sound also names the file and why, in plain ASCII.
    const auto file = [](const std::string& name, const std::string& why) {
        return "\ncannot load \"" + (ProgramDir() / name).string() + "\":\n" + why;
    };
    // Counts of 11 and -11 are one past the 10 buffers that the cases above accept.
    struct Case {
        std::string name;
        int count;
        std::string box;
    } cases[] = {
        {ok, 11, "kzSound::LoadObject : ミックス数が多過ぎます"},
        {ok, -11, "kzSound::LoadObject : ミックス数が多過ぎます"},
        {name30 + "y", 1, "kzSound::LoadObject : ファイル名またはリソース名が長すぎます"},
        {dir + "/missing.wav", 1,
         "kzSound::LoadObject : WAVEリソースが見つかりません" + file(dir + "/missing.wav", "No such file or directory")},
        {notWave, 1,
         "kzSound::LoadObject : WAVEリソースが見つかりません" +
             file(notWave, "not a WAVE sound this game can read")},
        {adpcm, 3, "kzSound::LoadObject : サウンドバッファが生成できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kzSound::LoadObject(c.name, c.count), -1);
        EXPECT_EQ(Box(), c.box);
        // A refusal leaves slot 0 unloaded with every voice at -1, whatever step refused it.
        EXPECT_EQ(Obj(0).loaded, 0);
        for (pf::Voice v : Obj(0).voice) EXPECT_EQ(v, -1);
    }
    // The 30-character name itself loads into slot 0, so the refusal above came from length alone.
    EXPECT_EQ(kzSound::LoadObject(name30, 1), 0);
}

TEST_F(Objects, FailedBufferGivesBackTheOnesMade)
{
    // Leave the mixer room for exactly one more voice: the second of three buffers fails.
    // (The error box's beep has its voice made beforehand.)
    pf::playBeep();
    const pf::PcmFormat f = pf::pcmFormat(1, 8000, 8);
    std::vector<pf::Voice> taken;
    // Takes voices until createVoice returns a negative value, which marks the mixer as full.
    for (pf::Voice v; (v = pf::createVoice(f, 16)) >= 0;) taken.push_back(v);
    ASSERT_FALSE(taken.empty());
    // Gives one voice back, so exactly one more buffer can be made.
    pf::destroyVoice(taken.back());
    taken.pop_back();
    // The first of three buffers takes the last voice and the second fails.
    EXPECT_EQ(kzSound::LoadObject(Tone(), 3), -1);
    EXPECT_EQ(Box(), "kzSound::LoadObject : サウンドバッファが生成できません");
    EXPECT_EQ(Obj(0).loaded, 0);
    // This voice can be made only if the load destroyed the buffer it had already made.
    pf::Voice back = pf::createVoice(f, 16);
    EXPECT_GE(back, 0) << "the first buffer was not given back";
    pf::destroyVoice(back);
    for (pf::Voice v : taken) pf::destroyVoice(v);
}

TEST_F(Objects, TableFullAndLowestFreeFirst)
{
    std::string name = Tone();
    // Each load takes the next index, from 0 up to MaxObjects - 1.
    for (int i = 0; i < kzSound::MaxObjects; ++i) ASSERT_EQ(kzSound::LoadObject(name, 1), i);
    EXPECT_EQ(kzSound::LoadObject(name, 1), -1);
    EXPECT_EQ(Box(), "kzSound::LoadObject : オブジェクト数が多過ぎます");
    // A full table is said before a name that is too long.
    EXPECT_EQ(kzSound::LoadObject(std::string(31, 'x'), 1), -1);
    EXPECT_EQ(Box(), "kzSound::LoadObject : オブジェクト数が多過ぎます");
    // 40 is freed before 12, yet 12 is handed out first: a load takes the lowest free slot.
    kzSound::FreeObject(40);
    kzSound::FreeObject(12);
    EXPECT_EQ(Obj(12).voice[0], -1);
    EXPECT_EQ(kzSound::LoadObject(name, 1), 12);
    EXPECT_EQ(kzSound::LoadObject(name, 1), 40);
}

TEST_F(Objects, ANewLoadPlaysFromItsFirstBuffer)
{
    // A freed object keeps its round-robin index; the load that takes it again starts over.
    std::string name = Tone();
    int o = kzSound::LoadObject(name, 3);
    // Two plays move next from 0 to 2.
    kzSound::Play(o, -1);
    kzSound::Play(o, -1);
    ASSERT_EQ(Obj(o).next, 2);
    kzSound::FreeObject(o);
    ASSERT_EQ(kzSound::LoadObject(name, 3), o);
    // The reload reset next, so this play uses buffer 0 and moves next to 1.
    kzSound::Play(o, -1);
    EXPECT_TRUE(pf::voicePlaying(Obj(o).voice[0]));
    EXPECT_EQ(Obj(o).next, 1);
}

// The rate codes 8, 11, 22 and 44 stand for 8000, 11025, 22050 and 44100 Hz; any other value
// is the rate in Hz. (The mixer mixes at its own rate and only asks that the format's be one
// a buffer may play at, 100 to 100000 Hz, so the Hz a code stands for is not heard.)
TEST_F(Objects, SelectFormatTakesTheFourRateCodes)
{
    struct Case {
        // result is what SelectFormat must return, and also the number of voices the play after it
        // must leave playing.
        int channels, rate, bits, result;
    } cases[] = {
        {1, 8, 8, 1}, {2, 11, 16, 1}, {2, 22, 16, 1}, {2, 44, 16, 1}, {2, 48000, 16, 1},
        {2, 12, 16, 0},  // 12 Hz
        {2, 45, 16, 0},  // 45 Hz
    };
    int o = kzSound::LoadObject(Tone(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // SelectFormat returns 1 when it takes a format and 0 when it refuses one.
        EXPECT_EQ(kzSound::SelectFormat(c.channels, c.rate, c.bits), c.result);
        kzSound::Play(o, -1);
        EXPECT_EQ(pf::voicesPlaying(), c.result) << "the objects are rebuilt only for a format taken";
        // Stopping between cases keeps voicesPlaying counting only the play of one case.
        kzSound::Stop(o, -1);
    }
}

TEST_F(Objects, WithoutDeviceEverythingReturnsAtOnce)
{
    std::string name = Tone();
    int o = kzSound::LoadObject(name, 2);
    // Release, then Init with no device, then ResetObjects, so the table is empty with no sound
    // device.
    kzSound::Release();
    pf::simulateNoAudioDevice(true);
    EXPECT_EQ(kzSound::Init(), 0);
    kzSound::ResetObjects();
    // Kept so the test can show that no call below brings up a box.
    std::string before = Box();
    EXPECT_EQ(kzSound::LoadObject(name, 2), -1);
    EXPECT_EQ(kzSound::LoadObject(name, 11), -1);  // not even the count is looked at
    EXPECT_EQ(kzSound::LoadPack("x.wav", 1), -1);
    EXPECT_EQ(kzSound::LoadStream("x.wav", 0), -1);
    // With no device, a format is reported as taken.
    EXPECT_EQ(kzSound::SelectFormat(2, 44, 16), 1);
    EXPECT_EQ(kzSound::Streaming(), 0);
    // o is a handle from before the reset.
    EXPECT_EQ(kzSound::GetPosition(o), 0u);
    kzSound::Play(o, -1);
    kzSound::SetVolume(o, -10, -1);
    EXPECT_EQ(Box(), before);
    // Gives the following tests a device again.
    pf::simulateNoAudioDevice(false);
}

// --- Playing -----------------------------------------------------------------------------

class Playing : public Objects {
protected:
    int o = -1;
    void SetUp() override
    {
        Objects::SetUp();
        // Three buffers, so the round robin and echo have room; it is the first load, in slot 0.
        o = kzSound::LoadObject(Tone(), 3);
        ASSERT_EQ(o, 0);
    }
    bool PlayingBuffer(int b) { return pf::voicePlaying(Obj(o).voice[size_t(b)]); }
    uint32_t Position(int b) { return pf::voicePosition(Obj(o).voice[size_t(b)]); }
};

TEST_F(Playing, RoundRobinCutsOffTheOldestBuffer)
{
    // With 3 buffers, next runs 0→1→2→0→1, so the fourth play reuses buffer 0.
    int expectedNext[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        kzSound::Play(o, -1);
        EXPECT_EQ(Obj(o).next, expectedNext[i]);
        // 200 mixed frames between plays: after four plays buffer 0 is at 200, buffer 2 at 400 and
        // buffer 1 at 600, which gives the order checked below.
        pf::mixFrames(200);
    }
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(PlayingBuffer(b)) << b;
    // Buffer 0 was restarted by the fourth play: it is behind buffer 2, which started before.
    EXPECT_LT(Position(0), Position(2));
    EXPECT_LT(Position(2), Position(1));
}

TEST_F(Playing, BadHandlesAndIndexesDoNothing)
{
    // A count of 0 loads an object with no buffers, in slot 1.
    int empty = kzSound::LoadObject(dir + "/t.wav", 0);
    ASSERT_EQ(empty, 1);
    EXPECT_EQ(Obj(empty).count, 0);
    // -1 and 1000 lie outside the table, 69 and 70 are unloaded here, and `empty` has no buffers.
    for (int object : {-1, 69, 70, 1000, empty}) {
        SCOPED_TRACE(object);
        kzSound::Play(object, -1);
        kzSound::PlayLoop(object, -2);
        kzSound::Pause(object, -1);
        kzSound::SetVolume(object, -10, -2);
        kzSound::Echo(object, 0, 3, 10);
        EXPECT_EQ(kzSound::GetPosition(object), 0u);
    }
    // Buffer indexes 3 and 99 are past the object's 3 buffers.
    kzSound::Play(o, 3);
    kzSound::Play(o, 99);
    kzSound::SetVolume(o, -10, 3);
    EXPECT_EQ(pf::voicesPlaying(), 0);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Obj(o).volume[size_t(b)], 0);
}

TEST_F(Playing, ControlsClampAndSelectBuffers)
{
    using Fn = void (*)(int);
    struct Case {
        const char* what;
        Fn act;
        // -2 means the next buffer in turn, buffer 1 after the play at 372.
        int index;  // the buffers that must change: -1 all, else one
        int volume, pan;
        uint32_t frequency;
    };
    // Static, so the lambdas need no capture and convert to the Fn function pointer.
    static int obj;
    obj = o;
    // Volume, pan and frequency move 100 per unit: -150 gives -15000 and is held at -10000; -300
    // plus 500 is held at 0; frequency 22050 - 100000 is held at 100 and 22050 + 100000 at 100000;
    // 10 gives 22050 + 1000 = 23050; pan 5000 - 30000 is held at -10000.
    const Case cases[] = {
        {"volume floor", [](int i) { kzSound::SetVolume(obj, -150, i); }, -1, -10000, 0, 22050},
        {"volume ceiling", [](int i) { kzSound::SetVolume(obj, -3, i); kzSound::AddVolume(obj, 5, i); }, -1, 0, 0, 22050},
        {"volume step", [](int i) { kzSound::AddVolume(obj, -12, i); }, 1, -1200, 0, 22050},
        {"frequency floor", [](int i) { kzSound::AddFrequency(obj, -1000, i); }, -1, 0, 0, 100},
        {"frequency ceiling", [](int i) { kzSound::SetFrequency(obj, 1000, i); }, -1, 0, 0, 100000},
        {"frequency step", [](int i) { kzSound::SetFrequency(obj, 10, i); }, 2, 0, 0, 23050},
        {"pan left, next buffer only", [](int i) { kzSound::PanLeft(obj, i); }, -2, 0, -10000, 22050},
        {"pan right", [](int i) { kzSound::PanRight(obj, i); }, -1, 0, 10000, 22050},
        {"pan clamp", [](int i) { kzSound::SetPan(obj, 50, i); kzSound::AddPan(obj, -300, i); }, -1, 0, -10000, 22050},
        {"pan ceiling", [](int i) { kzSound::SetPan(obj, 150, i); }, -1, 0, 10000, 22050},
        // A set counts from the file's frequency (or 0), an add from the buffer's value.
        {"frequency set, set, add", [](int i) { kzSound::SetFrequency(obj, 10, i); kzSound::SetFrequency(obj, 5, i); kzSound::AddFrequency(obj, 3, i); }, -1, 0, 0, 22850},
        {"pan set, add", [](int i) { kzSound::SetPan(obj, 20, i); kzSound::AddPan(obj, -5, i); }, -1, 0, 1500, 22050},
        {"volume set, add", [](int i) { kzSound::SetVolume(obj, -20, i); kzSound::AddVolume(obj, 5, i); }, -1, -1500, 0, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int b = 0; b < 3; ++b) {
            // Brings every buffer back to volume 0, pan 0 and the file's 22050 Hz before each
            // case.
            kzSound::ResetVolume(o, b);
            kzSound::ResetPan(o, b);
            kzSound::ResetFrequency(o, b);
        }
        kzSound::Play(o, -1);  // the next buffer in turn is now 1
        c.act(c.index);
        for (int b = 0; b < 3; ++b) {
            // A buffer should change if the case aims at all buffers, at that buffer, or at the
            // next buffer (-2), which is buffer 1.
            bool changed = c.index == -1 || b == c.index || (c.index == -2 && b == 1);
            pf::Voice v = Obj(o).voice[size_t(b)];
            EXPECT_EQ(Obj(o).volume[size_t(b)], changed ? c.volume : 0) << b;
            EXPECT_EQ(Obj(o).pan[size_t(b)], changed ? c.pan : 0) << b;
            EXPECT_EQ(Obj(o).frequency[size_t(b)], changed ? c.frequency : 22050u) << b;
            // The value stored in the object must also be the rate the mixer's voice plays at.
            EXPECT_EQ(pf::voiceFrequency(v), Obj(o).frequency[size_t(b)]) << b;
        }
        kzSound::Stop(o, -1);
        // Setting next back to 0 makes the play at 372 leave next at 1 again in every case.
        Obj(o).next = 0;
    }
}

TEST_F(Playing, EchoDecaysOverItsRepeats)
{
    kzSound::SetVolume(o, -20, -1);
    kzSound::Play(o, -2);  // resets every buffer and arms the echo
    // The -2000 set above is gone after the play with -2.
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Obj(o).volume[size_t(b)], 0);
    EXPECT_EQ(Obj(o).echo, 1);
    // Frames of 0.1 s against an interval of 200 ms: an echo is due on every second call.
    FrameTime = 0.1f;
    std::vector<int> heard;  // volume of each echo, in steps
    for (int frame = 0; frame < 12; ++frame) {
        int next = Obj(o).next;
        int before = Obj(o).echo;
        // Three repeats, each 10 units quieter than the last: -1000, -2000 and then -3000.
        kzSound::Echo(o, 200, 3, 10);
        if (Obj(o).echo != before) {
            // Divided by 100 to count units, as the expected vector does.
            heard.push_back(Obj(o).volume[size_t(next)] / 100);
            EXPECT_TRUE(PlayingBuffer(next));
            EXPECT_EQ(frame % 2, 1) << "an echo every 200 ms of frame time";
        }
    }
    EXPECT_EQ(heard, (std::vector<int>{-10, -20, -30}));
    // After its last repeat the echo goes back to 0, which is idle.
    EXPECT_EQ(Obj(o).echo, 0);
    // No repeats: an armed echo sounds nothing.
    kzSound::Stop(o, -1);
    kzSound::Play(o, -2);
    // With zero repeats the armed echo stays at 1, and only the first play is heard.
    kzSound::Echo(o, 0, 0, 10);
    EXPECT_EQ(Obj(o).echo, 1);
    EXPECT_EQ(pf::voicesPlaying(), 1);
    // Stopping one buffer leaves the echo armed; stopping them all disarms it.
    kzSound::Stop(o, 0);
    EXPECT_EQ(Obj(o).echo, 1);
    kzSound::Stop(o, -1);
    EXPECT_EQ(Obj(o).echo, 0);
    // One buffer never arms: -2 plays it like -1, and a stop does not make the echo available.
    int single = kzSound::LoadObject(dir + "/t.wav", 1);
    kzSound::Stop(single, -1);
    EXPECT_EQ(Obj(single).echo, -1);
    kzSound::Play(single, -2);
    EXPECT_EQ(Obj(single).echo, -1);
    EXPECT_TRUE(pf::voicePlaying(Obj(single).voice[0]));
}

TEST_F(Playing, EchoesPlayOnceOrLoopingAsTheFirstPlay)
{
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "PlayLoop" : "Play");
        looping ? kzSound::PlayLoop(o, -2) : kzSound::Play(o, -2);
        // Frames of 0.2 s, so each call is due and the two calls use both repeats.
        FrameTime = 0.2f;
        kzSound::Echo(o, 200, 2, 10);
        kzSound::Echo(o, 200, 2, 10);
        EXPECT_EQ(Obj(o).echo, 0);
        // 20000 frames is many times the 2000-frame tone, so only looping buffers are still
        // playing.
        pf::mixFrames(20000);  // several times the sound's length
        // The echoes loop exactly when the first play looped.
        for (int b = 0; b < 3; ++b) EXPECT_EQ(PlayingBuffer(b), looping) << b;
        kzSound::Stop(o, -1);
    }
}

TEST_F(Playing, EchoPanSwingsBetweenItsLimits)
{
    kzSound::Play(o, -2);
    // Multiplying by the direction compares the swing the same way whichever side it starts on.
    const int direction = Obj(o).echoDirection;
    FrameTime = 0.2f;  // every call is due at an interval of 200 ms
    std::vector<int> pans;
    for (int echo = 0; echo < 6; ++echo) {
        int next = Obj(o).next;
        kzSound::EchoPan(o, 200, 6, 1, 1);  // 20 steps a due echo at 0.2 s a frame
        pans.push_back(Obj(o).pan[size_t(next)] * direction);
    }
    // 20, then 40 held at 30 and turned, 10, -10, -30, -50 held at -30 and turned.
    EXPECT_EQ(pans, (std::vector<int>{2000, 3000, 1000, -1000, -3000, -3000}));
    EXPECT_EQ(Obj(o).echo, 0);
}

TEST_F(Playing, PauseResumesWhereItWas)
{
    // Buffer 1 is played looping, so the pause and resume can be checked against the loop flag.
    kzSound::PlayLoop(o, 1);
    pf::mixFrames(300);
    uint32_t at = Position(1);
    ASSERT_GT(at, 0u);
    // Pause turns playing off; a second Pause on the same buffer resumes it.
    kzSound::Pause(o, 1);
    EXPECT_FALSE(PlayingBuffer(1));
    pf::mixFrames(300);
    kzSound::Pause(o, 1);
    EXPECT_TRUE(PlayingBuffer(1));
    // A resumed buffer continues from the position where it was paused.
    EXPECT_EQ(Position(1), at);
    pf::mixFrames(20000);  // several times the sound's length: it still loops
    EXPECT_TRUE(PlayingBuffer(1));
    // Played once, a resumed buffer plays once again.
    kzSound::Play(o, 1);
    pf::mixFrames(300);
    kzSound::Pause(o, 1);
    kzSound::Pause(o, 1);
    EXPECT_TRUE(PlayingBuffer(1));
    // Played once and resumed, the buffer ends within the 20000 frames.
    pf::mixFrames(20000);
    EXPECT_FALSE(PlayingBuffer(1));
    // A stop with -1 disarms an armed echo and rewinds every buffer.
    kzSound::Play(o, -2);
    kzSound::Stop(o, -1);
    EXPECT_EQ(Obj(o).echo, 0);
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(PlayingBuffer(b));
    // Buffer 1's position goes back to 0 after the stop.
    EXPECT_EQ(Position(1), 0u);
}

TEST_F(Playing, RebuildsKeepEveryBuffersSettings)
{
    using Fn = void (*)();
    // Three calls that rebuild every buffer: Restore, a format that is taken, and a system sound.
    const std::pair<const char*, Fn> rebuilds[] = {
        {"restore", [] { kzSound::Restore(); }},
        {"select format", [] { EXPECT_EQ(kzSound::SelectFormat(2, 22, 16), 1); }},
        {"system sound", [] { kzSound::PlaySystem("no such sound"); }},
    };
    for (const auto& [what, rebuild] : rebuilds) {
        SCOPED_TRACE(what);
        kzSound::Play(o, -2);  // arms the echo and resets the settings once...
        // The settings are -20 pan on all buffers (-2000), -7 volume on buffer 2 (-700) and +30
        // frequency on buffer 0 (22050 + 3000 = 25050).
        kzSound::SetPan(o, -20, -1);
        kzSound::SetVolume(o, -7, 2);
        kzSound::SetFrequency(o, 30, 0);
        // Forced to 2 to show that a rebuild keeps the round-robin position.
        Obj(o).next = 2;
        rebuild();
        ASSERT_EQ(Obj(o).loaded, 1);
        EXPECT_EQ(Obj(o).count, 3);
        EXPECT_EQ(Obj(o).next, 2);
        EXPECT_EQ(Obj(o).echo, 0);  // ...and a rebuild leaves it idle
        for (int b = 0; b < 3; ++b) {
            EXPECT_GE(Obj(o).voice[size_t(b)], 0);
            EXPECT_EQ(Obj(o).pan[size_t(b)], -2000);
        }
        EXPECT_EQ(Obj(o).volume[2], -700);
        // Buffer 1 was never given a frequency, so it stays at the file's 22050 Hz.
        EXPECT_EQ(pf::voiceFrequency(Obj(o).voice[0]), 25050u);
        EXPECT_EQ(pf::voiceFrequency(Obj(o).voice[1]), 22050u);
    }
}

TEST_F(Playing, RebuiltBuffersSoundAsBefore)
{
    using Fn = void (*)();
    const std::pair<const char*, Fn> rebuilds[] = {
        {"restore", [] { kzSound::Restore(); }},
        {"select format", [] { EXPECT_EQ(kzSound::SelectFormat(2, 22, 16), 1); }},
        {"system sound", [] { kzSound::PlaySystem("no such sound"); }},
    };
    // One setting per buffer, so each buffer sounds different from the others.
    kzSound::SetPan(o, -20, 0);
    kzSound::SetVolume(o, -7, 1);
    kzSound::SetFrequency(o, 30, 2);
    // Each buffer played alone: what the mixer makes of it, both sides.
    auto hear = [&] {
        std::vector<std::vector<int16_t>> heard;
        // Buffers are played one at a time, so each captured mix is that buffer alone.
        pf::captureAudio(true);
        for (int b = 0; b < 3; ++b) {
            kzSound::Play(o, b);
            pf::mixFrames(1500);
            kzSound::Stop(o, b);
            heard.push_back(pf::takeAudio());
        }
        pf::captureAudio(false);
        return heard;
    };
    const auto before = hear();
    // These checks make the comparison after a rebuild meaningful: the settings show in the
    // output, and the output is not silence.
    ASSERT_NE(before[0], before[1]);  // the three settings are heard apart
    ASSERT_NE(before[1], before[2]);
    ASSERT_NE(before[0], std::vector<int16_t>(before[0].size(), 0));
    for (const auto& [what, rebuild] : rebuilds) {
        SCOPED_TRACE(what);
        rebuild();
        const auto after = hear();
        // The output after the rebuild must match the output before it, sample for sample.
        for (int b = 0; b < 3; ++b) EXPECT_TRUE(after[size_t(b)] == before[size_t(b)]) << b;
    }
}

TEST_F(Playing, SelectFormatAfterReleaseIsRefused)
{
    kzSound::Release();  // the device is gone; the objects still count as loaded
    // A format cannot be selected while the device is released; it is refused with a box.
    EXPECT_EQ(kzSound::SelectFormat(2, 44, 16), 0);
    EXPECT_EQ(Box(), "kzSound::SelectFormat : 再生フォーマットを変更できません");
    kzSound::Play(o, -1);
    // With no device, a play leaves the position at 0.
    EXPECT_EQ(kzSound::GetPosition(o), 0u);
    kzSound::Restore();  // a device again, and the object with it
    kzSound::Play(o, -1);
    // One buffer plays, so the object survived the refused format.
    EXPECT_EQ(pf::voicesPlaying(), 1);
}

TEST_F(Playing, RefusedFormatLeavesObjectsSilent)
{
    // Three channels are refused, and the objects are left loaded but without voices.
    EXPECT_EQ(kzSound::SelectFormat(3, 44, 16), 0);
    EXPECT_EQ(Box(), "kzSound::SelectFormat : 再生フォーマットを変更できません");
    EXPECT_EQ(Obj(o).loaded, 1);
    kzSound::Play(o, -1);
    // Play and SetVolume do nothing while the objects have no voices.
    kzSound::SetVolume(o, -10, -1);
    EXPECT_EQ(pf::voicesPlaying(), 0);
    EXPECT_EQ(kzSound::GetPosition(o), 0u);
    EXPECT_EQ(kzSound::SelectFormat(1, 8, 8), 1);  // a good format brings them back
    kzSound::Play(o, -1);
    EXPECT_EQ(pf::voicesPlaying(), 1);
}

}  // namespace
