// kzSound: the device, the table of 70 sound objects, the WAV reader and the loaders'
// common frame.
#include <algorithm>
#include <cstring>

#include "kzSoundState.h"
#include "kzSystem.h"
#include "pfClock.h"
#include "pfSystem.h"

namespace kzSound {
namespace detail {

// Object records indexed by object number; a slot is in use only while its loaded flag is set, and
// FindFree hands out the lowest free one.
std::array<Object, MaxObjects> objects;
// Set by Init; while it is 0 the loaders return -1 and most other calls return at once.
int deviceReady = 0;
// 1 only inside Reload: TakeObject keeps the slot in current, MakeBuffers reapplies the stored
// volume, frequency and pan instead of resetting them, and FillObject keeps the stored name.
int reloadMode = 0;
// The slot the loaders fill: chosen by TakeObject on a fresh load, stepped by Reload's loop on a
// reload.
int current = 0;
std::string packFile;

namespace {
// Copied from deviceReady by Init and cleared by Release; SelectFormat refuses to change the
// output format without it.
int primaryReady = 0;
}

// Null for an index outside 0..MaxObjects-1 or for a slot that is not loaded.
Object* Loaded(int object)
{
    if (object < 0 || object >= MaxObjects) return nullptr;
    Object& o = objects[object];
    return o.loaded ? &o : nullptr;
}

// Each voice below 0 is skipped and each destroyed one is set to -1, so calling this again on the
// same object finds nothing to stop.
void DropVoices(Object& o)
{
    for (pf::Voice& v : o.voice) {
        if (v < 0) continue;
        pf::stopVoice(v);
        pf::destroyVoice(v);
        v = -1;
    }
}

int FindFree()
{
    for (int i = 0; i < MaxObjects; ++i)
        if (!objects[i].loaded) return i;
    return -1;
}

namespace {
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); }
}  // namespace

// The block is an 18-byte header followed by the extra bytes counted at offset 16, and its size
// must match exactly: for plain PCM with 0 extra bytes it is 18. Channels, rate, bytes per second
// and block align must all be non-zero.
bool FormatSane(const std::vector<uint8_t>& f)
{
    if (f.size() < 18) return false;
    if (18u + U16(&f[16]) != f.size()) return false;
    return U16(&f[2]) != 0 && U32(&f[4]) != 0 && U32(&f[8]) != 0 && U16(&f[12]) != 0;
}

// Accepts only tag 1 with 8 or 16 bits and 1 or 2 channels, and block align must equal channels
// times bytes per sample: stereo 16-bit needs 4.
bool ToPcm(const std::vector<uint8_t>& f, pf::PcmFormat& out)
{
    if (!FormatSane(f)) return false;
    out.tag = U16(&f[0]);
    out.channels = U16(&f[2]);
    out.rate = U32(&f[4]);
    out.bytesPerSecond = U32(&f[8]);
    out.blockAlign = U16(&f[12]);
    out.bits = U16(&f[14]);
    return out.tag == 1 && (out.bits == 8 || out.bits == 16) &&
           (out.channels == 1 || out.channels == 2) &&
           out.blockAlign == out.channels * (out.bits / 8);
}

// Creates count voices of bufferBytes each, copying at most that many data bytes into each one; an
// unreadable format or a zero size fails on the first voice.
bool MakeBuffers(std::string_view op, const std::vector<uint8_t>& format,
                 const std::vector<uint8_t>& data, int count, uint32_t bufferBytes)
{
    Object& o = objects[current];
    pf::PcmFormat pcm;
    bool playable = ToPcm(format, pcm) && bufferBytes > 0;
    o.count = count;
    o.echo = count > 1 ? 0 : -1;
    if (!reloadMode) o.next = 0;
    uint32_t fill = std::min<uint32_t>(bufferBytes, uint32_t(data.size()));
    for (int b = 0; b < count; ++b) {
        pf::Voice v = playable ? pf::createVoice(pcm, bufferBytes) : -1;
        if (v < 0) {
            // The buffers made so far belong to no loaded object: give them back.
            DropVoices(o);
            kzSystem::Error(op, "サウンドバッファが生成できません");
            return false;
        }
        o.voice[b] = v;
        if (fill) pf::writeVoice(v, 0, data.data(), fill);
        // A fresh load takes each voice's own frequency and zeroes volume and pan; a reload
        // restores the stored ones, leaving a stored frequency of 0 at the voice's own.
        if (!reloadMode) {
            o.frequency[b] = pf::voiceFrequency(v);
            o.fileFrequency = o.frequency[b];
            o.volume[b] = 0;
            o.pan[b] = 0;
        } else {
            pf::setVoiceVolume(v, o.volume[b]);
            if (o.frequency[b]) pf::setVoiceFrequency(v, o.frequency[b]);
            pf::setVoicePan(v, o.pan[b]);
        }
    }
    return true;
}

// The sign of count is allowed through: FillObject turns a negative count into that many buffers
// with echo off.
bool CountFits(std::string_view op, int count)
{
    if (count <= MaxBuffers && count >= -MaxBuffers) return true;
    kzSystem::Error(op, "ミックス数が多過ぎます");
    return false;
}

// On a failure after FindFree, current already names the slot but it stays unloaded, so the next
// load can take it again.
bool TakeObject(std::string_view op, std::string_view name, std::string_view tooLong)
{
    // A name of at most 30 characters fits the object's name field.
    constexpr size_t NameLimit = 30;
    if (reloadMode) return true;
    current = FindFree();
    if (current < 0) {
        kzSystem::Error(op, "オブジェクト数が多過ぎます");
        return false;
    }
    if (name.size() > NameLimit) {
        kzSystem::Error(op, tooLong);
        return false;
    }
    return true;
}

// Each buffer is the size of the whole data, so every voice holds the complete sound; returns the
// slot, or -1.
int FillObject(std::string_view op, std::string_view name, const std::vector<uint8_t>& format,
               const std::vector<uint8_t>& data, int count, int fromPack)
{
    if (!MakeBuffers(op, format, data, count < 0 ? -count : count, uint32_t(data.size())))
        return -1;
    Object& o = objects[current];
    if (count < 0) o.echo = -1;
    o.loaded = 1;
    o.fromPack = fromPack;
    // A data size of 0 marks the object as not streamed, which Reload uses to choose its loader.
    o.stream.dataSize = 0;
    if (!reloadMode) o.name = std::string(name);
    return current;
}

}  // namespace detail

using namespace detail;

namespace {

unsigned lastPosition = 0;
// A WAV file larger than the longest voice the mixer holds, with room for its other
// chunks, is no sound to load.
constexpr uint64_t MaxWaveFileBytes = pf::MaxVoiceBytes + (1u << 20);

// Each loaded slot is rebuilt in place by the loader it came from: streamed objects by LoadStream
// with their loop point counted from the data start, pack objects by LoadPack, the rest by
// LoadObject, all with the stored buffer count.
void Reload()
{
    reloadMode = 1;
    for (current = 0; current < MaxObjects; ++current) {
        Object& o = objects[current];
        if (!o.loaded) continue;
        std::string name = o.name;
        if (o.stream.dataSize) {
            packFile = o.stream.packPath;
            LoadStream(name, int(o.stream.loopPos - o.stream.dataStart));
        } else if (o.fromPack) {
            LoadPack(name, o.count);
        } else {
            LoadObject(name, o.count);
        }
    }
    reloadMode = 0;
}

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
}

// Finds chunk `id` among the chunks in [pos, end), each padded to an even size.
// Returns the body offset and size; a chunk whose size passes `end` ends the search.
bool FindChunk(const uint8_t* b, size_t pos, size_t end, const char* id, size_t& body,
               uint32_t& size)
{
    while (pos + 8 <= end) {
        uint32_t n = Le32(b + pos + 4);
        if (std::memcmp(b + pos, id, 4) == 0) {
            body = pos + 8;
            size = n;
            return true;
        }
        // Computed in 64 bits so a huge size cannot wrap; odd sizes add a pad byte, so a 5-byte
        // chunk at 12 leads to 12 + 8 + 5 + 1 = 26.
        uint64_t next = uint64_t(pos) + 8 + n + (n & 1);
        if (next > end) return false;
        pos = size_t(next);
    }
    return false;
}

}  // namespace

// Returns 0 with format in FormatSane's 18-byte layout and data holding the sample bytes; any
// failure returns 1 with both emptied.
int ParseWave(const uint8_t* b, size_t size, std::vector<uint8_t>& format,
              std::vector<uint8_t>& data)
{
    format.clear();
    data.clear();
    auto fail = [&] {
        format.clear();
        data.clear();
        return 1;
    };
    if (!b || size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return fail();
    // A RIFF size beyond the file is taken as "to the end of the file"; the chunks inside
    // are checked one by one.
    size_t end = size_t(std::min<uint64_t>(size, 8ull + Le32(b + 4)));

    size_t fmt;
    uint32_t fmtSize;
    if (!FindChunk(b, 12, end, "fmt ", fmt, fmtSize) || fmtSize < 16 || fmt + fmtSize > end)
        return fail();
    uint16_t tag = Le16(b + fmt);
    uint16_t extra = 0;
    // Only a non-PCM format has to carry the extra-size field; a PCM format always ends up with 0
    // extra bytes.
    if (tag != 1) {
        if (fmtSize < 18) return fail();
        extra = Le16(b + fmt + 16);
        if (18u + extra > fmtSize) return fail();  // the format block must fit its chunk
    }
    format.assign(18 + extra, 0);
    std::memcpy(format.data(), b + fmt, 16);
    format[16] = uint8_t(extra);
    format[17] = uint8_t(extra >> 8);
    if (extra) std::memcpy(format.data() + 18, b + fmt + 18, extra);
    if (!FormatSane(format)) return fail();

    size_t body;
    uint32_t dataSize;
    // The search starts again at the first chunk, so data may come before or after fmt.
    if (!FindChunk(b, 12, end, "data", body, dataSize)) return fail();
    if (uint64_t(body) + dataSize > size) return fail();  // the file is cut short
    data.assign(b + body, b + body + dataSize);
    return 0;
}

// A read failure leaves why as readFile set it; a parse failure replaces it with a fixed reason.
int ReadWave(const std::filesystem::path& path, std::vector<uint8_t>& format,
             std::vector<uint8_t>& data, std::string* why)
{
    format.clear();
    data.clear();
    auto bytes = pf::readFile(path, MaxWaveFileBytes, why);
    if (!bytes) return 1;
    const int result = ParseWave(bytes->data(), bytes->size(), format, data);
    if (result != 0 && why) *why = "not a WAVE sound this game can read";
    return result;
}

// Voices are dropped but records stay loaded with their names and settings, which lets Restore
// rebuild them.
int Init()
{
    for (Object& o : objects) DropVoices(o);
    reloadMode = 0;
    bool ok = pf::audioReady() || pf::openAudio();
    deviceReady = ok ? 1 : 0;
    primaryReady = deviceReady;
    return deviceReady;
}

void ResetObjects()
{
    for (Object& o : objects) {
        DropVoices(o);
        o = Object{};
    }
}

// deviceReady stays set, so a later Init or Restore opens the device again.
void Release()
{
    for (Object& o : objects) DropVoices(o);
    if (primaryReady || deviceReady) pf::closeAudio();
    primaryReady = 0;
}

// Tries the file below the program folder, then a WAVE resource, then an RCDATA one; the error
// names the file that was looked at and why it failed.
int LoadObject(std::string_view name, int count)
{
    static constexpr std::string_view op = "kzSound::LoadObject";
    if (!deviceReady) return -1;
    if (!CountFits(op, count) || !TakeObject(op, name, "ファイル名またはリソース名が長すぎます"))
        return -1;
    std::vector<uint8_t> format, data;
    bool found = false;
    // The file looked at and why it did not load, for the error box.
    kzSystem::FileFailure failure;
    const std::string dir = kzSystem::GetExeDir(0);
    if (auto file = pf::resolveFile(dir, name)) {
        failure.path = file->string();
        found = ReadWave(*file, format, data, &failure.why) == 0;
    } else {
        failure = kzSystem::LookedFor(dir, name);
    }
    for (const char* type : {"WAVE", "RCDATA"}) {
        if (found) break;
        if (auto res = pf::findResource(name, type))
            found = ParseWave(res->data(), res->size(), format, data) == 0;
    }
    if (!found) {
        kzSystem::FileError(op, "WAVEリソースが見つかりません", failure.path, failure.why);
        return -1;
    }
    return FillObject(op, name, format, data, count, 0);
}

// Objects are rebuilt only when the device opens again.
void Restore()
{
    if (deviceReady) Release();
    Init();
    if (!deviceReady) return;
    Reload();
}

// Settings are zeroed and count set back to 1 so the next load into this slot starts fresh.
void FreeObject(int object)
{
    if (!deviceReady) return;
    Object* o = Loaded(object);
    if (!o) return;
    o->loaded = 0;
    o->fileFrequency = 0;
    o->name.clear();
    o->fromPack = 0;
    o->stream.dataSize = 0;
    for (int b = 0; b < MaxBuffers; ++b) {
        o->volume[b] = 0;
        o->frequency[b] = 0;
        o->pan[b] = 0;
    }
    DropVoices(*o);
    o->count = 1;
}

int SelectFormat(int channels, int rate, int bits)
{
    if (!deviceReady) return 1;
    for (Object& o : objects)
        if (o.loaded) DropVoices(o);
    // Shorthand rates become hertz, so 22 means 22050; any other value is passed through
    // unchanged.
    switch (rate) {
    case 8: rate = 8000; break;
    case 11: rate = 11025; break;
    case 22: rate = 22050; break;
    case 44: rate = 44100; break;
    default: break;
    }
    if (!primaryReady || !pf::setOutputFormat(channels, rate, bits)) {
        kzSystem::Error("kzSound::SelectFormat", "再生フォーマットを変更できません");
        return 0;
    }
    Reload();
    return 1;
}

// Reads the first voice only; an unloaded object or a count of 0 or less gives 0.
unsigned GetPosition(int object)
{
    if (!deviceReady) return 0;
    Object* o = Loaded(object);
    lastPosition = o && o->count > 0 ? pf::voicePosition(o->voice[0]) : 0;
    return lastPosition;
}

void Beep() { pf::playBeep(); }

void PlaySystem(std::string_view name)
{
    if (!deviceReady) return;
    // The mixer is shut for the system sound and reopened by Restore at the end, which also
    // reloads every object.
    Release();
    // The system's named sounds are WAV files here: play one to its end, on its own.
    std::vector<uint8_t> format, data;
    pf::PcmFormat pcm;
    auto file = pf::resolveFile(kzSystem::GetExeDir(0), name);
    if (file && ReadWave(*file, format, data) == 0 && ToPcm(format, pcm) && !data.empty() &&
        pf::openAudio()) {
        pf::Voice v = pf::createVoice(pcm, uint32_t(data.size()));
        if (v >= 0) {
            pf::writeVoice(v, 0, data.data(), uint32_t(data.size()));
            pf::playVoice(v, false);
            // The wait lasts the sound's length plus one second in 10 ms sleeps: 88200 bytes at
            // 176400 bytes a second allows 1500 ms.
            uint64_t limit = uint64_t(data.size()) * 1000 / pcm.bytesPerSecond + 1000;
            for (uint64_t waited = 0; pf::voicePlaying(v) && waited < limit; waited += 10)
                pf::sleepMs(10);
            pf::destroyVoice(v);
        }
        pf::closeAudio();
    }
    Restore();
}

}  // namespace kzSound
