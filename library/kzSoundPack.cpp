// kzSound: sound packs (many WAV entries in one file), the pack maker, and streamed
// sounds refilled from the pack in 2-second pieces while they play.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "kzSoundState.h"
#include "kzSystem.h"
#include "pfSystem.h"

namespace kzSound {

using namespace detail;

namespace {

constexpr size_t EntryNameLimit = 127;
constexpr uint32_t FormatMax = 18 + 65535;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The refill block, kept between polls so streaming allocates only when a larger stream
// comes along.
std::vector<uint8_t> scratch;

std::string BelowProgram(std::string_view name)
{
    std::string dir = kzSystem::GetExeDir(0);
    if (auto found = pf::resolveFile(dir, name)) return found->string();
    std::string joined = dir + std::string(name);
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

std::string Upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

bool ReadU32(std::FILE* f, uint32_t& v)
{
    uint8_t b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    v = uint32_t(b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24);
    return true;
}

void WriteU32(std::FILE* f, uint32_t v)
{
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

uint64_t FileSize(std::FILE* f)
{
    auto here = ftello(f);
    fseeko(f, 0, SEEK_END);
    auto size = ftello(f);
    fseeko(f, here, SEEK_SET);
    return size < 0 ? 0 : uint64_t(size);
}

struct Entry {
    uint32_t dataSize = 0, formatSize = 0;
};

// Positions the file at the wanted entry's format block. Entries whose name is too long,
// whose format size is out of range or whose data would pass the end end the search or
// never match, so a damaged pack reads as "not found".
bool FindEntry(std::FILE* f, std::string_view name, Entry& e)
{
    std::string wanted = Upper(name);
    uint64_t fileSize = FileSize(f);
    for (;;) {
        if (!ReadU32(f, e.dataSize)) return false;
        std::string entry;
        bool tooLong = false;
        for (;;) {
            int c = std::fgetc(f);
            if (c == EOF) return false;
            if (c == 0) break;
            if (entry.size() < EntryNameLimit)
                entry.push_back(char(c));
            else
                tooLong = true;
        }
        if (!ReadU32(f, e.formatSize)) return false;
        if (e.formatSize < 18 || e.formatSize > FormatMax) return false;
        auto pos = ftello(f);
        if (pos < 0 || uint64_t(pos) + e.formatSize + e.dataSize > fileSize) return false;
        if (!tooLong && entry == wanted) return true;
        if (fseeko(f, pos + off_t(e.formatSize) + off_t(e.dataSize), SEEK_SET) != 0) return false;
    }
}

bool ReadBlock(std::FILE* f, std::vector<uint8_t>& out, uint32_t size)
{
    out.resize(size);
    return size == 0 || std::fread(out.data(), 1, size, f) == size;
}

// Reads `n` bytes at the file's position into the scratch block; what the file no longer
// holds is silence.
void ReadFill(std::FILE* f, uint32_t n, uint8_t silence)
{
    if (scratch.size() < n) scratch.resize(n);
    size_t got = std::fread(scratch.data(), 1, n, f);
    std::fill(scratch.begin() + got, scratch.begin() + n, silence);
}

// Opens a stream's own pack file at `offset`; reports and gives nothing when it cannot.
File OpenStream(std::string_view op, const Stream& s, uint32_t offset)
{
    File f(pf::openRegularFile(s.packPath));
    if (!f) {
        kzSystem::Error(op, "パックファイル名が指定されていません");
    } else if (fseeko(f.get(), off_t(offset), SEEK_SET) != 0) {
        f.reset();
        kzSystem::Error(op, "ストリーミング再生できません");
    }
    return f;
}

// A stream back at its start: the first half block read (into the scratch block) from
// the file standing at the first sample, the second half left to the first refill.
void ReadFirstHalf(std::FILE* f, Stream& s)
{
    s.lastWritten = 0;
    s.nextWrite = s.half;
    ReadFill(f, s.half, s.silence);
    s.readPos = uint32_t(ftello(f));
    s.consumed = s.half;
    s.wrapMark = NoWrap;
    s.lastCursor = 0;
    s.stopCountdown = 0;
}

bool RefillDue(const Stream& s, uint32_t p)
{
    if (s.wrapMark == NoWrap) return !(s.lastWritten > p && p >= s.lastCursor);
    if (s.lastWritten < s.wrapMark) return s.lastWritten <= p && p < s.wrapMark;
    return p >= s.lastWritten;
}

}  // namespace

void SetPackFile(std::string_view name) { packFile = BelowProgram(name); }

int LoadPack(std::string_view name, int count)
{
    static constexpr std::string_view op = "kzSound::LoadPack";
    if (!deviceReady) return -1;
    if (!CountFits(op, count) || !TakeObject(op, name, "ファイル名が長すぎます")) return -1;
    File f(packFile.empty() ? nullptr : pf::openRegularFile(packFile));
    if (!f) {
        kzSystem::Error(op, "パックファイル名が指定されていません");
        return -1;
    }
    Entry e;
    std::vector<uint8_t> format, data;
    if (!FindEntry(f.get(), name, e) || !ReadBlock(f.get(), format, e.formatSize) ||
        !ReadBlock(f.get(), data, e.dataSize)) {
        f.reset();
        kzSystem::Error(op, "WAVEファイルを読み込めません");
        return -1;
    }
    f.reset();
    return FillObject(op, name, format, data, count, 1);
}

int LoadStream(std::string_view name, int loopStart)
{
    static constexpr std::string_view op = "kzSound::LoadStream";
    if (!deviceReady) return -1;
    if (!TakeObject(op, name, "ファイル名が長すぎます")) return -1;
    std::string path = packFile;
    File f(path.empty() ? nullptr : pf::openRegularFile(path));
    if (!f) {
        kzSystem::Error(op, "パックファイル名が指定されていません");
        return -1;
    }
    Entry e;
    std::vector<uint8_t> format;
    if (!FindEntry(f.get(), name, e) || !ReadBlock(f.get(), format, e.formatSize)) {
        f.reset();
        kzSystem::Error(op, "WAVEファイルを読み込めません");
        return -1;
    }
    pf::PcmFormat pcm;
    if (!ToPcm(format, pcm) || uint64_t(pcm.bytesPerSecond) * 4 > 0x7FFFFFFFu) {
        f.reset();
        kzSystem::Error(op, "サウンドバッファが生成できません");
        return -1;
    }
    if (e.dataSize / pcm.bytesPerSecond < 5) {
        f.reset();
        return LoadPack(name, 1);
    }
    Stream s;
    s.packPath = path;
    s.dataSize = e.dataSize;
    s.size = 4 * pcm.bytesPerSecond;
    s.half = s.size / 2;
    s.dataStart = uint32_t(ftello(f.get()));
    // A loop start outside the data would run the refills past the entry: start over.
    if (loopStart < 0 || uint32_t(loopStart) >= e.dataSize) loopStart = 0;
    s.loopPos = s.dataStart + uint32_t(loopStart);
    s.silence = pcm.bits == 8 ? 0x80 : 0;
    ReadFirstHalf(f.get(), s);
    f.reset();
    std::vector<uint8_t> first(scratch.begin(), scratch.begin() + s.half);
    if (!MakeBuffers(op, format, first, 1, s.size)) return -1;
    Object& o = objects[current];
    o.echo = -1;
    o.stream = std::move(s);
    o.loaded = 1;
    o.fromPack = 1;
    if (!reloadMode) o.name = std::string(name);
    return current;
}

int ResetStream(int object)
{
    static constexpr std::string_view op = "kzSound::ResetStream";
    if (!deviceReady) return 0;
    Object* o = Loaded(object);
    if (!o || !o->stream.dataSize || o->count < 1) return 0;
    Stream& s = o->stream;
    File f = OpenStream(op, s, s.dataStart);
    if (!f) return 0;
    ReadFirstHalf(f.get(), s);
    f.reset();
    pf::writeVoice(o->voice[0], 0, scratch.data(), s.half);
    return 1;
}

int Streaming()
{
    static constexpr std::string_view op = "kzSound::Streaming";
    if (!deviceReady) return 0;
    for (int i = 0; i < MaxObjects; ++i) {
        Object& o = objects[i];
        Stream& s = o.stream;
        if (!o.loaded || !s.dataSize || o.count < 1 || !pf::voicePlaying(o.voice[0])) continue;
        uint32_t p = pf::voicePosition(o.voice[0]);
        if (!RefillDue(s, p)) continue;
        s.lastCursor = p;
        if (s.stopCountdown && --s.stopCountdown == 0) {
            detail::Halt(i, -1);
            continue;
        }
        File f = OpenStream(op, s, s.readPos);
        if (!f) return 0;
        uint32_t left = s.dataSize - s.consumed;
        uint32_t n = s.half;
        if (uint64_t(s.consumed) + s.half > s.dataSize)
            n = left;
        else if (left - s.half < s.half)
            n = left / 2;  // split the last stretch rather than leave a short piece
        n = std::min({n, s.half, left});
        ReadFill(f.get(), n, s.silence);
        s.readPos = uint32_t(ftello(f.get()));
        f.reset();
        s.consumed += n;
        if (s.consumed >= s.dataSize) {
            s.readPos = s.loopPos;
            s.consumed = s.loopPos - s.dataStart;
            // Counted down once: a loop start in the last two seconds reaches the end again
            // on the silent refill, and starting the count over would never stop the sound.
            if (o.loop == 0 && s.stopCountdown == 0) s.stopCountdown = 2;
        }
        if (s.stopCountdown == 1) std::fill(scratch.begin(), scratch.begin() + n, s.silence);
        pf::writeVoice(o.voice[0], s.nextWrite, scratch.data(), n);
        s.wrapMark = s.nextWrite < s.lastWritten ? p : NoWrap;
        s.lastWritten = s.nextWrite;
        s.nextWrite += n;
        if (s.nextWrite >= s.size) s.nextWrite -= s.size;
    }
    return 1;
}

int MakePack(std::string_view pack, std::string_view folder, int deleteFirst)
{
    std::string dir = kzSystem::GetExeDir(0);
    if (deleteFirst) std::remove(BelowProgram(pack).c_str());
    std::filesystem::path search = dir;
    if (!folder.empty()) {
        auto found = pf::resolveFile(dir, folder);
        if (!found) return 1;
        search = *found;
    }
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(search, ec)) {
        std::string file = item.path().filename().string();
        if (item.is_regular_file(ec) && file.size() > 4 && Upper(file).ends_with(".WAV"))
            files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        std::string entry = folder.empty() ? file : std::string(folder) + "\\" + file;
        AddPackEntry(pack, Upper(entry));
    }
    return 1;
}

void AddPackEntry(std::string_view pack, std::string_view path)
{
    std::vector<uint8_t> format, data;
    auto source = pf::resolveFile(kzSystem::GetExeDir(0), path);
    if (!source || ReadWave(*source, format, data) != 0) return;
    File f(std::fopen(BelowProgram(pack).c_str(), "ab"));
    if (!f) return;
    size_t cut = path.find_last_of("\\/");
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    WriteU32(f.get(), uint32_t(data.size()));
    std::fwrite(name.data(), 1, name.size(), f.get());
    std::fputc(0, f.get());
    WriteU32(f.get(), uint32_t(format.size()));
    std::fwrite(format.data(), 1, format.size(), f.get());
    if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f.get());
}

}  // namespace kzSound
